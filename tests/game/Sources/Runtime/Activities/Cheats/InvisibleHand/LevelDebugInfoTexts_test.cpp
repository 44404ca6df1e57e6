/*
 * Pins the exact strings the overlay writes, by calling the text functions directly with hand-made
 * input and no scene or level. The cases cover stacks, level info, fitness numbers and move notes,
 * including empty and missing input.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Cheats {
namespace {

using Runtime::ColorWeights;

// Only the id, the hand and the hard flag vary between the cases. Each may be missing, so a test
// can show how a gap is written.
Runtime::LevelConfiguration Level(std::optional<std::string> id, std::optional<std::string> hand, std::optional<bool> hard) {
    Runtime::LevelConfiguration::Values values;
    values.InvisibleHand = std::move(hand);
    values.IsHard = hard;
    return Runtime::LevelConfiguration(std::move(id), 0, std::nullopt, {u'a', u'b'}, std::nullopt, std::nullopt, values);
}

TEST(LevelDebugInfoTexts, StackRunsGoFromTheTopDown) {
    // Only neighbouring chips of one colour are joined, so "aba" gives three runs rather than a 2
    // and b 1. Lines are split by a newline with none after the last, and an empty stack gives an
    // empty string.
    const struct {
        const char* chips; // bottom first
        const char* shown;
    } cases[] = {
        {"", ""},
        {"a", "a 1"},
        {"aab", "b 1\na 2"},
        {"aabbbc", "c 1\nb 3\na 2"},
        {"aba", "a 1\nb 1\na 1"},
        {"bbbbbbbbbbbb", "b 12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelDebugInfoTexts::StackRuns(Runtime::ChipText::FromUtf8(c.chips)), c.shown) << "chips " << c.chips;
}

TEST(LevelDebugInfoTexts, LevelInfoNamesTheLevelAndTheDailyChallengeMonth) {
    EXPECT_EQ(LevelDebugInfoTexts::LevelInfo(Level("lvl_7", "hard_hand", true), std::nullopt), "Id: lvl_7, IH: hard_hand, hard: True");
    // A missing hard flag reads as False.
    EXPECT_EQ(LevelDebugInfoTexts::LevelInfo(Level("lvl_7", "easy", std::nullopt), std::nullopt), "Id: lvl_7, IH: easy, hard: False");
    EXPECT_EQ(LevelDebugInfoTexts::LevelInfo(Level("dc_3", "easy", false), std::string("dc_2026_12")),
              "Id: dc_3, IH: easy, hard: False, DC id: dc_2026_12");
    // A missing id or hand leaves its place empty. The month is added whenever one is given, even
    // an empty one; only nullopt drops the "DC id" part.
    EXPECT_EQ(LevelDebugInfoTexts::LevelInfo(Level(std::nullopt, std::nullopt, false), std::string()), "Id: , IH: , hard: False, DC id: ");
}

TEST(LevelDebugInfoTexts, FitnessIsWrittenInTheInvariantForm) {
    EXPECT_EQ(LevelDebugInfoTexts::CellFitness(ColorWeights{}), "0");
    // A cell's fitness is the sum of its colour weights: 0.5 + 0.25 gives 0.75, and in the next
    // case 12 - 0.5 gives 11.5.
    EXPECT_EQ(LevelDebugInfoTexts::CellFitness(ColorWeights{{u'a', 0.5f}, {u'b', 0.25f}}), "0.75");
    EXPECT_EQ(LevelDebugInfoTexts::CellFitness(ColorWeights{{u'a', 12.0f}, {u'b', -0.5f}}), "11.5");
    // The number is written in its short float form; widened to double, 0.1f would show extra
    // digits.
    EXPECT_EQ(LevelDebugInfoTexts::CellFitness(ColorWeights{{u'a', 0.1f}}), "0.1");
    EXPECT_EQ(LevelDebugInfoTexts::ColorsFitness(ColorWeights{}), "Colors fitness:\n");
    // Colours keep the order in which they were given, b before a, and each line ends with a
    // newline, the last one too.
    EXPECT_EQ(LevelDebugInfoTexts::ColorsFitness(ColorWeights{{u'b', 2.5f}, {u'a', 3.0f}}), "Colors fitness:\nb: 2.5\na: 3\n");
}

TEST(LevelDebugInfoTexts, MovesInfoJoinsTheNotesUnderItsHeading) {
    EXPECT_EQ(LevelDebugInfoTexts::MovesInfo({}), "Moves info:\n");
    // Unlike the colour lines, the notes have newlines only between them.
    EXPECT_EQ(LevelDebugInfoTexts::MovesInfo({"merge a", "refresh"}), "Moves info:\nmerge a\nrefresh");
}

} // namespace
} // namespace Client::Cheats
