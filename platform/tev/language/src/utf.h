#pragma once

#include <orva/tev/ovtevtext.h>

#include <cstdint>

// Appends one code point as UTF-8; code points past U+10FFFF and lone surrogates become U+FFFD.
void ovTevAppendUtf8(std::string& out, uint32_t codePoint);
