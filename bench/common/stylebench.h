#pragma once
// What the benchmarks of the style's controls share: the engine they make documents with and
// documents compiled from files, as an application loads them.

#include <orva/tev/ovtevengine.h>

#include <benchmark/benchmark.h>

#include <string>

// One engine for the process, with the templates and the controls' impl module registered and
// the build's import folder on its path.
OvTevEngine& styleBenchEngine();

// Compiles `document` from a temporary file named after `name` (the engine keeps the
// component); null, with the benchmark skipped with the engine's error, when it fails.
OvTevComponent* compileStyleDocument(benchmark::State& state, const std::string& name,
                                     const std::string& document);

// The bytes the heap holds now.
double heapInUse();
