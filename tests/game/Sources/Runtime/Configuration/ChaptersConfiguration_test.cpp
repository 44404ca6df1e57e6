/*
 * Checks how a chapter list is read from JSON, written back and copied, and how look-ups by level,
 * id and position answer on it. Small helpers turn literal text into lists of three, one and no
 * chapters, which the tests query through the class itself or through the functions of Ext.
 * Positions follow the order of the text, not the numeric id, so ids 5, 2, 9 sit at positions 0,
 * 1, 2.
 */
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"

namespace Client::Runtime {
namespace {

namespace Ext = ChapterConfigurationExtensions;

// A failed parse is reported with its text, and the default value then lets the test go on without
// reading an empty optional.
ChaptersConfiguration Read(const std::string& text) {
    auto read = ChaptersConfiguration::Parse(text);
    EXPECT_TRUE(read.has_value()) << text;
    return read.value_or(ChaptersConfiguration{});
}

// Chapters [0-9], [10-29], [30-59] with ids 5, 2, 9 (not in numeric order).
ChaptersConfiguration ThreeChapters() {
    return Read(R"({"ChapterSetId": 7, "ChaptersOrder": {
        "5": {"Name": "Meadow", "LevelFrom": 0, "LevelTo": 9, "AssetBundleKey": "meadow"},
        "2": {"Name": "Forest", "LevelFrom": 10, "LevelTo": 29, "AssetBundleKey": "forest"},
        "9": {"Name": "Coast", "LevelFrom": 30, "LevelTo": 59, "AssetBundleKey": "coast"}}})");
}

// The text has no ChapterSetId, so this list also serves the check of its default, -1.
ChaptersConfiguration OneChapter() {
    return Read(R"({"ChaptersOrder": {"1": {"Name": "Only", "LevelFrom": 0, "LevelTo": 9}}})");
}

// The map is present but holds nothing, unlike a default-constructed configuration, whose
// ChaptersOrder has no value; look-ups have to cope with both.
ChaptersConfiguration Empty() { return Read(R"({"ChapterSetId": 3, "ChaptersOrder": {}})"); }

TEST(ChaptersConfigurationTest, ReadsIdsInFileOrderAndWritesThemBack) {
    const ChaptersConfiguration chapters = ThreeChapters();
    EXPECT_EQ(chapters.ChapterSetId, 7);
    ASSERT_EQ(chapters.Count(), 3u);
    std::vector<int> ids;
    for (const auto& [id, chapter] : *chapters.ChaptersOrder) ids.push_back(id);
    // A container sorted by key would give 2, 5, 9 and shift the positions the other tests rely
    // on.
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(chapters.GetChapterByIndex(1)->Name(), "Forest");
    EXPECT_EQ(chapters.GetChapterByIndex(1)->AssetBundleKey(), "forest");

    const nlohmann::ordered_json written = chapters;
    const ChaptersConfiguration again = Read(written.dump());
    EXPECT_EQ(nlohmann::ordered_json(again), written);
    EXPECT_EQ(written["ChaptersOrder"].begin().key(), "5");
}

TEST(ChaptersConfigurationTest, WithoutSetIdReadsMinusOne) {
    EXPECT_EQ(OneChapter().ChapterSetId, -1);
    EXPECT_EQ(ChaptersConfiguration().ChapterSetId, -1);
    EXPECT_FALSE(ChaptersConfiguration().ChaptersOrder.has_value());
}

TEST(ChaptersConfigurationTest, CopySharesTheChaptersInANewMap) {
    ChaptersConfiguration source = ThreeChapters();
    ChaptersConfiguration copy(source);
    EXPECT_EQ(copy.ChapterSetId, 7);
    EXPECT_EQ(copy.GetChapterByIndex(0), source.GetChapterByIndex(0));
    // Clearing the source leaves the copy its three entries: the chapters are shared, the map that
    // lists them is not.
    source.ChaptersOrder->clear();
    EXPECT_EQ(copy.Count(), 3u);
    EXPECT_FALSE(ChaptersConfiguration(ChaptersConfiguration()).ChaptersOrder.has_value());
}

TEST(ChaptersConfigurationTest, BadEntriesAreLoggedAndSkipped) {
    Engine::ScopedLogCapture log;
    // Key x is no number and key 1 holds no object, so both are dropped. Keys 2 and 02 parse to
    // the same id and the later one wins: one chapter remains, starting at level 4, after three
    // warnings.
    const ChaptersConfiguration chapters = Read(R"({"ChaptersOrder": {"x": {"LevelFrom": 0}, "1": 5,
        "2": {"LevelFrom": 0, "LevelTo": 3}, "02": {"LevelFrom": 4, "LevelTo": 8}}})");
    ASSERT_EQ(chapters.Count(), 1u);
    EXPECT_EQ(chapters.GetChapterByIndex(0)->LevelFrom(), 4);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 3u);
    // An array at the top level or text that breaks off gives no configuration at all, whereas a
    // bad entry costs just that entry.
    EXPECT_FALSE(ChaptersConfiguration::Parse("[1, 2]").has_value());
    EXPECT_FALSE(ChaptersConfiguration::Parse(R"({"ChaptersOrder": {"1": )").has_value());
}

TEST(ChaptersConfigurationTest, GetChapterByIndexClampsAndTheExtensionDoesNot) {
    const ChaptersConfiguration chapters = ThreeChapters();
    // Positions outside the list are pulled to the nearest end: 7 becomes 2 (Coast) and -3 becomes
    // 0 (Meadow). Without chapters there is no end to clamp to, so the result is null.
    EXPECT_EQ(chapters.GetChapterByIndex(7)->Name(), "Coast");
    EXPECT_EQ(chapters.GetChapterByIndex(-3)->Name(), "Meadow");
    EXPECT_EQ(Empty().GetChapterByIndex(0), nullptr);
    EXPECT_EQ(ChaptersConfiguration().GetChapterByIndex(0), nullptr);

    Engine::ScopedLogCapture log;
    // The function of the same name in Ext is strict: 7 and -1 give null, so swapping one for the
    // other changes what happens past the ends.
    EXPECT_EQ(Ext::GetChapterByIndex(7, chapters), nullptr);
    EXPECT_TRUE(log->Contains("Chapter not found for the given index."));
    EXPECT_EQ(Ext::GetChapterByIndex(-1, chapters), nullptr);
    EXPECT_EQ(Ext::GetChapterByIndex(2, chapters)->Name(), "Coast");
}

// Each look-up with its answer and the line it logs ("" for none).
TEST(ChapterConfigurationExtensionsTest, LookUpsOnThreeChapters) {
    const ChaptersConfiguration three = ThreeChapters();
    const ChaptersConfiguration one = OneChapter();
    const ChaptersConfiguration empty = Empty();
    struct Case {
        const char* name;
        std::function<int()> answer;
        int expected;
        const char* logged;
    };
    // Ranges include both ends: level 9 is in chapter 0, level 10 in chapter 1, and chapter 1 (10
    // to 29) is completed from 30 on. Completion clamps index 7 to Coast, whose last level 59 lies
    // below 60. Going back from the first id, 5, gives 5 again, and from the unknown id 4 the last
    // chapter, 9.
    const Case cases[] = {
        {"index of level 10", [&] { return Ext::GetChapterIndex(10, three)->Value(); }, 1, ""},
        {"index of level 9", [&] { return Ext::GetChapterIndex(9, three)->Value(); }, 0, ""},
        {"index of level 60", [&] { return Ext::GetChapterIndex(60, three)->Value(); }, -1,
         "Chapter not found for the given player profile level 60"},
        {"chapter 1 completed at 30", [&] { return int(Ext::IsChapterCompleted(1, 30, three)->Value()); }, 1, ""},
        {"chapter 1 not completed at 29", [&] { return int(Ext::IsChapterCompleted(1, 29, three)->Value()); }, 0, ""},
        {"completed clamps the index", [&] { return int(Ext::IsChapterCompleted(7, 60, three)->Value()); }, 1, ""},
        {"completed on no chapter", [&] { return int(Ext::IsChapterCompleted(0, 5, empty)->Value()); }, 0,
         "Chapter not found!"},
        {"level 9 first", [&] { return int(Ext::IsFirstChapter(9, three)->Value()); }, 1, ""},
        {"level 10 not first", [&] { return int(Ext::IsFirstChapter(10, three)->Value()); }, 0, ""},
        {"first on empty", [&] { return int(Ext::IsFirstChapter(0, empty)->Value()); }, 0, "No chapters available!"},
        {"level 45 last", [&] { return int(Ext::IsLastChapter(45, three)->Value()); }, 1, ""},
        {"level 0 never last", [&] { return int(Ext::IsLastChapter(0, three)->Value()); }, 0, ""},
        {"level 0 never last of one", [&] { return int(Ext::IsLastChapter(0, one)->Value()); }, 0, ""},
        {"level 5 last of one", [&] { return int(Ext::IsLastChapter(5, one)->Value()); }, 1, ""},
        {"last on empty", [&] { return int(Ext::IsLastChapter(4, empty)->Value()); }, 0, "No chapters available!"},
        {"level 30 by level index", [&] { return Ext::GetChapterByLevelIndex(30, three).first; }, 9, ""},
        {"level 60 by level index", [&] { return int(Ext::GetChapterByLevelIndex(60, three).second == nullptr); }, 1,
         "Chapter not found!"},
        {"id at position 1", [&] { return Ext::GetChapterIdByIndex(1, three); }, 2, ""},
        {"id at position 3", [&] { return Ext::GetChapterIdByIndex(3, three); }, -1,
         "Chapter ID not found for the given index."},
        {"position of id 9", [&] { return Ext::GetChapterIndexById(9, three); }, 2, ""},
        {"position of id 1", [&] { return Ext::GetChapterIndexById(1, three); }, -1,
         "Chapter index not found for the given chapter ID."},
        {"before id 2", [&] { return Ext::GetPreviousChapter(2, three)->first; }, 5, ""},
        {"before the first id", [&] { return Ext::GetPreviousChapter(5, three)->first; }, 5, ""},
        {"before an unknown id", [&] { return Ext::GetPreviousChapter(4, three)->first; }, 9, ""},
        {"before any id of none", [&] { return int(Ext::GetPreviousChapter(5, empty).has_value()); }, 0,
         "No chapters available!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case keeps one look-up's line from satisfying the next. The answer is
        // a function so that it runs after the capture opens.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(c.answer(), c.expected);
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        } else {
            EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
        }
    }
}

TEST(ChapterConfigurationExtensionsTest, PropertiesHoldTheValueOfTheCall) {
    ChaptersConfiguration chapters = ThreeChapters();
    const auto index = Ext::GetChapterIndex(12, chapters);
    const auto last = Ext::IsLastChapter(45, chapters);
    // Both answers were taken before this: level 12 in chapter 1, level 45 in the last. They have
    // to stay although the list is now empty.
    chapters.ChaptersOrder->clear();
    EXPECT_EQ(index->Value(), 1);
    EXPECT_TRUE(last->Value());
}

TEST(ChapterConfigurationExtensionsTest, OverlappingRangesTakeTheFirstInMapOrder) {
    const ChaptersConfiguration chapters = Read(R"({"ChaptersOrder": {
        "3": {"LevelFrom": 5, "LevelTo": 20}, "1": {"LevelFrom": 0, "LevelTo": 10}}})");
    // Level 7 lies in 5 to 20 and in 0 to 10. Id 3 comes first in the text and wins; neither the
    // lower id nor the lower LevelFrom matters.
    EXPECT_EQ(Ext::GetChapterIndex(7, chapters)->Value(), 0);
    EXPECT_EQ(Ext::GetChapterByLevelIndex(7, chapters).first, 3);
}

} // namespace
} // namespace Client::Runtime
