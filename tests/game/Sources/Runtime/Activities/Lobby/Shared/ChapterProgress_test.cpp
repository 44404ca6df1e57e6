/*
 * Checks the arithmetic behind chapter progress: values halfway between two integers round to the
 * even one, and progress is the share of a chapter's levels that lie behind the player.
 */
#include <utility>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"

namespace Client::Runtime {
namespace {

TEST(ChapterProgressTest, PercentsAndCountsRoundHalvesToEven) {
    struct Percent {
        float progress;
        int percent;
    };
    // 0.125 is 12.5 percent and goes down to 12, while 0.375 is 37.5 and goes up to 38.
    for (const Percent& c : {Percent{0.125f, 12}, Percent{0.375f, 38}, Percent{0.625f, 62}, Percent{0.135f, 14}})
        EXPECT_EQ(ChapterProgress::Percent(c.progress), c.percent) << c.progress;
    struct Count {
        float progress;
        int count;
        int rounded;
    };
    // 0.55 of 10 is 5.5, which gives 6; 0.45 of 10 is 4.5, which gives 4.
    for (const Count& c : {Count{0.55f, 10, 6}, Count{0.45f, 10, 4}, Count{0.25f, 10, 2}, Count{1.0f, 20, 20}})
        EXPECT_EQ(ChapterProgress::Count(c.progress, c.count), c.rounded) << c.progress * static_cast<float>(c.count);
    for (const auto& [value, rounded] : {std::pair{5.5f, 6}, std::pair{4.5f, 4}, std::pair{2.5f, 2}, std::pair{-0.5f, 0}})
        EXPECT_EQ(ChapterProgress::RoundHalfToEven(value), rounded) << value;
}

TEST(ChapterProgressTest, ProgressIsTheShareOfTheActiveChapterDone) {
    const auto chapters = *ChaptersConfiguration::Parse(
        R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 9}, "2": {"LevelFrom": 10, "LevelTo": 29}}})");
    struct Case {
        int chapter;
        int level;
        float progress;
    };
    // Chapters count from 0 here, and both level bounds are inclusive. Level 15 in chapter 1 is
    // (15 - 10) / 20 = 0.25.
    const Case cases[] = {
        {0, 0, 0.0f}, {0, 5, 0.5f}, {1, 15, 0.25f},
        {0, 15, 1.0f},  // chapter 0 is completed
        {1, 5, 0.5f},   // a later chapter: the active chapter's progress
        {1, 30, 1.0f},  // past every chapter
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ChapterProgress::OfChapter(c.chapter, c.level, chapters), c.progress) << c.chapter << " at " << c.level;
    // With no chapters configured the progress is 0.
    EXPECT_FLOAT_EQ(ChapterProgress::OfLevel(3, ChaptersConfiguration{}), 0.0f);
}

} // namespace
} // namespace Client::Runtime
