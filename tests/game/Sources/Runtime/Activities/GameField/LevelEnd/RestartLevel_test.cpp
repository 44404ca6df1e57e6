/*
 * Runs the restart tree from start to end and checks what it does to the player's profile and in
 * which order it calls its services. Restart creates a scene with the given name, wires a new tree
 * to the fixture's states and recorders, and steps frames until the tree stops running. The
 * recorders share one journal, while ads and quest notifications are kept in their own lists.
 * Tests prepare the profile and states first, call Restart, then compare them with what is
 * expected.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/RestartLevelBehaviorTree.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndRecorders.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// The restart tree in a scene of a given name, over recording services and the ad stand-in.
struct RestartTest : Engine::Testing::EngineTest {
    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = std::make_shared<Engine::Testing::ScriptedAdManager>();
    std::shared_ptr<LevelEndJournal> journal = std::make_shared<LevelEndJournal>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<LevelMovesState> moves = std::make_shared<LevelMovesState>();
    std::shared_ptr<RecordingWeeklyQuestsObserver> quests = std::make_shared<RecordingWeeklyQuestsObserver>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> start = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    int scenes = 0;
    // Read when Restart builds its recorders, so it must be set before that call.
    bool failingAnalytics = false; // both analytics throw

    RestartTest() {
        day->SetValue(Engine::DateTime(2026, 12, 27));
        // The ad manager is set through a static call and so is shared by the whole process. The
        // destructor sets it back to null, so that the next test does not inherit this one.
        SolVendar::SDK::SetAds(ads);
        // Gives the ad-break scene an empty builder, so that it can be loaded by name without any
        // content.
        runtime.Scenes().Registry().Register(AdsBT::AdBreakDispatcherScene, [](Engine::SceneBuildContext&) {});
    }
    ~RestartTest() override { SolVendar::SDK::SetAds(nullptr); }

    // Runs a fresh tree in a new scene named `sceneName` until it ends; its final status.
    BehaviorTree::NodeStatus Restart(const std::string& sceneName) {
        Engine::Scene scene = runtime.Scenes().CreateScene(sceneName);
        // The new scene has to be active before the tree runs, because its name changes the
        // result: "SettingsPopup" adds a "GameEnd:Restart" entry that "RestartPopup" does not.
        runtime.Scenes().SetActiveScene(scene);
        auto& tree = Engine::GameObject::Create("Restart" + std::to_string(++scenes)).AddComponent<RestartLevelBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_gameModeState = mode;
        tree.m_dailyChallengeDateState = day;
        tree.m_levelMovesState = moves;
        auto lives = std::make_shared<RecordingProfileAnalytics>(journal);
        // The recorders are made anew for each run but write to the same journal, so calls from
        // several runs add up unless the test clears it.
        lives->fail = failingAnalytics;
        tree.m_profileAnalytics = lives;
        auto level = std::make_shared<RecordingLevelEndAnalytics>(journal);
        level->fail = failingAnalytics;
        tree.m_levelAnalytics = level;
        tree.m_streakProgress = std::make_shared<RecordingStreakProgress>(journal);
        tree.m_weeklyQuestsObserver = quests;
        tree.m_gameStartAnalyticsDataState = start;
        tree.m_levelFileCommands = std::make_shared<RecordingLevelFile>(journal);
        tree.m_reloadCurrentActivityCommand = std::make_shared<RecordingReload>(journal);
        BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        // Stops after 200 steps of 10 ms, which is 2 seconds of driven time. A tree that never
        // ends therefore returns Running and fails the caller's check instead of hanging the test.
        for (int frame = 0; frame < 200 && status == BehaviorTree::NodeStatus::Running; ++frame) {
            driver.Step(1, 10ms);
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }
    int Interstitials() const {
        int shown = 0;
        // Adds 1 for an interstitial asked for at "restart_level" and 0 for other calls. Requests
        // are counted, not ads shown: the refused ad in the table still counts as 1.
        for (const auto& call : ads->Calls) shown += call.kind == "interstitial" && call.placement == "restart_level";
        return shown;
    }
};

TEST_F(RestartTest, ARestartTakesALifeClearsTheLossCountAndReloadsLast) {
    struct Case {
        const char* name;
        GameMode mode;
        int lives;
        bool infinite, noAds, refuseAd;
        const char* scene;
        int livesAfter, winStreakAfter, interstitials;
        Calls calls;
    };
    // What a journey restart writes when no life is taken and the scene is not the settings popup.
    // Taking a life puts a "Lives:..." entry in front.
    const Calls journeyTail = {"ResetStreak", "DeleteLevel", "Reload"};
    const Case cases[] = {
        {"journey, restart popup", GameMode::Journey, 3, false, false, false, "RestartPopup", 2, 0, 1,
         {"Lives:-1:Restart_Level:game_end:7", "ResetStreak", "DeleteLevel", "Reload"}},
        {"settings popup: Game_End Restart", GameMode::Journey, 3, false, false, false, "SettingsPopup", 2, 0, 1,
         {"Lives:-1:Restart_Level:game_end:7", "ResetStreak", "GameEnd:Restart", "DeleteLevel", "Reload"}},
        {"infinite lives: no life, no lives event", GameMode::Journey, 3, true, false, false, "RestartPopup", 3, 0, 1, journeyTail},
        {"no life left: none taken", GameMode::Journey, 0, false, false, false, "RestartPopup", 0, 0, 1, journeyTail},
        {"a refused interstitial still restarts", GameMode::Journey, 1, false, false, true, "RestartPopup", 0, 0, 1,
         {"Lives:-1:Restart_Level:game_end:7", "ResetStreak", "DeleteLevel", "Reload"}},
        {"no ads: no interstitial", GameMode::Journey, 3, true, true, false, "RestartPopup", 3, 0, 0, journeyTail},
        {"daily challenge: the streak stays", GameMode::DailyChallenge, 3, true, false, false, "SettingsPopup", 3, 5, 1,
         {"GameEnd:Restart", "DeleteLevel", "Reload"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->calls.clear();
        ads->Calls.clear();
        // The script entry outlives the case, so it is written each time, also with false;
        // otherwise one refusal would carry over to the later cases.
        ads->Scripts["restart_level"].refuse = c.refuseAd;
        // A new profile for each case, so lives, ad state and counters from the case before can't
        // leak in.
        profile = std::make_shared<PlayerProfile>("player");
        profile->SetPlayerLives(c.lives);
        profile->SetHasInfiniteLives(c.infinite);
        if (c.noAds) profile->UpdateNoAds(5);
        // An old time as a marker: it must still be there if no life was taken, and must be the
        // current time if one was.
        profile->SetPlayerLivesLastUpdateTime(Engine::DateTime(2026, 1, 1));
        profile->SetWinStreak(5);
        profile->SetCurrentLevelLoseNumber(3);
        // Two days get different counts, 2 and 4, so the checks below can tell a reset of the
        // chosen day from a reset of the whole table.
        profile->CurrentDCLevelsLoseNumber.Set(day->Value(), 2);
        profile->CurrentDCLevelsLoseNumber.Set(Engine::DateTime(2026, 12, 26), 4);
        mode->SetValue(c.mode);
        // Ends up as the last part of the lives entry, the 7 in
        // "Lives:-1:Restart_Level:game_end:7".
        moves->SetValue(7);
        // Emptied so that the value found after the restart must come from this run.
        start->SetValue(std::nullopt);
        // The quest recorder is not cleared between cases, so the check looks at the growth: one
        // more for a journey, none for a daily challenge.
        const std::size_t questsBefore = quests->Notifications().size();

        EXPECT_EQ(Restart(c.scene), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(journal->calls, c.calls);
        EXPECT_EQ(Interstitials(), c.interstitials);
        EXPECT_EQ(profile->PlayerLives(), c.livesAfter);
        // Derived from the table: 3 to 2 and 1 to 0 mean a life was taken, while 0 to 0 and 3 to 3
        // mean none was.
        const bool lifeTaken = c.livesAfter != c.lives;
        // Relies on the clock reading the same here as when the life was taken, although frames
        // were stepped in between.
        EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), lifeTaken ? clock->UtcNow() : Engine::DateTime(2026, 1, 1));
        EXPECT_EQ(profile->WinStreak(), c.winStreakAfter);
        const bool journey = c.mode == GameMode::Journey;
        // Each mode clears its own loss count and leaves the other's: a journey turns 3 into 0 and
        // keeps the day's 2, a daily challenge keeps 3 and turns 2 into 0.
        EXPECT_EQ(profile->CurrentLevelLoseNumber(), journey ? 0 : 3);
        EXPECT_EQ(*profile->CurrentDCLevelsLoseNumber.Find(day->Value()), journey ? 2 : 0);
        EXPECT_EQ(*profile->CurrentDCLevelsLoseNumber.Find(Engine::DateTime(2026, 12, 26)), 4);
        EXPECT_EQ(quests->Notifications().size(), questsBefore + (journey ? 1 : 0));
        if (journey) {
            EXPECT_EQ(quests->Notifications().back(), (std::pair<std::string, int>{"complete_levels_in_row", 0}));
        }
        ASSERT_TRUE(start->Value().has_value());
        // Left behind for the level that opens after the reload, so its start can be reported as a
        // restart.
        EXPECT_EQ(*start->Value(), (Analytics::SendGameStartAnalyticsCommand::EventData{Analytics::LevelPlayStatus::Restart, "Restart"}));
    }
}

TEST_F(RestartTest, FailingAnalyticsAreLoggedAndTheRestartGoesOn) {
    failingAnalytics = true;
    profile->SetPlayerLives(2);
    // The settings popup is used because there both kinds of analytics are called and throw.
    // Neither leaves an entry, yet the life is still taken and the level reloaded.
    EXPECT_EQ(Restart("SettingsPopup"), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(journal->calls, (Calls{"ResetStreak", "DeleteLevel", "Reload"}));
    EXPECT_EQ(profile->PlayerLives(), 1);
    EXPECT_TRUE(log->Contains("Level analytics failed: analytics down"));
}

TEST_F(RestartTest, ADailyChallengeDayWithoutLossesGetsNoEntry) {
    mode->SetValue(GameMode::DailyChallenge);
    profile->UpdateNoAds(5);
    EXPECT_EQ(Restart("RestartPopup"), BehaviorTree::NodeStatus::Success);
    // Find returns null when there is no entry. Clearing the count must not add a zero for a day
    // that had none.
    EXPECT_EQ(profile->CurrentDCLevelsLoseNumber.Find(day->Value()), nullptr);
}

} // namespace
} // namespace Client::Runtime::Testing
