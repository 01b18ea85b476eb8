#pragma once
// Files as every tool reads and writes them: inputs must be regular files, and every write is
// checked after its file is flushed and closed. Errors name the file and the reason, ready to
// follow "<tool>: ".

#include <string>
#include <string_view>

// Empty when `path` names a regular file (after links); otherwise "cannot read PATH: REASON".
std::string toolCheckInputFile(const std::string& path);

// Reads a regular file whole.
bool toolReadFile(const std::string& path, std::string& bytes, std::string& error);

// Writes `bytes` to `path`, replacing what it held.
bool toolWriteFile(const std::string& path, std::string_view bytes, std::string& error);

// Writes `bytes` unless `path` is a regular file that holds exactly them already: its time then
// stays, so that the build (which restats the outputs of its commands) redoes nothing after it.
bool toolWriteIfChanged(const std::string& path, std::string_view bytes, std::string& error);

// Flushes standard output; false, with the reason in `error`, when what was printed there could
// not be written.
bool toolFlushStandardOutput(std::string& error);
