/*
 * Supplies JSON texts and a fixture for tests that work with level files on disk and in built-in
 * resources. The text helpers nest: level records go into a levels list, and their ids into an
 * order list. The fixture creates its own folder and serves its built-in map before the test body
 * runs, then removes the folder afterwards. A test that edits the map calls UseBuiltIn again to
 * have the change served.
 */
#pragma once

#include <system_error>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/Resources.h"

namespace Client::Runtime::Testing {

// A level record with the id, the colours a, b, c and the given extra keys.
inline std::string LevelJson(const std::string& id, const std::string& extra = "") {
    // Both arguments are pasted in without escaping. The extra text must be finished key and value
    // pairs without a leading comma, such as "TargetScore": 5.
    std::string text = R"({"Id": ")";
    text.append(id).append(R"(", "Colors": ["a", "b", "c"], "Field": {"CellsString": ["pos:0.0", "pos:1.0"]})");
    if (!extra.empty()) text.append(", ").append(extra);
    text.append("}");
    return text;
}

// Takes finished level objects, not ids; an empty list gives a valid empty array.
inline std::string LevelsJson(std::initializer_list<std::string> levels) {
    std::string text = R"({"Levels": [)";
    bool first = true;
    for (const auto& level : levels) {
        if (!first) text.append(", ");
        text.append(level);
        first = false;
    }
    return text.append("]}");
}

// Takes bare ids and puts the quotes around them itself.
inline std::string OrderJson(std::initializer_list<std::string> ids) {
    std::string text = R"({"Levels": [)";
    bool first = true;
    for (const auto& id : ids) {
        if (!first) text.append(", ");
        text.append(R"({"Item1": ")").append(id).append(R"(", "Item2": null})");
        first = false;
    }
    return text.append(R"(], "LevelsOrder": {}})");
}

// The one chapter covers levels 0 to 9 whatever the set id is, so two results differ in the id
// alone.
inline std::string ChaptersJson(int setId) {
    return R"({"ChapterSetId": )" + std::to_string(setId) +
           R"(, "ChaptersOrder": {"0": {"Name": "One", "LevelFrom": 0, "LevelTo": 9, "AssetBundleKey": "one"}}})";
}

// A temporary persistent-data folder, an in-memory resource catalogue with built-in levels
// b1, b2 in that order and chapters of set 1, and log capture.
struct LevelFilesTest : ::testing::Test {
    // Declared first, so it is capturing before the catalogue is set up and is destroyed after it.
    Engine::ScopedLogCapture log;
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> builtIn{
        {"LevelsConfiguration", LevelsJson({LevelJson("b1"), LevelJson("b2")})},
        {"LevelsOrderConfiguration", OrderJson({"b1", "b2"})},
        {"ChaptersConfiguration", ChaptersJson(1)},
        {"LevelsLoadingConfiguration", R"({"UseLocalLevelsOnly": false})"},
        {"GenericLevelConfiguration", R"({"playon_cost": 900, "max_block_size": 10, "currency_reward": 10,
            "game_board_rotation": 0, "currency_reward_multiplier": 1, "scale_brc": 1.0, "is_hard": false,
            "trophy_count": 1})"},
    };
    std::optional<Engine::ScopedResourceCatalogue> catalogue;

    // Serves builtIn as it stands now.
    void UseBuiltIn() {
        catalogue.reset();
        catalogue.emplace(builtIn);
    }

    LevelFilesTest() {
        // mkdtemp creates the folder and overwrites the six X characters in place, so the string
        // has to be writable and afterwards holds the real path. The unique name keeps tests that
        // run at the same time apart.
        std::string pattern = (std::filesystem::temp_directory_path() / "level-files-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        folder = pattern;
        UseBuiltIn();
    }
    ~LevelFilesTest() override {
        // The overload with an error code doesn't report a failed removal by throwing, which in a
        // destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path File(std::string_view name) const { return folder / std::string(name); }
    // A missing file reads as an empty string; use Exists to tell the two apart.
    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces earlier content. The stream closes on return, so a following Read sees the new
    // text.
    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << text;
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
};

} // namespace Client::Runtime::Testing
