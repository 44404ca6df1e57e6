/*
 * Runs the export command over small level files written by the tests, then checks the CSV text
 * and the log. The three levels, the order and the chapters are shared inputs, and the golden file
 * is the expected result for them; its first two lines also serve the exports that stop early.
 * Tests that loop write the inputs and clear the log before each run, so no round sees the files
 * or messages of the last. ReadCsv is a parser of its own, so quoting is checked by reading the
 * fields back.
 */
#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/Export/LevelsCsv.h"
#include "tests/editor/Export/LevelsExportRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace fs = std::filesystem;

// Its gem, heart, star and sleeping-tile targets are 1, 2, 3 and 4, so two swapped columns cannot
// go unnoticed. The eight cells mix settings, and the header test expects 8 hexes, 2 stacks, 1 RV
// and 4 locked from them; a change here has to be carried into those numbers and the golden file.
const std::string LevelA =
    R"({"Id": "level_a", "BankId": 1, "ContentHash": "17b56c36", "Colors": ["a", "b", "c"],
        "Field": {"CellsString": ["pos:0.0;stack:ab", "pos:1.0;s:100", "pos:-1.0;rv:True", "pos:0.1;stack:",
                                  "pos:0.-1;st:table1", "pos:1.1;m:5", "pos:-1.1;sp:20", "pos:2.0;w:2"]},
        "PredefinedHandBRC": {"0": ["ab", "aa", "cc"], "1": ["bb", "ccb", "a"]},
        "TargetScore": 30, "TargetWoodPlanks": 2, "TargetGems": 1, "TargetHeartGems": 2, "TargetStarGems": 3,
        "TargetSleepingTile": 4, "InvisibleHand": "tutorial"})";
// Covers absent members (no bank, hash or predefined hand), a negative target, a cell with a
// position alone and a true IsHard.
const std::string LevelB =
    R"({"Id": "level_b", "Colors": ["d", "e"], "Field": {"CellsString": ["pos:0.0;stack:dd", "pos:1.0"]},
        "TargetScore": -5, "ScaleBRC": 1.5, "IsHard": true})";
// Its predefined hand is present but empty, where level_b has none at all, and its IsHard is an
// explicit false.
const std::string LevelC =
    R"({"Id": "level_c", "ContentHash": "c0ffee00", "Colors": ["a"], "Field": {"CellsString": ["pos:0.0;ch:True"]},
        "PredefinedHandBRC": {}, "TargetScore": 500, "InvisibleHand": "default", "ScaleBRC": 0.75, "IsHard": false})";
// Chapter ids out of numeric order: numbers count the map's order. level_a is listed twice
// (the first counts) and the order holds levels the levels file lacks.
const std::vector<std::string> Order = {"level_a", "x1", "x2", "x3", "x4", "level_b", "x6", "x7",
                                        "x8",      "x9", "x10", "x11", "level_c", "level_a"};
// level_a stands at position 0, level_b at 5 and level_c at 12, so they fall in the first, second
// and third chapter of the map. Sorting by id would make those the third, first and second.
const std::string Chapters = R"({"30": {"LevelFrom": 0, "LevelTo": 3}, "10": {"LevelFrom": 4, "LevelTo": 9},
                                 "20": {"LevelFrom": 10, "LevelTo": 20}})";

// Found beside this source file through __FILE__, so the source tree must be there when the tests
// run.
std::string Golden() { return LevelsExportRun::Read(fs::path(__FILE__).parent_path() / "Levels.golden.csv"); }
std::string HeaderLine() { return std::string(LevelsCsv::Header) + "\n"; }

// The lines of `text`, each without its '\n'.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // On a last line without '\n' the result is npos; the count is then larger than what is
        // left, and substr clips it to the rest. A closing '\n' adds no empty line: "a\nb\n" gives
        // two.
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The rows of a CSV text as a spreadsheet reads them: quoted fields may hold ',', '\n' and
// doubled '"'; rows end at a '\n' outside quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one open row, so that rows.back() is valid from the first character on.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes ',' and '\n' are plain data. Of a doubled quote the first is seen here and
        // the second is added and skipped by ++i, so "a""b" reads as a"b; a lone quote ends the
        // quoted part.
        if (quoted) {
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // The exchange moves the field out and leaves it empty for the next one.
            rows.back().push_back(std::exchange(field, {}));
        } else if (c == '\n') {
            rows.back().push_back(std::exchange(field, {}));
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    // Text that ends in '\n' leaves an open row with nothing in it, which is dropped. Without that
    // '\n' the last field is still pending and is kept, even an empty one after a comma.
    if (!field.empty() || !rows.back().empty()) rows.back().push_back(field);
    else rows.pop_back();
    return rows;
}

using LevelsExport = LevelsExportRun;

TEST_F(LevelsExport, WritesTheJourneyLevelsAsTheGoldenFile) {
    PutFiles({LevelA, LevelB, LevelC}, Order, Chapters);
    // If the export did not truncate the file, the tail of these bytes would remain after the new
    // rows and the comparison would fail.
    Put(ExportLevelsFromLevelEditorCommand::CsvFileName, std::string(5000, 'x')); // an earlier, longer export
    command->Execute();
    EXPECT_EQ(Read(Csv()), Golden());
    EXPECT_TRUE(log->Contains("CSV file saved: " + Csv().string()));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelsExport, EveryNameOfTheHeaderStandsOverItsValue) {
    // The command is not run here: the golden test ties the export to this file, and this test
    // ties the file's columns to the members of LevelA.
    const std::vector<std::vector<std::string>> rows = ReadCsv(Golden());
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) EXPECT_EQ(row.size(), 20u);
    const std::vector<std::string>& header = rows[0];
    const std::vector<std::string>& a = rows[1];
    // nth picks among columns of the same name, as the header has "Colors" twice: 0 gives the
    // list, 1 the count. It is lowered only on a name match, because && stops before it otherwise.
    // An unknown name returns a text that shows up in the failure message.
    const auto value = [&](const std::string& name, std::size_t nth = 0) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name && nth-- == 0) return a[i];
        return std::string("<no column ") + name + ">";
    };
    EXPECT_EQ(value("Gems"), "1");
    EXPECT_EQ(value("HeartGems"), "2");
    EXPECT_EQ(value("StarGems"), "3");
    EXPECT_EQ(value("SleepingTiles"), "4");
    EXPECT_EQ(value("Total Hexes"), "8");
    EXPECT_EQ(value("Stacks on Board"), "2");
    EXPECT_EQ(value("RV"), "1");
    EXPECT_EQ(value("Locked"), "4");
    EXPECT_EQ(value("Colors"), "a,b,c");
    EXPECT_EQ(value("Colors", 1), "3");
    // LevelA sets neither ScaleBRC nor IsHard, so these two are the values written for absent
    // members.
    EXPECT_EQ(value("ScaleBRC"), "1");
    EXPECT_EQ(value("IsHard"), "False");
}

// Any missing or unreadable input stops the export after the header, its path named.
TEST_F(LevelsExport, AnInputThatCannotBeLoadedLeavesTheHeaderAloneAndLogsBothErrors) {
    for (const std::string name : {"LevelsConfiguration.json", "LevelsOrderConfiguration.json", "ChaptersConfiguration.json"}) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(name + (missing ? " missing" : " unreadable"));
            // Writes all three files again, which undoes the removal or damage of the round
            // before.
            PutFiles({LevelA, LevelB, LevelC}, Order, Chapters);
            if (missing) fs::remove(In(name));
            else Put(name, "{\"Levels\": [");
            log->Clear();
            command->Execute();
            EXPECT_EQ(Read(Csv()), HeaderLine());
            EXPECT_TRUE(log->Contains("Failed to load JSON file: " + In(name).string()));
            EXPECT_TRUE(log->Contains("Failed to write CSV: "));
            EXPECT_FALSE(log->Contains("CSV file saved: "));
        }
    }
}

TEST_F(LevelsExport, ALevelInNoChapterStopsTheExportAfterTheLinesBeforeIt) {
    // In the first case level_b has no position at all, though the chapter covers 0 to 9. In the
    // second it stands at 5, between the ranges ending at 3 and starting at 6. level_c has a
    // chapter in both, yet gets no line because the export has stopped by then.
    const struct {
        const char* name;
        std::vector<std::string> order;
        std::string chapters;
    } cases[] = {
        {"level_b missing from the order", {"level_a", "level_c"}, R"({"1": {"LevelFrom": 0, "LevelTo": 9}})"},
        {"level_b in a gap between chapters", Order,
         R"({"1": {"LevelFrom": 0, "LevelTo": 3}, "2": {"LevelFrom": 6, "LevelTo": 20}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFiles({LevelA, LevelB, LevelC}, c.order, c.chapters);
        log->Clear();
        command->Execute();
        const std::vector<std::string> golden = Lines(Golden());
        // The golden line of level_a fits both cases, since it keeps position 0 in the first
        // chapter of each map.
        EXPECT_EQ(Read(Csv()), golden[0] + "\n" + golden[1] + "\n") << "the header and level_a";
        EXPECT_TRUE(log->Contains("Failed to write CSV: "));
        EXPECT_TRUE(log->Contains("level_b"));
        EXPECT_FALSE(log->Contains("CSV file saved: "));
    }
}

TEST_F(LevelsExport, QuotesAndCommasInsideValuesKeepEveryColumnInItsPlace) {
    // The backslashes are JSON escapes inside a raw string, so the loaded values hold a real quote
    // and a real line break.
    const std::string level =
        R"({"Id": "lv,1", "ContentHash": "ab\"cd", "Colors": ["a"], "Field": {"CellsString": ["pos:0.0;stack:a\"b"]},
            "PredefinedHandBRC": {"0": ["a\"", "b,c"]}, "InvisibleHand": "line\nend", "TargetScore": 7})";
    // Both ends of a range count, so 0 to 0 still holds one level.
    PutFiles({level}, {"lv,1"}, R"({"1": {"LevelFrom": 0, "LevelTo": 0}})");
    command->Execute();
    const std::string text = Read(Csv());
    EXPECT_NE(text.find(R"("a"",b,c")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("pos:0.0;stack:a""b")"), std::string::npos) << text;
    const std::vector<std::vector<std::string>> rows = ReadCsv(text);
    // Sizes are asserted first, as the checks below index the row directly.
    ASSERT_EQ(rows.size(), 2u) << text;
    ASSERT_EQ(rows[1].size(), 20u) << text;
    EXPECT_EQ(rows[1][0], "pos:0.0;stack:a\"b");
    EXPECT_EQ(rows[1][1], "7");
    EXPECT_EQ(rows[1][2], "line\nend");
    EXPECT_EQ(rows[1][4], "a\",b,c");
    EXPECT_EQ(rows[1][5], "ab\"cd");
    EXPECT_EQ(rows[1][7], "lv,1");
    EXPECT_EQ(rows[1][8], "0");
    EXPECT_TRUE(log->Contains("CSV file saved: "));
}

TEST_F(LevelsExport, AFileThatCannotBeWrittenIsLoggedAsAFailure) {
    PutFiles({LevelA}, Order, Chapters);
    // A folder of that name makes opening the file fail without relying on access rights.
    fs::create_directories(Csv()); // a folder where the file goes
    command->Execute();
    EXPECT_TRUE(fs::is_directory(Csv()));
    EXPECT_TRUE(log->Contains("Failed to write CSV: "));
    EXPECT_FALSE(log->Contains("CSV file saved: "));
}

} // namespace
} // namespace Client::LevelEditor::Testing
