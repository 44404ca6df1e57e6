/*
 * Drives the race service through starting, ranking, winning, losing, timing out and resetting a
 * stage, and checks the race data, the log and the analytics events it leaves behind. Most tests
 * start a stage, move racers by service calls or by setting their steps, advance the fake clock,
 * then close the stage. Current and Racer read the stage that a start fills in, so the start comes
 * first. Reading the events also empties the recording, so a test reads once just to drop earlier
 * ones. In the four-bot stages keys 0, 1, 3 and 4 are bots and key 2 is the player.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"
#include "tests/game/Sources/Runtime/System/LiveOps/LiveOpsTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;
using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no stage, clock or event carries over. The
// world base is complete before the seed takes effect, so the seed covers the test body only.
struct RaceServiceTest : ::testing::Test, RaceWorld {
    SeededRandom random{7};

    // A failed ASSERT returns from this helper only and the test body goes on. Tests that expect a
    // refusal call the service directly.
    void Start() {
        service->StartRaceStage();
        ASSERT_TRUE(Race().StageStarted);
    }
    // Follows the order of the racer map, which the expectations take as key order: the third
    // number is the player's.
    std::vector<int> Places() {
        std::vector<int> places;
        for (const auto& [key, racer] : Current().Racers) places.push_back(racer->MyPlace);
        return places;
    }
};

TEST_F(RaceServiceTest, AStartMakesThePlayerKeyTwoAmongFourBotsAndReportsIt) {
    Start();
    EXPECT_TRUE(Race().EventStarted);
    EXPECT_EQ(Race().EventStartTime, clock->UtcNow());
    EXPECT_TRUE(Race().RaceIncludeFtueStage);
    EXPECT_EQ(Race().StageAttempts, 1);
    // The start writes a snapshot of the configuration, and Initialize later needs this file to
    // keep a started stage.
    EXPECT_TRUE(std::filesystem::exists(folder.path / RaceConfigurationProvider::FileName));
    ASSERT_EQ(Current().Racers.size(), 5u);
    for (const auto& [key, racer] : Current().Racers) {
        EXPECT_EQ(racer->IsPlayer, key == RaceService::PlayerKey) << key;
        EXPECT_EQ(racer->BotSaveModel == nullptr, key == RaceService::PlayerKey) << key;
    }
    EXPECT_EQ(Current().StageDuration, 3600);
    EXPECT_EQ(Current().StartLevel, 4);
    EXPECT_EQ(Events(), Names{"Objective_Start | -=- | - | Race | objective=1 config_ref=\"ftue\" theming=\"unthemed\" "
                              "event_name=\"Race\" stage_number=1 bots=\"easy\" attempt=1"});
}

TEST_F(RaceServiceTest, AStageNeverOutlastsItsEvent) {
    // With the event marked as started, the start keeps this start time instead of setting a new
    // one.
    Race().EventStarted = true;
    // 85800.7 of the 86400 seconds have passed. Cut to 85800 they leave 600, which is less than
    // the 3600 the stage asks for.
    Race().EventStartTime = clock->UtcNow() - TimeSpan::FromSeconds(86400 - 600) - TimeSpan::FromMilliseconds(700);
    Start();
    EXPECT_EQ(Current().StageDuration, 600); // the fraction of the elapsed second is dropped
}

// Each case spoils one precondition in a new world. The expected log text proves that the start
// was refused for that reason and not for another.
TEST(RaceServiceRefusal, RefusedStartsChangeNothingAndSendNothing) {
    struct Case {
        const char* name;
        // Edits to the race configuration need a Configure call to reach the provider; edits to
        // the names and the behaviour are seen at once.
        std::function<void(RaceWorld&)> setUp;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no race event in the answer", [](RaceWorld& t) { t.configuration = RaceConfiguration{}; t.Configure(); }, "no stage is offered"},
        {"a second tap", [](RaceWorld& t) { t.Race().StageStarted = true; }, "started already"},
        {"no event time left",
         [](RaceWorld& t) {
             t.Race().EventStarted = true;
             // One day equals the event's 86400 seconds, so exactly 0 are left, and that already
             // refuses the start.
             t.Race().EventStartTime = t.clock->UtcNow() - TimeSpan::FromDays(1);
         },
         "no time left"},
        {"three bots", [](RaceWorld& t) { t.configuration.FtueStage->BotsNumber = 3; t.Configure(); }, "below 4"},
        {"too few names", [](RaceWorld& t) { t.names->value->Names = {{"0", {}}, {"1", {}}, {"2", {}}, {"3", {}}}; }, "bot names"},
        {"bot types that cannot fill the field",
         [](RaceWorld& t) { t.behaviour->value->RaceBotTypes.Set("easy", BotsMix{{"a", {1, 0, 2}}}); }, "give 2 of 4"},
        {"no race bot types", [](RaceWorld& t) { t.behaviour->value->RaceBotTypes = {}; }, "no race bot types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceWorld t;
        SeededRandom random(7);
        c.setUp(t);
        // Taken after the case's own edits, so that only changes made by the start count.
        const std::string before = RecordJson::WriteRecord(*t.profile->RaceData).dump();
        t.log->Clear();
        t.service->StartRaceStage();
        EXPECT_EQ(RecordJson::WriteRecord(*t.profile->RaceData).dump(), before);
        EXPECT_TRUE(t.Events().empty());
        EXPECT_FALSE(std::filesystem::exists(t.folder.path / RaceConfigurationProvider::FileName));
        EXPECT_TRUE(t.log->Contains(c.logged));
    }
}

// Key 3 leads with 2 steps. Keys 0, 1 and 2 tie on 1 step: the player goes first although it
// arrived last, then key 1 (minute 2), then key 0 (minute 5).
TEST_F(RaceServiceTest, PlacesRankStepsThenThePlayerThenTheEarlierArrival) {
    Start();
    const auto at = [&](int key, int steps, int minutes) {
        Racer(key).CurrentRacePosition = steps;
        Racer(key).LastPositionUpdateTime = clock->UtcNow() + TimeSpan::FromMinutes(minutes);
    };
    at(0, 1, 5);
    at(1, 1, 2);
    at(2, 1, 9);
    at(3, 2, 1); // key 4 never moved
    service->UpdatePlaces();
    EXPECT_EQ(Places(), (std::vector<int>{4, 3, 2, 1, 5}));
}

// Keys 3, 0 and 4 each take all 3 steps while the clock stands still, so the winners list has to
// tell them apart. Key 1 with 2 steps is fourth and the idle player fifth.
TEST_F(RaceServiceTest, WinnersKeepTheirPlacesInFinishingOrder) {
    Start();
    for (int key : {3, 0, 4})
        for (int step = 0; step < 3; ++step) service->IncrementRacerPosition(key);
    Racer(1).CurrentRacePosition = 2;
    service->UpdatePlaces();
    EXPECT_EQ(Current().WinnersIds, (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(Places(), (std::vector<int>{2, 4, 5, 1, 3}));
    service->IncrementRacerPosition(3); // a winner makes no more steps
    EXPECT_EQ(Current().WinnersIds.size(), 3u);
}

// The player leads with 2 of 3 steps when the hour runs out, but only the last step puts a racer
// on the winners list.
TEST_F(RaceServiceTest, ATimeOutLosesTheStageEvenForALeadingPlayer) {
    Start();
    Racer(2).CurrentRacePosition = 2;
    (void)Events();
    clock->Advance(TimeSpan::FromHours(2));
    service->EndRaceByTimer();
    EXPECT_TRUE(Race().StageFinished);
    EXPECT_TRUE(Current().WinnersIds.empty());
    EXPECT_EQ(EventNames(), Names{"Objective_End"});
    // 26 hours have now passed in all. The earlier read emptied the recording, so both names come
    // from the second call.
    clock->Advance(TimeSpan::FromDays(1)); // past the event's end as well
    service->EndRaceByTimer();
    EXPECT_EQ(EventNames(), (Names{"Objective_End", "Event_End"}));
}

TEST_F(RaceServiceTest, WinningTheFirstTimeStageLeadsToRegularStageOneAndTheLastStageRepeats) {
    Start();
    // Three steps equal the stage's WinCompleteLevels, so the third one wins it.
    for (int i = 0; i < 3; ++i) service->UpdatePlayerRacer();
    service->FinishStage();
    EXPECT_TRUE(Race().FtuePassed);
    EXPECT_EQ(Race().CurrentStageIndex, 1);
    EXPECT_EQ(Race().PassedStagesCount, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path / RaceConfigurationProvider::FileName));

    // The built-in shape: one regular stage. Its index passes the list, the last one is played.
    configuration.RegularStages->pop_back();
    Configure();
    log->Clear();
    (void)Events();
    Start();
    EXPECT_NE(Events().back().find("config_ref=\"r1\""), std::string::npos);
    EXPECT_TRUE(log->Contains("outside the 1 regular stages"));
}

TEST_F(RaceServiceTest, WithNoRegularStageNoRaceFollowsTheFirstTimeStage) {
    configuration.RegularStages = std::vector<StageConfiguration>{};
    Configure();
    Start();
    for (int i = 0; i < 3; ++i) service->UpdatePlayerRacer();
    service->FinishStage();
    ASSERT_TRUE(Race().FtuePassed);
    log->Clear();
    (void)Events();
    // The first-time stage is passed and the list is empty, so there is not even a last stage to
    // repeat.
    service->StartRaceStage();
    EXPECT_FALSE(Race().StageStarted);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log->Contains("no regular stage follows the first-time stage"));
}

TEST_F(RaceServiceTest, AStageWithoutACheckPeriodStartsWithoutAHeadStart) {
    configuration.FtueStage->BotsCheckPeriod = 0; // would divide the stage by zero checks
    Configure();
    Start();
    EXPECT_EQ(Current().Racers.size(), 5u);
    EXPECT_TRUE(log->Contains("the bots get no head start"));
}

// Coins and the two power-ups send one event each, while gems only cause a log line, so four
// rewards give three events. The expected 4 hammers and 4 shuffles are totals: the profile begins
// with 2 and 3.
TEST_F(RaceServiceTest, CollectRewardsGrantsKnownRewardsAndReturnsTheWholeMap) {
    const int coins = profile->SoftCurrency();
    const RewardsMap granted = service->CollectRewards({{"coins", 30}, {"powerup_hammer", 2}, {"gems", 5}, {"powerup_shuffle", 1}});
    EXPECT_EQ(granted, (RewardsMap{{"coins", 30}, {"powerup_hammer", 2}, {"gems", 5}, {"powerup_shuffle", 1}}));
    EXPECT_EQ(profile->SoftCurrency(), coins + 30);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 4);
    EXPECT_EQ(profile->ShufflePowerupsNumber(), 4);
    EXPECT_TRUE(log->Contains("Reward gems not implemented"));
    EXPECT_EQ(EventNames(), (Names{"Currency_Transaction", "Item_Transaction", "Item_Transaction"}));
}

// A running period grows from its due time: 10 minutes left plus 600 seconds makes 20. An expired
// one counts from now, or the new due time would still lie in the past. The flag is on in both
// cases, so the due time has to decide.
TEST_F(RaceServiceTest, InfiniteLivesExtendARunningPeriodAndRestartAnExpiredOne) {
    const auto now = clock->UtcNow();
    profile->SetHasInfiniteLives(true);
    profile->SetInfiniteLivesDueTime(now + TimeSpan::FromMinutes(10));
    service->CollectRewards({{"infinite_life", 600}});
    EXPECT_EQ(profile->InfiniteLivesDueTime(), now + TimeSpan::FromMinutes(20));
    profile->SetInfiniteLivesDueTime(now - TimeSpan::FromHours(3)); // over, flag still on
    service->CollectRewards({{"infinite_life", 600}});
    EXPECT_EQ(profile->InfiniteLivesDueTime(), now + TimeSpan::FromMinutes(10));
}

TEST_F(RaceServiceTest, AnEmptyStartRewardReportsNothing) {
    configuration.FtueStage->StartReward = RewardsMap{};
    Configure();
    Start();
    EXPECT_EQ(EventNames(), Names{"Objective_Start"});
    configuration.FtueStage->StartReward = RewardsMap{{"coins", 5}};
    Configure();
    // Without the reset the second start would be refused, as the stage is started already.
    service->ResetEvent();
    Start();
    EXPECT_EQ(EventNames(), (Names{"Currency_Transaction", "Objective_Start"}));
}

// A stage won by the player: start, two progress steps, the win; closing the last
// non-repeating stage completes the event.
TEST_F(RaceServiceTest, GoldenTraceOfAWonStage) {
    // Once the first-time stage is passed, the start picks from the regular list, counted from
    // zero: index 1 is "r2", the last one.
    Race().FtuePassed = true;
    Race().CurrentStageIndex = 1;
    Start();
    for (int i = 0; i < 3; ++i) service->UpdatePlayerRacer();
    service->FinishStage();
    EXPECT_EQ(Events(), (Names{
        "Objective_Start | -=- | - | Race | objective=1 config_ref=\"r2\" theming=\"unthemed\" event_name=\"Race\" stage_number=1 bots=\"easy\" attempt=1",
        "Objective_Progress | -=- | - | Win_Screen | config_ref=\"r2\" objective=1 progress=4 theming=\"unthemed\" event_name=\"Race\" stage_number=1 race_position=1 bots=\"easy\" bot_1_position=2 bot_2_position=3 bot_3_position=4 bot_4_position=5",
        "Objective_Progress | -=- | - | Win_Screen | config_ref=\"r2\" objective=1 progress=4 theming=\"unthemed\" event_name=\"Race\" stage_number=1 race_position=1 bots=\"easy\" bot_1_position=2 bot_2_position=3 bot_3_position=4 bot_4_position=5",
        "Objective_Complete | -=- | - | Win_Screen | config_ref=\"r2\" objective=1 progress=4 theming=\"unthemed\" event_name=\"Race\" stage_number=1 race_position=1 bots=\"easy\" bot_1_position=2 bot_2_position=3 bot_3_position=4 bot_4_position=5",
        "Event_Complete | event_id=77 | Journey | Race | config_ref=\"r2\" theming=\"unthemed\" event_name=\"Race\"",
    }));
}

// Two bots reach the last step in one check-up after the stage's end: each runs the loss
// handling, so the loss is reported once per finishing bot.
TEST_F(RaceServiceTest, GoldenTraceOfAStageLostWhileTwoBotsFinishInOneCheckup) {
    // Set before the start, which makes the bots. A day has 144 ten-minute checks, so 2000 levels
    // spread evenly are about 14 a check, all won at rate 1: enough for a bot that is one step
    // short.
    behaviour->value->BotsBehavior.Set("a", Behaviour("a", 2000, 1.0f, 0.0f, 0.0f));
    Start();
    (void)Events();
    for (int key : {0, 1}) Racer(key).CurrentRacePosition = 2;
    // The rate in the saved model counts for this bot alone, so these two stay put and exactly two
    // bots finish.
    for (int key : {3, 4}) Racer(key).BotSaveModel->BotLevelWinRate = 0.0f;
    clock->Advance(TimeSpan::FromHours(2));
    service->UpdateBotRacers();
    EXPECT_EQ(Current().WinnersIds, (std::vector<int>{0, 1}));
    // Two hours would hold 12 checks, but the count stops at the 6 that fit into the stage's hour.
    EXPECT_EQ(Current().RaceBotsUpdateCount, 6);
    // Bot 0 reaches the last step first, then bot 1: each runs the loss handling.
    const std::string end = "Objective_End | -=- | - | - | config_ref=\"ftue\" objective=1 progress=4 theming=\"unthemed\" event_name=\"Race\" stage_number=1 race_position=3 bots=\"easy\" bot_1_position=1 bot_2_position=2 bot_3_position=4 bot_4_position=5";
    // Both events already show the final places. The player ties with keys 3 and 4 on no steps and
    // ranks ahead of them, hence position 3. Payload bot numbers skip the player: bot_1 is key 0,
    // bot_3 is key 3.
    EXPECT_EQ(Events(), (Names{end, end}));
    EXPECT_EQ(Racer(2).MyPlace, 3);
}

// The tree nodes run their operation once per tick and succeed.
TEST_F(RaceServiceTest, TheNodesRunTheirOperation) {
    const auto start = service->StartRaceAsNode();
    start->OnStart();
    EXPECT_EQ(start->Execute(), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(Race().StageStarted);
    const auto step = service->UpdatePlayerRacerAsNode();
    step->OnStart();
    EXPECT_EQ(step->Execute(), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(Racer(2).CurrentRacePosition, 1);
    clock->Advance(TimeSpan::FromHours(2));
    // The nodes share one race and run in list order, with the reset last.
    for (const auto& node : {service->UpdateBotRacersAsNode(), service->EndRaceByTimerByTimerAsNode(), service->FinishStageAsNode(),
                             service->FinishRaceEventAsNode(), service->ResetEventAsNode()}) {
        node->OnStart();
        EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
    }
    EXPECT_FALSE(Race().StageStarted);
    EXPECT_FALSE(Race().EventStarted);
    // The cooldown of 3600 seconds counts from the present time, not from the event's start two
    // hours ago.
    EXPECT_EQ(Race().NextRaceAvailableTime, clock->UtcNow() + TimeSpan::FromHours(1));
}

// Both rounds start the stage in the same way, so only the file decides whether it survives
// Initialize.
TEST(RaceServiceStartup, InitializeResetsAStartedStageOnlyWithoutItsSnapshot) {
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot);
        RaceWorld world;
        SeededRandom random(3);
        world.service->StartRaceStage();
        ASSERT_TRUE(world.Race().StageStarted);
        if (!snapshot) std::filesystem::remove(world.folder.path / RaceConfigurationProvider::FileName);
        world.service->Initialize();
        EXPECT_EQ(world.Race().StageStarted, snapshot);
    }
}

TEST(RaceServiceLiveOps, ARaceEventOfTheAnswerStartsAStageAndAnAnswerWithoutOneOffersNone) {
    using namespace Events;
    RaceWorld world;
    SeededRandom random(3);
    auto streaks = std::make_shared<StreaksConfigurationProvider>(world.profile, world.ready, world.folder.path);
    LiveOpsEventsService events(streaks, world.provider);
    // The world begins with a race in force, so this answer has to withdraw it, not just add
    // nothing.
    events.ProcessLiveOpsEvents(Answer({J{{"event_id", 5}, {"type_key", "weekly_quests"}}}));
    world.service->StartRaceStage();
    EXPECT_FALSE(world.Race().StageStarted);
    EXPECT_TRUE(world.log->Contains("no stage is offered"));

    events.ProcessLiveOpsEvents(Answer({RaceEvent(42, 4, {RaceActivity("ftue", StageSettings(1), 100), RaceActivity("second", StageSettings(2), 200)})}));
    world.service->StartRaceStage();
    ASSERT_TRUE(world.Race().StageStarted);
    EXPECT_EQ(world.Current().Racers.size(), 6u); // five bots and the player
    // This answer names its start reward "hammer", while the key that is granted is
    // "powerup_hammer", so it is only logged.
    EXPECT_TRUE(world.log->Contains("Reward hammer not implemented"));
}

} // namespace
} // namespace Client::Runtime::Testing
