/*
 * Checks the two writers of CSV fields against one table of values, then the lookup from a level
 * id to its chapter number. That lookup takes two steps: the id gives a position in the order, and
 * the position gives the first chapter whose range holds it.
 */
#include "editor/Export/LevelsCsv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Client::LevelEditor::LevelsCsv {
namespace {

TEST(LevelsCsv, QuotesOnlyWhatWouldBreakTheRow) {
    // The quoted form wraps any value, the bare form only one with a comma, a quote or a line
    // break. Inner quotes are doubled, so a value of two quotes becomes six.
    const struct {
        const char* value;
        const char* quoted;
        const char* bare;
    } cases[] = {
        {"", R"("")", ""},
        {"level_1", R"("level_1")", "level_1"},
        {"a,b", R"("a,b")", R"("a,b")"},
        {R"(a"b)", R"("a""b")", R"("a""b")"},
        {R"("")", R"("""""")", R"("""""")"},
        {"a\nb", "\"a\nb\"", "\"a\nb\""},
        {"a\rb", "\"a\rb\"", "\"a\rb\""},
        {"a;b:c d", R"("a;b:c d")", "a;b:c d"},
    };
    for (const auto& c : cases) {
        // Starting from "x" shows that the writers append and keep what is already there.
        std::string quoted = "x";
        AppendQuoted(quoted, c.value);
        EXPECT_EQ(quoted, std::string("x") + c.quoted) << c.value;
        std::string bare = "x";
        AppendBare(bare, c.value);
        EXPECT_EQ(bare, std::string("x") + c.bare) << c.value;
    }
}

TEST(LevelsCsv, ChapterNumbersTakeTheFirstMatchOfTheOrderAndOfTheChapterMap) {
    Runtime::LevelsOrderConfiguration order;
    for (const char* id : {"a", "b", "c", "a", "d"}) order.Levels.emplace_back(std::string(id), nullptr);
    // An entry without an id still takes position 5, and a lookup without an id finds it.
    order.Levels.emplace_back(std::nullopt, nullptr);
    Runtime::ChaptersConfiguration chapters;
    chapters.ChaptersOrder.emplace();
    chapters.ChaptersOrder->Append(9, std::make_shared<Runtime::ChapterConfiguration>("first", 0, 1, std::nullopt));
    // A null chapter holds no level but uses up number 1, so "overlaps" is 2 and "late" is 3.
    // Numbers count places in the map, not the keys 9, 2, 5 and 4.
    chapters.ChaptersOrder->Append(2, nullptr);
    chapters.ChaptersOrder->Append(5, std::make_shared<Runtime::ChapterConfiguration>("overlaps", 1, 3, std::nullopt));
    chapters.ChaptersOrder->Append(4, std::make_shared<Runtime::ChapterConfiguration>("late", 5, 5, std::nullopt));
    const ChapterNumbers numbers(order, chapters);

    const struct {
        std::optional<std::string> id;
        int position;
        std::optional<int> chapter;
    } cases[] = {
        {"a", 0, 0},           {"b", 1, 0} /* 0..1 comes first */, {"c", 2, 2}, {"d", 4, std::nullopt},
        {"A", -1, std::nullopt}, {std::nullopt, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.value_or("<none>"));
        EXPECT_EQ(numbers.Position(c.id), c.position);
        EXPECT_EQ(numbers.ChapterOf(numbers.Position(c.id)), c.chapter);
    }
    EXPECT_EQ(ChapterNumbers(order, Runtime::ChaptersConfiguration{}).ChapterOf(0), std::nullopt) << "no chapter map";
}

} // namespace
} // namespace Client::LevelEditor::LevelsCsv
