/*
 * Feeds JSON documents to the solver's document interface and checks the resulting JSON, the log
 * warnings and the format errors. Most documents are small boards written inline with MaxBlockSize
 * 3, so three equal chips are enough for a removal, and one bigger example is read from the
 * resources folder. Tests that vary one thing keep a table of cases and build a fresh document for
 * each row. Warnings are read through a log capture that has to exist before the solve starts.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

// Climbs from this source file's folder towards the root and parses the first resources/examples
// file with the given name, so the result doesn't depend on the working directory. The root folder
// itself is not searched. When nothing is found the failure is recorded without stopping the test,
// and the caller goes on with a null document.
Json ReadExample(const char* name) {
    for (auto dir = std::filesystem::path(__FILE__).parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        const auto path = dir / "resources" / "examples" / name;
        if (std::filesystem::exists(path))
            return Json::parse(std::ifstream(path));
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
    // Positions 7, 7 and 9, 9 are not among the three cells of the level. Both are expected to be
    // reported here while the solve still goes through.
    Engine::ScopedLogCapture log;
    const Json out = SolverDocument::Solve(input);
    // The score lock has opened, so all three tops can gather into one block.
    EXPECT_EQ(out["Totals"]["Score"], 0); // ScorePerChip defaults to 0
    // The three chips come from 0.0, from 0.1, whose lock of 100 is met by the level score of 100,
    // and from 1.0, whose table entry of 50 is met too and whose chip comes from "Cells".
    EXPECT_EQ(out["Steps"][0]["BlockRemoves"].size(), 1u);
    EXPECT_EQ(out["Steps"][0]["BlockRemoves"][0]["BlockSize"], 3);
    EXPECT_TRUE(log->Contains("7, 7"));
    EXPECT_TRUE(log->Contains("9, 9"));
    // A drop off the board is left out of the changed cells after its warning.
    for (const Json& cell : out["ChangedCells"]) EXPECT_NE(cell, Json::array({9, 9}));
    // The parsed turn is checked as well, which shows that the stray drop is gone before the
    // search, not just hidden in the output.
    for (const FieldCoordinates& c : SolverDocument::Read(input).Turn.ChangedCells) EXPECT_NE(c, FieldCoordinates(9, 9));
}

TEST(SolverDocument, AFolderOrAMissingFileIsAFormatError) {
    const auto folder = std::filesystem::temp_directory_path();
    try {
        SolverDocument::ReadInputFile(folder.string());
        ADD_FAILURE() << "a folder was read";
    } catch (const Engine::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("is a folder"), std::string::npos) << error.what();
    }
    // The file name is meant not to exist in the temporary folder; a file with that name would
    // break this check.
    EXPECT_THROW(SolverDocument::ReadInputFile((folder / "no-such-solver-document.json").string()), Engine::FormatError);
}

// Three single 'a' stacks that gather into one block when none of them is locked.
Json GatherDocument(const char* thirdCell, const char* scoreTable, long long levelScore) {
    // The two fixed cells can't make a block of three by themselves, so a removal depends on the
    // third cell being open. The score table arrives as JSON text and is parsed here, so "{}"
    // means a table without entries.
    Json doc = Json::parse(R"({"Level": {"Field": {"CellsString": ["pos:0.0;stack:a", "pos:0.1;stack:a"]},
                                         "MaxBlockSize": 3},
                               "Drops": [[0, 0]]})");
    doc["Level"]["Field"]["CellsString"].push_back(thirdCell);
    doc["ScoreTable"] = Json::parse(scoreTable);
    doc["Counters"] = Json{{"LevelScore", levelScore}};
    return doc;
}

// The score lock holds what is still needed after the level score; a cell without a
// score lock stays open whatever the level score, and the remainder never overflows.
TEST(SolverDocument, ScoreLocksAtAnyLevelScore) {
    struct Case {
        const char* cell;
        const char* table;
        long long levelScore;
        bool gathers;
    };
    // With s:100, a level score of 100 leaves 0 and the cell opens, while 99 leaves 1 and it stays
    // shut. At -2147483648 the remainder would be 2147483748, above the int maximum of 2147483647;
    // a wrapped negative value would wrongly open the lock. The same goes for 2147483647 at -1,
    // which needs 2147483648.
    const Case cases[] = {
        {"pos:1.0;stack:a", "{}", -5, true},
        {"pos:1.0;stack:a", "{}", -2147483648LL, true},
        {"pos:1.0;stack:a;s:100", "{}", 100, true},
        {"pos:1.0;stack:a;s:100", "{}", 99, false},
        {"pos:1.0;stack:a;s:100", "{}", -2147483648LL, false},
        {"pos:1.0;stack:a;s:2147483647", "{}", -1, false},
        {"pos:1.0;stack:a;st:gate", "{}", -5, true}, // an unknown table name: the next lock rule (none) decides
        {"pos:1.0;stack:a;st:gate;m:4", "{}", 0, false},
        {"pos:1.0;stack:a;st:gate", R"({"gate": 2147483647})", -2147483648LL, false},
        {"pos:1.0;stack:a;st:gate", R"({"gate": 0})", -5, true},
        {"pos:1.0;stack:a;sp:10", "{}", -2147483648LL, false},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        const Json out = SolverDocument::Solve(GatherDocument(c.cell, c.table, c.levelScore));
        // The gather may show up in any step, so the flag is collected over all of them; with no
        // steps at all it stays false.
        bool gathered = false;
        for (const Json& step : out["Steps"])
            gathered = gathered || !step["BlockRemoves"].empty();
        EXPECT_EQ(gathered, c.gathers) << c.cell << " at " << c.levelScore;
    }
}

// A removal next to a cell knocks off one plank and sets off one bomb; negative counts,
// the int minimum above all, are read as 0 from the cell strings and from "Cells".
TEST(SolverDocument, NegativeBlockerCountsReadAsZero) {
    struct Case {
        const char* neighbour;
        const char* cells;
    };
    // The first two rows put the negative counts into the cell string. The third starts from a
    // plain cell and sets them through "Cells", so both readers are covered.
    const Case cases[] = {
        {"pos:0.1;w:-2147483648;pb:-2147483648", "[]"},
        {"pos:0.1;w:-1;pb:-7", "[]"},
        {"pos:0.1", R"([{"Position": [0, 1], "WoodPlanks": -2147483648, "PepperBombs": -2147483648}])"},
    };
    for (const auto& c : cases) {
        Json doc = Json::parse(R"({"Level": {"Field": {"CellsString": ["pos:0.0;stack:aaa"]}, "MaxBlockSize": 3},
                                   "Drops": [[0, 0]]})");
        // The neighbour goes in as the second cell, and the checks below read it as Board[1].
        doc["Level"]["Field"]["CellsString"].push_back(c.neighbour);
        doc["Cells"] = Json::parse(c.cells);
        Engine::ScopedLogCapture log;
        const Json out = SolverDocument::Solve(doc);
        // This has to be an ASSERT: the next check takes Steps[0], and indexing past the end of a
        // const JSON array is undefined behaviour.
        ASSERT_FALSE(out["Steps"].empty()) << c.neighbour << ' ' << c.cells;
        // The stack "aaa" already has the block size of 3, so the drop on it causes the removal
        // that touches the neighbour. Without that removal the zero wood and the missing launches
        // would prove nothing.
        EXPECT_EQ(out["Steps"][0]["BlockRemoves"].size(), 1u) << c.neighbour << ' ' << c.cells;
        EXPECT_EQ(out["Totals"]["Wood"], 0) << c.neighbour << ' ' << c.cells;
        for (const Json& step : out["Steps"])
            EXPECT_TRUE(step["PepperBombLaunching"].empty()) << c.neighbour << ' ' << c.cells;
        EXPECT_EQ(out["Board"][1]["WoodPlanks"], 0);
        EXPECT_EQ(out["Board"][1]["PepperBombs"], 0);
        EXPECT_TRUE(log->Contains("negative")) << c.neighbour << ' ' << c.cells;
    }
}

// Text that is not JSON is refused with the line and column of the fault.
TEST(SolverDocument, TextThatIsNotJsonNamesItsPosition) {
    struct Case {
        std::string text;
        const char* message;
    };
    // In the first row column 25 is the closing brace, the character that breaks the word "nul".
    // The second text has 12 characters, so column 13 lies just past its end. In the last row the
    // 513th bracket is the first to go beyond 512 levels.
    const Case cases[] = {
        {"{\n  \"Level\": {\"Field\": nul}\n}", "The input is not JSON: line 2, column 25: syntax error"},
        {"{\"Level\": {}", "The input is not JSON: line 1, column 13: syntax error"},
        {"", "The input is not JSON: line 1, column 1: syntax error"},
        {std::string(100'000, '[') + std::string(100'000, ']'),
         "The input is not JSON: line 1, column 513: arrays and objects nest deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        try {
            SolverDocument::SolveText(c.text);
            ADD_FAILURE() << c.text.substr(0, 40);
        } catch (const Engine::FormatError& error) {
            // Only the start of the message is compared, because more detail may follow the
            // expected part.
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.message).size()), c.message) << error.what();
        }
    }
    EXPECT_EQ(
        SolverDocument::SolveText(R"({"Level": {"Field": {"CellsString": ["pos:0.0;stack:a"]}}})")["Board"].size(), 1u);
}

TEST(SolverDocument, DocumentsThatDescribeNoBoardAreRefused) {
    // In the last row the repeated position 0.0 comes after a different cell, so comparing each
    // cell with just the one before it would miss the duplicate.
    const char* bad[] = {
        R"([])",
        R"({"Drops": [[0, 0]]})",
        R"({"Level": {"Id": "x"}})",
        R"({"Level": {"Field": {"CellsString": ["pos:0.0;;"]}}})",
        R"({"Level": {"Field": {"CellsString": ["pos:0.0", "pos:1.0", "pos:0.0;stack:a"]}}})",
    };
    for (const char* text : bad)
        EXPECT_THROW(SolverDocument::Solve(Json::parse(text)), Engine::FormatError) << text;

    // The stack has ten chips. A second limit of 9 refuses it and 10 lets it through, so the limit
    // is inclusive; the first limit is the same in both calls.
    const Json big = Json::parse(R"({"Level": {"Field": {"CellsString": ["pos:0.0;stack:aaaaaaaaaa"]}}})");
    EXPECT_THROW(SolverDocument::Solve(big, {1000, 9}), Engine::FormatError);
    EXPECT_NO_THROW(SolverDocument::Solve(big, {1000, 10}));
}

} // namespace
} // namespace Client::Runtime
