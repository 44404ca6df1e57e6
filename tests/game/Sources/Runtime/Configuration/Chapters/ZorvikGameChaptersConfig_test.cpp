/*
 * Tests the chapter set data on its own, with no host or cache: its validity rules, the numbering
 * of its levels, the look-ups by level number and the JSON keys it is read from. The sets are
 * built in memory from chapter sizes and pack ranges, except for the one parsed from text.
 * Validity can be asked for before Initialize, while the numbers of a chapter's first and last
 * level are read only after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChaptersConfig.h"

namespace Client::Runtime {
namespace {

// Makes a set from chapter sizes and inclusive pack ranges. All packs share one hash and URL,
// which the validity check does not object to. Initialize is left to the caller.
ZorvikGameChaptersConfig Set(const std::vector<int>& counts, const std::vector<std::pair<int, int>>& packs) {
    ZorvikGameChaptersConfig set;
    set.Id = 7;
    set.Chapters.emplace();
    for (int count : counts) {
        ZorvikGameChapterConfig chapter;
        chapter.LevelsCount = count;
        set.Chapters->push_back(chapter);
    }
    set.LevelPackConfigs.emplace();
    for (const auto& [from, to] : packs) set.LevelPackConfigs->push_back(LevelPackConfig{from, to, "h", "u"});
    return set;
}

struct ValidityCase {
    const char* name;
    std::vector<int> counts;
    std::vector<std::pair<int, int>> packs;
    // The expected reason without the prefix that IsValid puts before it in the log; nullopt marks
    // a valid set.
    std::optional<std::string> reason;
};

TEST(ZorvikGameChaptersConfigTest, ValidityTable) {
    // Packs may overlap and come in any order as long as they cover level 1 to the sum of the
    // chapters and do not end beyond it: {11, 30} and {1, 12} together cover 1 to 30. With two
    // chapters of INT_MAX the sum is 4294967294 and the pack ends at 2147483647, so the first
    // level without a pack is 2147483648.
    const std::vector<ValidityCase> cases = {
        {"covered", {10, 20}, {{1, 10}, {11, 30}}, std::nullopt},
        {"gap at 11", {10, 20}, {{1, 10}, {12, 30}}, "There is no levelPack for level 11"},
        {"too many in packs", {10, 20}, {{1, 10}, {11, 31}}, "There are 30 levels in chapters, but 31 in level packs"},
        {"unsorted and overlapping", {10, 20}, {{11, 30}, {1, 12}}, std::nullopt},
        {"no levels", {0}, {{1, 10}}, "There are 0 levels."},
        {"no packs", {5}, {}, "There is no levelPack for level 1"},
        {"reversed pack covers nothing", {5}, {{5, 1}}, "There is no levelPack for level 1"},
        // Sums beyond int: they stay exact and fail, never overflow.
        {"counts beyond int", {INT_MAX, INT_MAX}, {{1, INT_MAX}}, "There is no levelPack for level 2147483648"},
        // A negative count is refused even when a pack of negative numbers would match the sum.
        {"negative count", {-3}, {{1, 2}}, "Chapter 0 has -3 levels."},
        {"negative count matched by a pack", {5, -8}, {{-3, -3}}, "Chapter 1 has -8 levels."},
    };
    for (const ValidityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ZorvikGameChaptersConfig set = Set(c.counts, c.packs);
        EXPECT_EQ(set.InvalidReason(), c.reason);
        // The capture begins after InvalidReason, so the single entry expected below comes from
        // IsValid alone.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(set.IsValid(), !c.reason.has_value());
        if (c.reason) {
            ASSERT_EQ(log->Entries().size(), 1u);
            EXPECT_EQ(log->Entries()[0].message, "Chapter set config 7 is not valid. " + *c.reason);
        }
    }
}

// With both lists absent the chapters are named first; the packs are reported only once a chapter
// list exists, even an empty one.
TEST(ZorvikGameChaptersConfigTest, MissingListsFailFirst) {
    ZorvikGameChaptersConfig set;
    EXPECT_EQ(set.InvalidReason(), std::optional<std::string>("Chapters is null."));
    set.Chapters.emplace();
    EXPECT_EQ(set.InvalidReason(), std::optional<std::string>("LevelPackConfigs is null."));
}

TEST(ZorvikGameChaptersConfigTest, NumberingAndLookUps) {
    // The last two packs both start at 11, so levels 11 to 20 are in two packs and 21 to 30 in
    // one. This lets the look-ups show which pack wins.
    ZorvikGameChaptersConfig set = Set({10, 20}, {{1, 10}, {11, 20}, {11, 30}});
    set.Initialize();
    EXPECT_EQ((*set.Chapters)[0].LevelNumberStart, 1);
    EXPECT_EQ((*set.Chapters)[0].LevelNumberFinish, 10);
    EXPECT_EQ((*set.Chapters)[1].LevelNumberStart, 11);
    EXPECT_EQ((*set.Chapters)[1].LevelNumberFinish, 30);
    struct Case {
        int number;
        int chapterIndex;
        int packIndex; // -1: none
    };
    // Covers both edges of each chapter and the numbers just outside the set. Level 25 skips pack
    // 11-20 and finds 11-30 at index 2, while 0 and 31 find nothing.
    for (const Case c : {Case{1, 0, 0}, Case{10, 0, 0}, Case{11, 1, 1}, Case{25, 1, 2}, Case{30, 1, 2}, Case{31, -1, -1},
                         Case{0, -1, -1}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(set.GetChapterIndexForLevel(c.number), c.chapterIndex);
        EXPECT_EQ(set.GetChapter(c.number) != nullptr, c.chapterIndex >= 0);
        const LevelPackConfig* pack = set.GetLevelPack(c.number);
        // GetLevelPack returns a pointer into the set's own vector, so subtracting data() gives
        // the index of the pack.
        EXPECT_EQ(pack ? static_cast<int>(pack - set.LevelPackConfigs->data()) : -1, c.packIndex);
    }
    // Level 11 of a pack 11-20 is its line 0: the first pack in list order holding it.
    EXPECT_EQ(11 - set.GetLevelPack(11)->From, 0);
    EXPECT_EQ(set.CountLevelsInChapters(0), 10);
    // The count runs from the first chapter through the given index: 10 + 20 = 30. An index
    // outside the list gives -1.
    EXPECT_EQ(set.CountLevelsInChapters(1), 30);
    EXPECT_EQ(set.CountLevelsInChapters(2), -1);
    EXPECT_EQ(set.CountLevelsInChapters(-1), -1);
    EXPECT_EQ((LevelPackConfig{11, 20, std::nullopt, std::nullopt}).ToString(), "LevelPack (11-20)");
}

// The JSON names differ from the members: "levels" at the top holds the packs, while "levels"
// inside a chapter holds its visuals under "v". An unknown key is ignored.
TEST(ZorvikGameChaptersConfigTest, ReadsTheWireKeys) {
    const auto set = Engine::Json::parse(R"({"id": 4, "unknown": 1,
        "levels": [{"from": 1, "to": 2, "sha256": "ab", "file": "https://x/p.txt"}],
        "chapters": [{"id": 9, "name": "First", "levels_number": 2,
                      "config": {"ui_theme_asset_bundle_key": "theme"}, "levels": [{"v": "snow"}, {"v": "sea"}]}]})")
                         .get<ZorvikGameChaptersConfig>();
    EXPECT_EQ(set.Id, 4);
    ASSERT_EQ(set.LevelPackConfigs->size(), 1u);
    EXPECT_EQ((*set.LevelPackConfigs)[0].Hash, "ab");
    EXPECT_EQ((*set.LevelPackConfigs)[0].FileUrl, "https://x/p.txt");
    const ZorvikGameChapterConfig& chapter = (*set.Chapters)[0];
    EXPECT_EQ(chapter.Id, 9);
    EXPECT_EQ(chapter.Name, "First");
    EXPECT_EQ(chapter.AssetBundleKey(), "theme");
    EXPECT_EQ((*chapter.ChapterLevelConfigs)[1].levelVisuals, "sea");
    // One chapter of 2 levels and a pack 1-2 agree, so the parsed set is valid as it stands.
    EXPECT_TRUE(set.IsValid());
}

} // namespace
} // namespace Client::Runtime
