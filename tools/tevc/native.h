#pragma once

#include <string>

// Compiles the Tev source `source` (read from `input`) with its type description and writes its
// native binding functions (`aotOutput`, table symbol `symbol`, only when they change) and/or
// prints its native table. False, with the reason in `error`, on failure.
bool tevcNative(const std::string& input, const std::string& source, const std::string& typesPath,
                const std::string& aotOutput, const std::string& symbol, bool dump,
                std::string& error);
