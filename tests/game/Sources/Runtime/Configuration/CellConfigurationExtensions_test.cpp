#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {
namespace {

using CellConfigurationExtensions::Parse;
using CellConfigurationExtensions::ToString;

ChipArray Chips(const char* text) { return ChipText::FromUtf8(text); }

TEST(CellString, ReadsEachKeyAndWritesBackTheSameText) {
    struct Case {
        const char* text;
        CellConfiguration cell;
    };
    const Case cases[] = {
        {"pos:3.2;stack:aab;m:5;w:2", CellConfiguration({{3, 2}}, Chips("aab"), 0, 0, std::nullopt, 5, false, 2, false, false, 0)},
        {"pos:0.0", CellConfiguration({{0, 0}}, std::nullopt, 0, 0, std::nullopt, 0, false, 0, false, false, 0)},
        {"pos:-1.4", CellConfiguration({{-1, 4}}, std::nullopt, 0, 0, std::nullopt, 0, false, 0, false, false, 0)},
        {"pos:1.1;stack:xs0;s:120;sp:10;st:gate;m:3;rv:True;w:1;ch:True;chb:True;pb:2",
         CellConfiguration({{1, 1}}, Chips("xs0"), 120, 10, std::string("gate"), 3, true, 1, true, true, 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text), c.cell) << c.text;
        EXPECT_EQ(ToString(c.cell), c.text) << c.text;
    }
}

TEST(CellString, ReadingEdgeCases) {
    // A repeated key takes its last value; keys come in any order; unknown keys are skipped.
    EXPECT_EQ(Parse("pos:2.1;m:3;m:5").MovesToUnlock, 5);
    EXPECT_EQ(Parse("w:2;pos:4.5").Position, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(Parse("pos:0.0;xyz:1"), Parse("pos:0.0"));
    // Text after a second ':' or a second '.' is ignored; booleans in any case with blanks.
    EXPECT_EQ(Parse("pos:7.8.9:junk").Position, (std::array<int, 2>{7, 8}));
    EXPECT_TRUE(Parse("pos:0.0;rv: true ").RVToUnlock);
    EXPECT_FALSE(Parse("pos:0.0;ch:FALSE").IsChickenOccupies);
    // An empty stack is present but empty; a missing one is absent.
    EXPECT_EQ(Parse("pos:0.0;stack:").Preset, ChipArray{});
    EXPECT_FALSE(Parse("pos:0.0").Preset.has_value());
    // Other negative values are read as written.
    EXPECT_EQ(Parse("pos:0.0;m:-3;s:-4").MovesToUnlock, -3);
    EXPECT_EQ(Parse("pos:0.0;m:-3;s:-4").ScoreToUnlock, -4);
    // No position at all is allowed when reading, not when writing.
    EXPECT_FALSE(Parse("m:1").Position.has_value());
    EXPECT_THROW(ToString(Parse("m:1")), Engine::InvalidOperationError);
}

TEST(CellString, WritingLeavesOutWhatIsNotSet) {
    // Zero and negative counts, false flags, an empty stack and an empty table key
    // are not written, and read back as 0, false and absent.
    const CellConfiguration cell({{5, -3}}, ChipArray{}, -4, 0, std::string(), -1, false, -2, false, false, -5);
    EXPECT_EQ(ToString(cell), "pos:5.-3");
    const CellConfiguration back = Parse(ToString(cell));
    EXPECT_EQ(back.ScoreToUnlock, 0);
    EXPECT_EQ(back.WoodPlanks, 0);
    EXPECT_FALSE(back.Preset.has_value());
    EXPECT_FALSE(back.ScoreTableToUnlock.has_value());
    EXPECT_EQ(ToString(Parse("pos:0.0;rv:true")), "pos:0.0;rv:True");
}

// Wood planks and pepper bombs are taken off one by one: a negative count would never
// reach 0 (and the int minimum would overflow), so it reads as 0, logged.
TEST(CellString, CountsAndPositionsAreReadIntoTheBoardsRange) {
    struct Case {
        const char* text;
        int wood;
        int pepper;
        bool logged;
    };
    const Case cases[] = {
        {"pos:0.0;w:-2147483648;pb:-2147483648", 0, 0, true},
        {"pos:0.0;w:-1;pb:3", 0, 3, true},
        {"pos:0.0;w:2147483647;pb:2147483647", 2147483647, 2147483647, false},
        {"pos:1000000.-1000000;w:0;pb:0", 0, 0, false},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        const CellConfiguration cell = Parse(c.text);
        EXPECT_EQ(cell.WoodPlanks, c.wood) << c.text;
        EXPECT_EQ(cell.PepperBombs, c.pepper) << c.text;
        EXPECT_EQ(log->Contains("negative"), c.logged) << c.text;
    }
    // A position beyond the bounds would overflow neighbour arithmetic.
    for (const char* text : {"pos:2147483647.2147483647", "pos:-2147483648.0", "pos:0.1000001", "pos:-1000001.0"}) {
        try {
            Parse(text);
            ADD_FAILURE() << text;
        } catch (const Engine::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("outside the board"), std::string::npos) << error.what();
        }
    }
}

// The format has no escape: the writer refuses what would read back as another cell,
// and what it does write reads back as it was.
TEST(CellString, WhatIsWrittenReadsBackOrIsRefused) {
    const auto cell = [](std::array<int, 2> position, const char* stack, const char* table) {
        return CellConfiguration(position, Chips(stack), 0, 0, std::string(table), 0, false, 0, false, false, 0);
    };
    const CellConfiguration refused[] = {
        cell({0, 0}, "a;b", ""),
        cell({0, 0}, "a:b", ""),
        cell({0, 0}, ";", ""),
        cell({0, 0}, "ab", "gate;m:5"),
        cell({0, 0}, "ab", "gate:2"),
        cell({2147483647, 2147483647}, "ab", ""),
        cell({0, -1000001}, "ab", ""),
    };
    for (const auto& c : refused) {
        try {
            ToString(c);
            ADD_FAILURE() << ChipText::ToUtf8(*c.Preset) << " / " << *c.ScoreTableToUnlock;
        } catch (const Engine::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find("can't be written"), std::string::npos) << error.what();
        }
    }
    const CellConfiguration written[] = {
        cell({0, 0}, "a.b", "gate.1"),
        cell({-1000000, 1000000}, " a ", " gate "),
        cell({3, 2}, "\xC3\xA9x", "\xC3\xA9t\xC3\xA9"),
        cell({1, 1}, "ab", "pos=1,2"),
    };
    for (const auto& c : written) EXPECT_EQ(Parse(ToString(c)), c) << ToString(c);
}

TEST(CellString, MalformedTextIsAFormatError) {
    for (const char* text : {"", ";", "pos:1.2;", "pos:1.2;;m:1", "pos:12", "pos:a.1", "pos:1.", "pos:1.2;m:",
                             "pos:1.2;m:x", "pos:1.2;w:1.5", "pos:1.2;rv:yes", "pos:1.2;m:99999999999", "pos"}) {
        EXPECT_THROW(Parse(text), Engine::FormatError) << '"' << text << '"';
    }
}

TEST(CellString, ListsKeepTheirOrder) {
    const std::vector<std::string> texts = {"pos:0.0;stack:ab", "pos:0.1", "pos:1.0;m:2"};
    EXPECT_EQ(CellConfigurationExtensions::ToStringConfiguration(Parse(texts)), texts);
}

TEST(CellConfiguration, PercentLockScores) {
    struct Case {
        int percent;
        int target;
        int score;
    };
    for (const Case c : {Case{10, 1000, 100}, Case{1, 1000, 10}, Case{37, 270, 95}, Case{0, 1000, 10},
                         Case{3, 500, 15}, Case{2, 500, 10}, Case{100, 1234, 1230}}) {
        CellConfiguration cell;
        cell.ScorePercentToUnlock = c.percent;
        EXPECT_EQ(CellConfiguration::UnlockScorePercentToScore(cell, c.target), c.score) << c.percent << "% of " << c.target;
    }
    EXPECT_EQ(CellConfiguration::RoundScorePercent(14), 10);
    EXPECT_EQ(CellConfiguration::RoundScorePercent(15), 15);
    EXPECT_EQ(CellConfiguration::RoundScorePercent(99), 95);
    EXPECT_EQ(CellConfiguration::RoundScorePercent(-50), 10);
}

} // namespace
} // namespace Client::Runtime
