#pragma once
// The command line of tevrun: the document, then actions carried out in the order given.

#include <tooloptions/tooloptions.h>

#include <string>
#include <vector>

// The longest side of a rendering in pixels: the software renderer's limit.
constexpr int tevRunMaxSide = 16384;

struct TevRunAction {
    enum Kind { Set, Advance, Print, Render, Press, Move, Release };
    Kind kind = Set;
    std::string path;          // Set: the property path
    std::string expression;    // Set, Print
    double milliseconds = 0;   // Advance
    std::string output;        // Render: the PNG file
    int width = 0, height = 0; // Render: 0 means the root item's size
    double x = 0, y = 0;       // Press, Move, Release: the window point
};

struct TevRunOptions {
    std::vector<std::string> importDirectories;
    std::string document;
    double devicePixelRatio = 1;
    std::vector<TevRunAction> actions;
};

// The option table of tevrun, filling `options` as it parses.
ToolCommandLine tevRunCommandLine(TevRunOptions& options);
