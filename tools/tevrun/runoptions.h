#pragma once
// The command line of tevrun: the document, then actions carried out in the order given.

#include <optional>
#include <string>
#include <vector>

struct TevRunAction {
    enum Kind { Set, Advance, Print, Render };
    Kind kind = Set;
    std::string path;       // Set: the property path
    std::string expression; // Set, Print
    double milliseconds = 0; // Advance
    std::string output;     // Render: the PNG file
    int width = 0, height = 0; // Render: 0 means the root item's size
};

struct TevRunOptions {
    std::vector<std::string> importDirectories;
    std::string document;
    double devicePixelRatio = 1;
    std::vector<TevRunAction> actions;
};

// Null with a message in `error` for a bad command line.
std::optional<TevRunOptions> parseTevRunOptions(const std::vector<std::string>& arguments, std::string& error);

inline const char* tevRunUsage =
    "usage: tevrun [-I DIR]... FILE.tev [--dpr N] [--set PATH=EXPR]... [--advance MS]... [--print EXPR]...\n"
    "              [--render OUT.png [--size WxH]]\n";
