/*
 * Drives the stuck, alarm and progress trackers through a level's counters and checks what they
 * report and what they save. Progress is the average of the targeted goals' percentages,
 * recomputed as goal counters change. Moves are written before the goal counters or the stuck and
 * alarm counts, because a milestone or a first-time snapshot takes the values the counters hold at
 * that moment. Later tests carry saved data into fresh trackers, directly or through JSON, and
 * check that nothing is retaken on the way. Two tests build a tracker through the dependency
 * container instead of the helper struct.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"

namespace Client::Runtime::Analytics::Testing {
namespace {

using Targets = OverrideLevelConfiguration::Values;

// A level's counters over `targets`, and the three trackers reading them.
struct Level {
    // Members are initialised in declaration order: the counters are made from the level and the
    // trackers from the counters, so this order must stay.
    std::shared_ptr<const OverrideLevelConfiguration> level;
    LevelAnalyticsCounters counters;
    LevelStuckCountState stuck;
    AlarmCountState alarm;
    LevelProgressAnalyticsInfo progress;

    explicit Level(const Targets& targets)
        : level(std::make_shared<const OverrideLevelConfiguration>(targets)),
          counters(LevelAnalyticsCounters::Make(level)),
          stuck(counters),
          alarm(counters.Moves),
          progress(level, counters) {
        // Has to come before a test writes a counter, since the tests expect those writes to move
        // the progress. The stuck and alarm trackers get no such call here.
        progress.Initialize();
    }
};

// The other targets keep their defaults and take no share, so score and eggs weigh half each:
// score 250 of 1000 with no eggs is 25 / 2 = 12.5.
Targets ScoreAndEggs(int score, int eggs) {
    Targets targets;
    targets.TargetScore = score;
    targets.TargetEggs = eggs;
    return targets;
}

// Score 500 / 1000 and eggs 2 / 10 give (50 + 20) / 2 = 35, which fills the 10 and 25 milestones.
// A score of 150 against 100 counts as 100 percent, so with no eggs the level stands at exactly
// 50, and that already fills the 50 milestone. Coins 6 / 4 give 150, and a level without targets
// stays at 0 with no milestone.
TEST(LevelProgressAnalyticsInfoTest, ProgressAndMilestones) {
    struct Case {
        const char* what;
        Targets targets;
        int score, eggs, coins;
        float progress;
        int m10, m25, m50, m90; // the saved milestones after the writes at move 7
    };
    Targets coinsOnly;
    coinsOnly.TargetCoins = 4;
    const Case cases[] = {
        {"score 500 / 1000 and 2 / 10 eggs", ScoreAndEggs(1000, 10), 500, 2, 0, 35.0f, 7, 7, -1, -1},
        {"the score counter stops at its target", ScoreAndEggs(100, 10), 150, 0, 0, 50.0f, 7, 7, 7, -1},
        {"no targets", Targets{}, 300, 3, 9, 0.0f, -1, -1, -1, -1},
        {"coins past their target take the level past 100", coinsOnly, 0, 0, 6, 150.0f, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        Level level(c.targets);
        // Moves go first so that the goal writes below find 7 when they cross a milestone.
        level.counters.Moves->SetValue(7);
        level.counters.Score->SetValue(c.score);
        level.counters.Eggs->SetValue(c.eggs);
        level.counters.Coins->SetValue(c.coins);
        const auto& saved = level.progress.Saved();
        EXPECT_FLOAT_EQ(level.progress.Progress(), c.progress) << c.what;
        EXPECT_EQ(saved.MovesTo10PercentGoal, c.m10) << c.what;
        EXPECT_EQ(saved.MovesTo25PercentGoal, c.m25) << c.what;
        EXPECT_EQ(saved.MovesTo50PercentGoal, c.m50) << c.what;
        EXPECT_EQ(saved.MovesTo90PercentGoal, c.m90) << c.what;
        // An unreached milestone is saved as -1 but its getter reports 0, so the two forms are not
        // interchangeable.
        EXPECT_EQ(level.progress.MovesTo50PercentGoal(), c.m50 == -1 ? 0 : c.m50) << c.what;
        EXPECT_EQ(level.progress.MovesTo90PercentGoal(), c.m90 == -1 ? 0 : c.m90) << c.what;
    }
}

// The coins counter has no cap: 15 coins of a target of 10 beside an untouched score goal of
// 100 count in full and give 75.
TEST(LevelProgressAnalyticsInfoTest, CountsPastTheTargetCountInFull) {
    Targets targets;
    targets.TargetScore = 100;
    targets.TargetCoins = 10;
    Level level(targets);
    level.counters.Coins->SetValue(15);
    EXPECT_FLOAT_EQ(level.progress.Progress(), 75.0f);
}

// Progress passes a further milestone at three different moves: 12.5 at move 3, 30 at move 9 and
// 80 at move 20. The last is (60 + 100) / 2, so the 90 milestone stays open and its getter gives
// 0.
TEST(LevelProgressAnalyticsInfoTest, AFilledMilestoneNeverChanges) {
    Level level(ScoreAndEggs(1000, 10));
    level.counters.Moves->SetValue(3);
    level.counters.Score->SetValue(250); // 12.5
    level.counters.Moves->SetValue(9);
    level.counters.Score->SetValue(600); // 30
    level.counters.Moves->SetValue(20);
    level.counters.Eggs->SetValue(10); // 80
    EXPECT_EQ(level.progress.MovesTo10PercentGoal(), 3);
    EXPECT_EQ(level.progress.MovesTo25PercentGoal(), 9);
    EXPECT_EQ(level.progress.MovesTo50PercentGoal(), 20);
    EXPECT_EQ(level.progress.MovesTo90PercentGoal(), 0);
}

TEST(LevelProgressAnalyticsInfoTest, EveryGoalCounterDrivesTheRecompute) {
    Targets targets;
    // With nine goals of target 1, one write completes one goal and adds 100 / 9, about 11.11;
    // after three writes the progress is about 33.33. A counter whose changes the tracker did not
    // follow would leave the sum a share behind at its own step.
    targets.TargetScore = targets.TargetWoodPlanks = targets.TargetCoins = targets.TargetGems = targets.TargetHeartGems =
        targets.TargetStarGems = targets.TargetEggs = targets.TargetEggsBrown = targets.TargetSleepingTile = 1;
    Level level(targets);
    const float share = 100.0f / 9.0f;
    auto& c = level.counters;
    const std::function<void()> writes[] = {
        [&] { c.Score->SetValue(1); },     [&] { c.WoodPlanks->SetValue(1); }, [&] { c.Coins->SetValue(1); },
        [&] { c.Gems->SetValue(1); },      [&] { c.HeartGems->SetValue(1); },  [&] { c.StarGems->SetValue(1); },
        [&] { c.Eggs->SetValue(1); },      [&] { c.EggsBrown->SetValue(1); },  [&] { c.SleepingTile->SetValue(1); },
    };
    int done = 0;
    for (const auto& write : writes) {
        write();
        ++done;
        // The tolerance absorbs float rounding, as 100 / 9 has no exact binary form.
        EXPECT_NEAR(level.progress.Progress(), share * static_cast<float>(done), 1e-3f) << "after " << done << " goals";
    }
}

// Bound as the game field binds it: the container injects the level and the counters and
// initialises it, so the counters' changes drive the progress.
TEST(LevelProgressAnalyticsInfoTest, TheContainerInjectsAndInitialisesIt) {
    auto level = std::make_shared<LevelConfiguration>();
    level->Initialize(ScoreAndEggs(1000, 10));
    LevelAnalyticsCounters counters = LevelAnalyticsCounters::Make(level);
    Engine::DiContainer container;
    container.Bind<LevelConfiguration>().FromInstance(level);
    // Just the counters this level needs are bound; coins, gems and the other goals are left out,
    // and the progress still comes to 35.
    container.Bind<LevelMovesState>().FromInstance(counters.Moves);
    container.Bind<LevelScoreState>().FromInstance(counters.Score);
    container.Bind<CollectEggsState>().FromInstance(counters.Eggs);
    // Bound under both types as a single instance, so the object the container initialises is the
    // one resolved below.
    container.Bind<LevelProgressAnalyticsInfo, Engine::IInitializable>().To<LevelProgressAnalyticsInfo>().AsSingle();
    container.ResolveNonLazy();
    container.Initialize();
    counters.Moves->SetValue(2);
    counters.Score->SetValue(500);
    counters.Eggs->SetValue(2);
    const auto progress = container.Resolve<LevelProgressAnalyticsInfo>();
    EXPECT_FLOAT_EQ(progress->Progress(), 35.0f);
    // Score 500 alone gives 50 / 2 = 25, so this milestone is filled at exactly 25, before the
    // eggs arrive.
    EXPECT_EQ(progress->MovesTo25PercentGoal(), 2);
}

TEST(LevelStuckCountStateTest, TheFirstStuckTakesTheSnapshotOnce) {
    Level level(ScoreAndEggs(1000, 10));
    auto& c = level.counters;
    c.Moves->SetValue(11);
    c.Score->SetValue(300);
    c.Eggs->SetValue(2);
    level.stuck.SetValue(1);
    // A copy, not a reference, so the later comparison uses the data as it stood after the first
    // stuck.
    const LevelStuckCountState::Data first = level.stuck.Saved();
    EXPECT_EQ(first.Value, 1);
    EXPECT_EQ(first.MovesToFirstStuck, 11);
    // The snapshot's chips are the score counter's value.
    EXPECT_EQ(first.ChipsToFirstStuck, 300);
    EXPECT_EQ(first.EggsToFirstStuck, 2);

    // The counters move on so that a snapshot taken again would show 20 and 500 instead of 11 and
    // 300.
    c.Moves->SetValue(20);
    c.Score->SetValue(500);
    level.stuck.SetValue(1); // unchanged: nothing
    EXPECT_EQ(level.stuck.Saved(), first);
    level.stuck.SetValue(2);
    EXPECT_EQ(level.stuck.Value(), 2);
    EXPECT_EQ(level.stuck.MovesToFirstStuck(), 11) << "a later stuck keeps the first snapshot";
    EXPECT_EQ(level.stuck.ChipsToFirstStuck(), 300);
}

TEST(LevelStuckCountStateTest, InjectedCountersFeedTheSnapshot) {
    Engine::DiContainer container;
    // Made without a level; the star gems counter is then replaced by one whose level has a target
    // of 9, so the 4 written below stays under its target.
    LevelAnalyticsCounters made = LevelAnalyticsCounters::Make(nullptr);
    made.StarGems = std::make_shared<CollectStarGemsState>(
        std::make_shared<const OverrideLevelConfiguration>([] {
            Targets t;
            t.TargetStarGems = 9;
            return t;
        }()));
    container.Bind<LevelMovesState>().FromInstance(made.Moves);
    container.Bind<CollectStarGemsState>().FromInstance(made.StarGems);
    container.Bind<LevelStuckCountState>().AsSingle();
    // Written before the tracker is resolved, so the snapshot has to read the counters' current
    // values and can't rely on having seen them change.
    made.Moves->SetValue(5);
    made.StarGems->SetValue(4);
    auto stuck = container.Resolve<LevelStuckCountState>();
    stuck->SetValue(1);
    EXPECT_EQ(stuck->MovesToFirstStuck(), 5);
    EXPECT_EQ(stuck->StarGemsToFirstStuck(), 4);
    EXPECT_EQ(stuck->GemsToFirstStuck(), 0) << "a counter not bound reads 0";
}

TEST(AlarmCountStateTest, TheFirstAlarmTakesTheMovesAndARestoredOneKeepsThem) {
    Level level(ScoreAndEggs(1000, 10));
    level.counters.Moves->SetValue(6);
    level.alarm.SetValue(1);
    EXPECT_EQ(level.alarm.MovesToFirstAlarm(), 6);
    level.counters.Moves->SetValue(8);
    level.alarm.SetValue(2);
    EXPECT_EQ(level.alarm.MovesToFirstAlarm(), 6);

    // Restored from a save: count 1, first alarm at move 12; the setter's side effect stays out.
    Level restored(ScoreAndEggs(1000, 10));
    // Differs from the saved 12, so a first alarm taken again during or after the restore would
    // show as 30.
    restored.counters.Moves->SetValue(30);
    restored.alarm.CopyFrom(AlarmCountState::Data{1, 12});
    EXPECT_EQ(restored.alarm.Value(), 1);
    EXPECT_EQ(restored.alarm.MovesToFirstAlarm(), 12);
    restored.alarm.SetValue(1);
    EXPECT_EQ(restored.alarm.MovesToFirstAlarm(), 12) << "an unchanged count raises nothing";
}

TEST(LevelAnalyticsTrackersTest, CopyFromTakesTheSavedMembersWithoutSideEffects) {
    Level played(ScoreAndEggs(1000, 10));
    played.counters.Moves->SetValue(4);
    // Score 400 of 1000 puts the level at 20, so the played tracker has filled just the 10
    // milestone, at move 4.
    played.counters.Score->SetValue(400);
    played.stuck.SetValue(1);
    played.alarm.SetValue(1);

    Level fresh(ScoreAndEggs(1000, 10));
    // The 99 marks whatever the fresh level fills by itself, as opposed to the 4 that comes with
    // the copy.
    fresh.counters.Moves->SetValue(99);
    fresh.stuck.CopyFrom(played.stuck);
    fresh.alarm.CopyFrom(played.alarm);
    fresh.progress.CopyFrom(played.progress);
    EXPECT_EQ(fresh.stuck.Saved(), played.stuck.Saved());
    EXPECT_EQ(fresh.alarm.Saved(), played.alarm.Saved());
    EXPECT_EQ(fresh.progress.Saved(), played.progress.Saved());
    EXPECT_EQ(fresh.stuck.MovesToFirstStuck(), 4);
    // A restored tracker goes on counting from the restored numbers.
    fresh.counters.Eggs->SetValue(10);
    // The fresh score counter is still 0, so the recompute gives 100 / 2 = 50 and does not add the
    // played score. The restored 10 milestone keeps move 4, while 25 and 50 are filled now, at
    // move 99.
    EXPECT_FLOAT_EQ(fresh.progress.Progress(), 50.0f);
    EXPECT_EQ(fresh.progress.MovesTo10PercentGoal(), 4);
    EXPECT_EQ(fresh.progress.MovesTo25PercentGoal(), 99);
    EXPECT_EQ(fresh.progress.MovesTo50PercentGoal(), 99);
}

// The saved forms go through the level file and come back member for member.
TEST(LevelAnalyticsTrackersTest, SavedFormsReadBackIntoFreshTrackers) {
    Level played(ScoreAndEggs(1000, 10));
    played.counters.Moves->SetValue(13);
    played.counters.Score->SetValue(420);
    played.counters.Eggs->SetValue(1);
    played.stuck.SetValue(1);
    // The count goes on to 3 while the snapshot stays with the first stuck, so the saved form has
    // to carry both.
    played.stuck.SetValue(3);
    played.alarm.SetValue(1);

    SavedLevelConfiguration saved;
    saved.LevelStuckCountState = played.stuck.Saved();
    saved.AlarmCountState = played.alarm.Saved();
    saved.LevelProgressAnalytics = played.progress.Saved();
    nlohmann::ordered_json json;
    to_json(json, saved);
    // An ordered_json compares its members in order, so this also fixes m_value before
    // MovesToFirstAlarm.
    EXPECT_EQ(json["AlarmCountState"], nlohmann::ordered_json::parse(R"({"m_value": 1, "MovesToFirstAlarm": 13})"));
    SavedLevelConfiguration read;
    // Goes through text, so the values must survive being written and parsed, not just converted.
    from_json(nlohmann::ordered_json::parse(json.dump()), read);
    // Ends the test before the dereferences below if a member did not come back.
    ASSERT_TRUE(read.LevelStuckCountState && read.AlarmCountState && read.LevelProgressAnalytics);

    Level restored(ScoreAndEggs(1000, 10));
    restored.stuck.CopyFrom(*read.LevelStuckCountState);
    restored.alarm.CopyFrom(*read.AlarmCountState);
    restored.progress.CopyFrom(*read.LevelProgressAnalytics);
    EXPECT_EQ(restored.stuck.Saved(), played.stuck.Saved());
    EXPECT_EQ(restored.alarm.Saved(), played.alarm.Saved());
    EXPECT_EQ(restored.progress.Saved(), played.progress.Saved());
    // 420 of 1000 and 1 of 10 eggs give (42 + 10) / 2 = 26. The restored level's counters were not
    // written, so the number comes from the saved data and not from a recompute.
    EXPECT_FLOAT_EQ(restored.progress.Progress(), 26.0f);
}

} // namespace
} // namespace Client::Runtime::Analytics::Testing
