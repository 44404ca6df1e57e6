#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Layering {

struct Include {
    int line = 0;
    std::string path;

    friend bool operator==(const Include&, const Include&) = default;
};

struct SourceFile {
    std::string path; // from the repository root
    std::vector<Include> includes;
};

// The quoted includes of a source text with their line numbers. Angle includes are skipped, and
// so are lines commented out with "//" and blocks of "/* */" opened at a line's start.
std::vector<Include> ReadIncludes(std::string_view text);

// The .h, .cpp and .hpp files under some folders of a repository, each with those of its
// includes that name a file of the repository (project includes; system headers and paths
// relative to the including file are left out).
struct SourceTree {
    std::vector<SourceFile> files; // sorted by path

    // `folders` are paths from `root`; missing ones are skipped.
    static SourceTree Scan(const std::filesystem::path& root, const std::vector<std::string>& folders);
};

// The folders the check walks: engine, packages, game and editor, those that exist under root.
std::vector<std::string> DefaultFolders(const std::filesystem::path& root);

} // namespace Tools::Layering
