#pragma once

#include <string>

// Compiles a Tev source with its type description and writes its native binding functions
// (`aotOutput`, table symbol `symbol`) and/or prints its native table. Returns the exit code.
int tevcNative(const std::string& input, const std::string& typesPath, const std::string& aotOutput,
               const std::string& symbol, bool dump);
