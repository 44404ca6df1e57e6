/*
 * Checks that a word list is parsed from text and that a listed word is found inside a text,
 * whatever the case of its letters.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/BadWordFilter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

TEST(BadWordFilter, MatchesAnyListedWordInsideTheTextWhateverItsCase) {
    // Spaces around a word, the carriage return and blank lines must go, or idiot would not match.
    const BadWordFilter filter(BadWordFilter::ParseWords("  Idiot \r\n\nmoron\n"));
    // A space inside the word or an accented first letter breaks the match.
    const std::vector<std::pair<std::string, bool>> cases{
        {"idiot", true}, {"The IDIOT", true}, {"xMoRoNx", true}, {"Ann", false}, {"", false}, {"idio t", false}, {"Ïdiot", false},
    };
    for (const auto& [text, bad] : cases) EXPECT_EQ(filter.ContainsBadWord(text), bad) << text;
}

TEST(BadWordFilter, AnEmptyListMatchesNothing) {
    EXPECT_TRUE(BadWordFilter::ParseWords("\n \n").empty());
    EXPECT_FALSE(BadWordFilter({}).ContainsBadWord("idiot"));
}

struct BuiltInBadWords : Engine::Testing::EngineTest {};

TEST_F(BuiltInBadWords, TheShippedListIsRead) { EXPECT_TRUE(BadWordFilter::BuiltIn()->ContainsBadWord("You Stupid")); }

} // namespace
} // namespace Client::Runtime::Testing
