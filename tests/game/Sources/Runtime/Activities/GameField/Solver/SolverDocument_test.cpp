#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

Json ReadExample(const char* name) {
    for (auto dir = std::filesystem::path(__FILE__).parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        const auto path = dir / "resources" / "examples" / name;
        if (std::filesystem::exists(path)) return Json::parse(std::ifstream(path));
    }
    ADD_FAILURE() << "resources/examples/" << name << " not found";
    return Json();
}

// The documented example gives the documented output.
TEST(SolverDocument, TheExampleGivesItsStoredResult) {
    const Json input = ReadExample("solve_example.json");
    const Json expected = ReadExample("solve_example.out.json");
    EXPECT_EQ(SolverDocument::Solve(input), expected);
}

TEST(SolverDocument, CellsOverrideTheLevelStartAndLocksFollowTheScore) {
    const Json input = Json::parse(R"({
        "Level": {"Field": {"CellsString": ["pos:0.0;stack:a", "pos:0.1;stack:a;s:100", "pos:1.0;st:gate"]},
                  "MaxBlockSize": 3},
        "ScoreTable": {"gate": 50},
        "Counters": {"LevelScore": 100},
        "Cells": [{"Position": [1, 0], "Chips": "a"}, {"Position": [7, 7], "Chips": "a"}],
        "Drops": [[0, 0], [9, 9]]
    })");
    Engine::ScopedLogCapture log;
    const Json out = SolverDocument::Solve(input);
    // The score lock has opened, so all three tops can gather into one block.
    EXPECT_EQ(out["Totals"]["Score"], 0); // ScorePerChip defaults to 0
    EXPECT_EQ(out["Steps"][0]["BlockRemoves"].size(), 1u);
    EXPECT_EQ(out["Steps"][0]["BlockRemoves"][0]["BlockSize"], 3);
    EXPECT_TRUE(log->Contains("7, 7"));
    EXPECT_TRUE(log->Contains("9, 9"));
}

TEST(SolverDocument, DocumentsThatDescribeNoBoardAreRefused) {
    const char* bad[] = {
        R"([])",
        R"({"Drops": [[0, 0]]})",
        R"({"Level": {"Id": "x"}})",
        R"({"Level": {"Field": {"CellsString": ["pos:0.0;;"]}}})",
    };
    for (const char* text : bad) EXPECT_THROW(SolverDocument::Solve(Json::parse(text)), Engine::FormatError) << text;

    const Json big = Json::parse(R"({"Level": {"Field": {"CellsString": ["pos:0.0;stack:aaaaaaaaaa"]}}})");
    EXPECT_THROW(SolverDocument::Solve(big, {1000, 9}), Engine::FormatError);
    EXPECT_NO_THROW(SolverDocument::Solve(big, {1000, 10}));
}

} // namespace
} // namespace Client::Runtime
