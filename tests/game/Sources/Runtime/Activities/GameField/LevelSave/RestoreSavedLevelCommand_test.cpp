/*
 * Loads saved-level records into a full set of level states and checks what each state then holds.
 * The fixture builds one level with known targets and the bundle of shared states, a test fills a
 * SavedLevelConfiguration, and the command's Execute writes it into the states. Because the bundle
 * holds shared pointers, the results are read back through the fixture's own copy. The tests cover
 * adding the pending amounts, capping at the targets, copying boosters and trackers, and sums that
 * pass the int range.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

// The states of one level whose targets are 100 (score), 5 (gems) and 3 (wood planks).
struct RestoreTest : ::testing::Test {
    // Collects the log output of a test, so that the number of errors and their text can be
    // checked along with the states.
    Engine::ScopedLogCapture log;
    std::shared_ptr<const OverrideLevelConfiguration> level = [] {
        OverrideLevelConfiguration::Values v;
        v.TargetScore = 100;
        v.TargetGems = 5;
        v.TargetWoodPlanks = 3;
        // The remaining targets are 10, above the largest sum these tests restore for them (4 + 3
        // = 7 eggs), so those counters come through uncut.
        v.TargetEggs = 10;
        v.TargetEggsBrown = 10;
        v.TargetHeartGems = 10;
        v.TargetStarGems = 10;
        v.TargetSleepingTile = 10;
        return std::make_shared<const OverrideLevelConfiguration>(v);
    }();
    // Must stay declared after level: members are initialised in declaration order and the lambda
    // hands level to the capped counters. The s inside the lambda is a local that hides the member
    // until it is returned.
    RestoreSavedLevelCommand::States s = [this] {
        RestoreSavedLevelCommand::States s;
        s.OverrideNextHand = std::make_shared<OverrideNextHandState>();
        s.Powerups = std::make_shared<UsedPowerups>();
        s.UsedRevive = std::make_shared<UsedReviveState>();
        s.UsedPlayOn = std::make_shared<UsedPlayOnState>();
        s.UsedRvUnlock = std::make_shared<UsedRvUnlockState>();
        s.GameStartTime = std::make_shared<GameStartTimeState>();
        s.Score = std::make_shared<LevelScoreState>(level);
        s.Coins = std::make_shared<CollectCoinsState>(level);
        s.Gems = std::make_shared<CollectGemsState>(level);
        s.HeartGems = std::make_shared<CollectHeartGemsState>(level);
        s.StarGems = std::make_shared<CollectStarGemsState>(level);
        s.Wood = std::make_shared<NumOfRemovedWoodenPlanksState>(level);
        s.Eggs = std::make_shared<CollectEggsState>(level);
        s.EggsBrown = std::make_shared<CollectEggsBrownState>(level);
        s.SleepingTiles = std::make_shared<CollectSleepingTileState>(level);
        s.Brc = std::make_shared<BanksRefreshCountState>();
        s.Moves = std::make_shared<LevelMovesState>();
        s.LastHand = std::make_shared<LastHandState>();
        s.Stuck = std::make_shared<Analytics::LevelStuckCountState>();
        s.Alarm = std::make_shared<Analytics::AlarmCountState>();
        s.Progress = std::make_shared<Analytics::LevelProgressAnalyticsInfo>();
        return s;
    }();
};

// The numbers lie on both sides of the caps: score 90 + 20 = 110 is stored as 100 and wood 2 + 4 =
// 6 as 3, while gems 2 + 1 = 3 stay below their target of 5.
TEST_F(RestoreTest, CountersAreTheSavedValuesPlusTheAdditionsThroughTheCaps) {
    SavedLevelConfiguration saved;
    saved.CurrentScore = 90;
    saved.ScoreAddition = 20; // past the target: the target is stored
    saved.CurrentCollectCoins = 12;
    saved.GoldenCoinsAddition = 30; // coins have no cap
    saved.CurrentCollectGems = 2;
    saved.GemsAddition = 1;
    saved.RemovedWoodenPlanks = 2;
    saved.RemovedWoodAddition = 4;
    saved.CurrentCollectEggs = 1;
    saved.EggAddition = 2;
    saved.CurrentCollectEggsBrown = 3;
    saved.EggBrownAddition = 1;
    saved.CurrentCollectHeartGems = 4;
    saved.HeartGemsAddition = 1;
    saved.CurrentCollectStarGems = 5;
    saved.StarGemsAddition = 1;
    saved.CurrentCollectSleepingTile = 6;
    saved.SleepingTileAddition = 1;
    saved.CurrentMovesNum = 14;
    saved.BRCValue = 5;
    saved.LastInvisibleHand = "fair";
    saved.OverrideNextHand = "savior";
    saved.UsedRevive = 1;
    saved.UsedPlayOn = 2;
    saved.UsedUnlockRv = 3;
    saved.GameTime = 12.5f;
    // The start time is moved back by the time already played: 100 - 12.5 = 87.5. It has to be set
    // before Execute, which works from the value it finds here.
    s.GameStartTime->SetValue(100.0f);

    RestoreSavedLevelCommand(s).Execute(saved);
    EXPECT_EQ(s.Score->Value(), 100);
    EXPECT_EQ(s.Coins->Value(), 42);
    EXPECT_EQ(s.Gems->Value(), 3);
    EXPECT_EQ(s.Wood->Value(), 3);
    EXPECT_EQ(s.Eggs->Value(), 3);
    EXPECT_EQ(s.EggsBrown->Value(), 4);
    EXPECT_EQ(s.HeartGems->Value(), 5);
    EXPECT_EQ(s.StarGems->Value(), 6);
    EXPECT_EQ(s.SleepingTiles->Value(), 7);
    EXPECT_EQ(s.Moves->Value(), 14);
    EXPECT_EQ(s.Brc->Value(), 5);
    EXPECT_EQ(s.LastHand->Value(), "fair");
    EXPECT_EQ(s.OverrideNextHand->Value(), (OverrideNextHandOptions{"savior", false})) << "for one hand only";
    EXPECT_EQ(s.UsedRevive->Value(), 1);
    EXPECT_EQ(s.UsedPlayOn->Value(), 2);
    EXPECT_EQ(s.UsedRvUnlock->Value(), 3);
    EXPECT_FLOAT_EQ(s.GameStartTime->Value(), 87.5f);
}

TEST_F(RestoreTest, BoostersAndTrackersComeBackAsSaved) {
    SavedLevelConfiguration saved;
    // One known and one unknown name: the known one must still be restored when the other is
    // refused, and the refusal costs exactly one error line.
    saved.UsedPowerups = {{"Hammer", 1}, {"Axe", 2}};
    SavedLevelConfiguration::LevelStuckCountData stuck;
    stuck.Value = 2;
    stuck.MovesToFirstStuck = 4;
    stuck.ChipsToFirstStuck = 9;
    saved.LevelStuckCountState = stuck;
    saved.AlarmCountState = SavedLevelConfiguration::AlarmCountData{3, 6};
    SavedLevelConfiguration::LevelProgressAnalyticsData progress;
    progress.Progress = 40.0f;
    progress.MovesTo10PercentGoal = 2;
    saved.LevelProgressAnalytics = progress;
    // Differs from the saved first moments 4 and 6, so a tracker that took its moment from the
    // live move counter would fail the comparisons below.
    s.Moves->SetValue(30);

    RestoreSavedLevelCommand(s).Execute(saved);
    EXPECT_EQ(s.Powerups->Value(), (UsedPowerups::Counts{{BoosterType::Hammer, 1}}));
    EXPECT_FALSE(s.Powerups->Contains(BoosterType::Shuffle)) << "missing boosters stay absent";
    EXPECT_TRUE(log->Contains("\"Axe\"")) << "an unknown booster is logged and counts as none";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(s.Stuck->Saved(), stuck) << "copied as saved, no new first-stuck moment";
    EXPECT_EQ(s.Alarm->Value(), 3);
    EXPECT_EQ(s.Alarm->MovesToFirstAlarm(), 6);
    EXPECT_EQ(s.Progress->Saved(), progress);

    // Copies the pointers, not the states: apart from the two trackers replaced next, fresh and s
    // still share the same objects.
    RestoreSavedLevelCommand::States fresh = s;
    fresh.Stuck = std::make_shared<Analytics::LevelStuckCountState>();
    fresh.Alarm = std::make_shared<Analytics::AlarmCountState>();
    // Set to something other than the default first, so that the last check can tell a value left
    // alone from one that was reset.
    fresh.OverrideNextHand->SetValue({"good", true});
    SavedLevelConfiguration empty;
    empty.OverrideNextHand = "";
    RestoreSavedLevelCommand(fresh).Execute(empty);
    EXPECT_EQ(fresh.Stuck->Saved(), SavedLevelConfiguration::LevelStuckCountData()) << "a save without trackers leaves fresh ones";
    EXPECT_EQ(fresh.Alarm->Saved(), SavedLevelConfiguration::AlarmCountData());
    EXPECT_EQ(fresh.OverrideNextHand->Value(), (OverrideNextHandOptions{"good", true})) << "an empty name overrides nothing";
}

} // namespace
} // namespace Client::Runtime

namespace Client::Runtime {
namespace {

// A saved counter at the int bound plus its pending addition used to wrap (a score of
// INT_MAX + 10 came back as 0, below every target); each stops at the bound, logged, and the
// caps apply to the stopped value.
TEST_F(RestoreTest, ACounterAndItsAdditionPastTheIntRangeStopAtTheBound) {
    SavedLevelConfiguration saved;
    saved.CurrentScore = INT_MAX;
    saved.ScoreAddition = 10;
    // INT_MAX - 5 + 20 passes the bound by 15. Coins have no cap, so the stopped value itself is
    // visible in the state, unlike score, gems and wood, which end at their targets 100, 5 and 3.
    saved.CurrentCollectCoins = INT_MAX - 5;
    saved.GoldenCoinsAddition = 20;
    saved.CurrentCollectGems = INT_MAX;
    saved.GemsAddition = 1;
    saved.RemovedWoodenPlanks = INT_MAX;
    saved.RemovedWoodAddition = INT_MAX;
    saved.CurrentCollectEggs = 4;
    saved.EggAddition = 3; // in range: no line
    RestoreSavedLevelCommand(s).Execute(saved);
    EXPECT_EQ(s.Score->Value(), 100);
    EXPECT_EQ(s.Coins->Value(), INT_MAX);
    EXPECT_EQ(s.Gems->Value(), 5);
    EXPECT_EQ(s.Wood->Value(), 3);
    EXPECT_EQ(s.Eggs->Value(), 7);
    // One line each for score, coins, gems and wood; the eggs, 4 + 3 = 7, add none.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 4u);
    // The message carries the field name, both operands and the bound, so a change of its wording
    // has to be made here too.
    EXPECT_TRUE(log->Contains("The saved level's CurrentScore: 2147483647 + 10 is beyond the int range; stopped at 2147483647"));
    EXPECT_TRUE(log->Contains("The saved level's CurrentCollectCoins: 2147483642 + 20 is beyond the int range"));
}

} // namespace
} // namespace Client::Runtime
