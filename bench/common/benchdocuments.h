#pragma once
// Documents the benchmarks make, compiled from files as an application loads them.

#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// Compiles `document` with `engine` from a temporary file named after `name`; null, with the
// benchmark skipped with the engine's error, when it fails.
std::unique_ptr<OvTevComponent> compileDocument(benchmark::State& state, OvTevEngine& engine,
                                                const std::string& name,
                                                const std::string& document);
