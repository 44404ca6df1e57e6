/*
 * Shared by the layering tests: builds source trees on disk and makes failed comparisons of
 * includes readable.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "tests/engine/Storage/TemporaryFolder.h"
#include "tools/layering/lib/CheckReport.h"

namespace Tools::Layering {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Include`.
inline void PrintTo(const Include& include, std::ostream* out) { *out << include.line << ": " << include.path; }

namespace Testing {

// A repository in a temporary folder: files by path, written on Add.
struct FixtureTree {
    Engine::Testing::TemporaryFolder root{"layering"};

    void Add(const std::string& path, const std::string& text) const {
        const auto file = root.path / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // `Add` returns. Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    void Add(const std::map<std::string, std::string>& files) const {
        for (const auto& [path, text] : files) Add(path, text);
    }
};

} // namespace Testing
} // namespace Tools::Layering
