#pragma once
// What the benchmarks of the style's controls share: the engine they make documents with.

#include "benchdocuments.h"

#include <string>

// One engine for the process, with the templates and the controls' impl module registered and
// the build's import folder on its path.
OvTevEngine& styleBenchEngine();

// compileDocument with that engine.
std::unique_ptr<OvTevComponent>
compileStyleDocument(benchmark::State& state, const std::string& name, const std::string& document);

// The bytes the heap holds now.
double heapInUse();
