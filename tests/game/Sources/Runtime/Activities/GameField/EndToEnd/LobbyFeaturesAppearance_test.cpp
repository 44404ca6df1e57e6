#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/LobbyFeaturesAppearanceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonUnlockBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeagueTable.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeaveFeature.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// What one lobby visit's feature order showed.
struct Visit {
    std::vector<std::string> opened; // the scenes, in the order they opened
    int offerAttempts = 0;
    int frames = 0; // of 10 ms
    NodeStatus status = NodeStatus::Running;
};

// The feature order over the real lobby. Each visit runs a fresh copy of the lobby's tree
// (nothing shown yet); the player opens every feature a tutorial points at, leaves every
// feature screen by what is drawn (a stand-in's "Close", the calendar window's close control,
// the league's Home tab), and the test unloads the other popups.
struct ScriptedLiveOpsHolder {
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
};

struct LobbyFeaturesAppearanceTest : ScriptedLiveOpsHolder, EndToEndTest {
    std::shared_ptr<PlayerProfile> profile;

    LobbyFeaturesAppearanceTest() : EndToEndTest({}, liveOps) {}

    void SetUp() override {
        // The daily challenge's button (the pointer's place) shows at the level set below.
        App<GameConfigurationProvider>()->Editable()->DailyChallengeUnlockLevel = 0;
        EnterLobby();
        // The table the start-up makes (set up here until the fixture starts the competitions).
        StartLeagueTable(*this);
        App<LiveOpsReadyState>()->SetValue(true); // the race reads its configuration
        profile = App<PlayerProfile>();
        profile->SetCurrentLevel(40);
        profile->SessionsCount = 5;
        // A joined streak keeps the streak button on screen for its tutorial's pointer.
        InstallRunningStreak(*profile, *App<StreaksConfigurationProvider>(), StreakEvent("joined", "Win streak", {3, 5, 10}), 0);
        NothingDue();
    }
    // Every feature of the order already seen or unlocked.
    void NothingDue() {
        SeeLobbyFeatures(*profile);
        if (!profile->RaceData) profile->RaceData = std::make_shared<RaceData>();
        profile->RaceData->Unlocked = true;
    }
    void LevelWon() { App<AnyLevelWasPassedState>()->SetValue(true); }
    // A running win streak that may be shown twice per start and twice per return.
    void StreakRunning() {
        profile->Streak()->Set("streak_1", {}, 3600, false);
        profile->Streak()->Unlocked = true;
        StreakConfiguration configuration;
        configuration.Id = "streak_1";
        configuration.StreakAutoShowNumberOnGameStart = 2;
        configuration.StreakAutoShowNumberOnExitToLobby = 2;
        ASSERT_TRUE(App<StreaksConfigurationProvider>()->SaveStreakConfiguration(configuration));
        App<GameConfigurationProvider>()->Editable()->StreakAutoShowNumber = 3;
    }
    int OfferTriggers() {
        return static_cast<int>(std::count_if(liveOps->Calls.begin(), liveOps->Calls.end(),
                                              [](const auto& call) { return call.name == "Trigger" && call.key == SegmentOfferKeys::LobbyTrigger; }));
    }

    // The popups the order opens; each closed again once seen.
    void RecordPopups(Visit& visit) {
        for (const char* popup : {"ChangeNamePopup", "RateUsPopup"})
            if (Loaded(popup)) {
                visit.opened.push_back(popup);
                Scenes().UnloadSceneAsync(Scenes().GetSceneByName(popup));
                RunUntil([&] { return !Loaded(popup); }, 50);
            }
    }
    Visit RunVisit(int maxFrames = 3000) {
        Engine::Ref<LobbyFeaturesAppearanceBehaviorTree> lobbyTree = Scenes().FindObjectOfType<LobbyFeaturesAppearanceBehaviorTree>(true);
        EXPECT_TRUE(lobbyTree);
        Visit visit;
        if (!lobbyTree) return visit;
        auto tree = std::static_pointer_cast<LobbyFeaturesAppearanceBehaviorTree>(lobbyTree->Clone());
        Engine::GameObject& runner = Engine::GameObject::Create("FeaturesVisit");
        auto& instruction = runner.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        const int triggersBefore = OfferTriggers();
        instruction.Run(tree->Execute());
        for (; visit.frames < maxFrames && instruction.Status() == NodeStatus::Running; ++visit.frames) {
            for (const FeatureStandIns::Feature& feature : ColumnFeatures()) {
                Engine::GameObject* pointer = InLobby(LobbyFeatureTutorials::PointerName(feature.scene));
                if (pointer && pointer->ActiveInHierarchy() && !Loaded(feature.scene)) eye.TapText(feature.button);
                if (Loaded(feature.scene) && FeatureDrawn(eye, feature)) {
                    visit.opened.push_back(feature.scene);
                    if (feature.scene == std::string(RaceScene::Name)) {
                        LeaveRace();
                        continue;
                    }
                    if (feature.scene == std::string(DailyChallengeScene::Name)) {
                        EXPECT_TRUE(CalendarWindowEye::Close(*this));
                        continue;
                    }
                    SettleWeeklyQuestsPopup();
                    LeaveFeature(*this, feature);
                    RunUntil([&] { return !Loaded(feature.scene); }, 100);
                }
            }
            RecordPopups(visit);
            Frame();
        }
        visit.status = instruction.Status();
        // A popup queued by the last step opens after the sequence ended.
        for (int i = 0; i < 20; ++i, Frame()) RecordPopups(visit);
        visit.offerAttempts = OfferTriggers() - triggersBefore;
        return visit;
    }
};

using Opened = std::vector<std::string>;

// The order's table: what a visit shows for the player's state.
TEST_F(LobbyFeaturesAppearanceTest, AVisitShowsWhatIsDueInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(LobbyFeaturesAppearanceTest&)> arrange;
        Opened opened;
        NodeStatus status;
        bool offers; // the three offer attempts were made
    };
    const std::vector<Case> cases{
        {"a fresh player with no level won in this run sees no tutorial, whatever the level",
         [](LobbyFeaturesAppearanceTest& t) {
             auto& p = *t.profile;
             p.NameChanged = p.WeeklyQuests()->Unlocked = p.DailyChallengeData()->Unlocked = false;
             p.LeagueTutorialShown = p.StreakTutorialShown = false;
             p.WinnersWheelData()->Unlocked = false;
         },
         {}, NodeStatus::Success, true},
        {"the daily challenge's tutorial ends the visit",
         [](LobbyFeaturesAppearanceTest& t) {
             t.LevelWon();
             t.profile->DailyChallengeData()->Unlocked = false;
             t.profile->StreakTutorialShown = false;
             t.profile->WinnersWheelData()->Unlocked = false;
             t.profile->RateUsUsed = false;
         },
         {"DailyChallenge"}, NodeStatus::Failure, false},
        {"weekly quests and win streak due together: both, weekly quests first",
         [](LobbyFeaturesAppearanceTest& t) {
             t.LevelWon();
             t.profile->WeeklyQuests()->Unlocked = false;
             t.profile->StreakTutorialShown = false;
         },
         {"WeeklyQuestsPopup", "StreakPopup"}, NodeStatus::Success, false},
        {"the win streak's tutorial without a streak running: skipped (its button is hidden), the visit goes on",
         [](LobbyFeaturesAppearanceTest& t) {
             t.LevelWon();
             t.profile->WeeklyQuests()->Unlocked = false;
             t.profile->StreakTutorialShown = false;
             t.profile->Streak()->Reset();
         },
         {"WeeklyQuestsPopup"}, NodeStatus::Success, false},
        {"the name change first when a level was won",
         [](LobbyFeaturesAppearanceTest& t) {
             t.LevelWon();
             t.profile->NameChanged = false;
             t.profile->WinnersWheelData()->Unlocked = false;
         },
         {"ChangeNamePopup", "WinnersWheel"}, NodeStatus::Success, false},
        {"the race flag with a finished stage: cleared, nothing opens",
         [](LobbyFeaturesAppearanceTest& t) {
             t.App<OpenRaceFromNotificationState>()->SetValue(true);
             t.profile->RaceData->StageStarted = true;
             t.profile->RaceData->StageFinished = true;
         },
         {}, NodeStatus::Success, true},
        {"the race flag with a running stage opens the race",
         [](LobbyFeaturesAppearanceTest& t) {
             t.App<OpenRaceFromNotificationState>()->SetValue(true);
             t.profile->RaceData->StageStarted = true;
         },
         {"Race"}, NodeStatus::Success, false},
        {"an unclaimed weekly reward opens the weekly quests and suppresses the offers",
         [](LobbyFeaturesAppearanceTest& t) {
             auto reward = std::make_shared<WeeklyRewardData>();
             t.profile->WeeklyQuests()->Set({}, {}, Engine::DateTime::UtcNow(), 1, {reward}, 1);
         },
         {"WeeklyQuestsPopup"}, NodeStatus::Success, false},
        {"rate-us after a win on a cold start: not shown",
         [](LobbyFeaturesAppearanceTest& t) { t.profile->RateUsUsed = false; }, {}, NodeStatus::Success, true},
        {"rate-us after a win once a level was won: shown, no offers",
         [](LobbyFeaturesAppearanceTest& t) {
             t.profile->RateUsUsed = false;
             t.LevelWon();
         },
         {"RateUsPopup"}, NodeStatus::Success, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App<AnyLevelWasPassedState>()->SetValue(false);
        App<OpenRaceFromNotificationState>()->SetValue(false);
        profile->RaceData = std::make_shared<RaceData>();
        profile->WeeklyQuests()->Set({}, {}, Engine::DateTime::UtcNow(), 1, {}, 1);
        NothingDue();
        c.arrange(*this);
        const Visit visit = RunVisit();
        EXPECT_EQ(visit.opened, c.opened);
        EXPECT_EQ(visit.status, c.status);
        EXPECT_EQ(visit.offerAttempts, c.offers ? 3 : 0);
        if (c.offers) {
            EXPECT_GE(visit.frames, 3 * 170) << "each offer attempt is followed by 1700 ms";
        }
        EXPECT_FALSE(App<OpenRaceFromNotificationState>()->Value());
    }
}

// Winning visits with every feature due: each feature the player opens is marked as seen, so
// the next visit goes on past the daily challenge's tutorial (which ends a visit) to the
// league, the win streak and the winners wheel, and the last shows none of them again. The
// calendar counts as seen only once a day's level was started from it, not on a look: its
// tutorial comes back until then.
TEST_F(LobbyFeaturesAppearanceTest, WinningVisitsGoOnThroughTheOrderAsEachFeatureIsSeen) {
    // The Leaderboard tab unlocks for the player's level (it was set after the lobby came up).
    Engine::Ref<LeaderboardNavigationButtonUnlockBehaviorTree> unlock =
        Scenes().FindObjectOfType<LeaderboardNavigationButtonUnlockBehaviorTree>(true);
    ASSERT_TRUE(unlock);
    auto& unlockRun = Engine::GameObject::Create("Unlock").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    unlockRun.Run(unlock->Execute());
    RunUntil([&] { return unlockRun.Status() != NodeStatus::Running; }, 10);
    ASSERT_TRUE(eye.Shows("Leaderboard"));
    auto& p = *profile;
    p.WeeklyQuests()->Unlocked = p.DailyChallengeData()->Unlocked = false;
    p.LeagueTutorialShown = p.StreakTutorialShown = false;
    p.WinnersWheelData()->Unlocked = false;
    std::vector<Opened> visits;
    const auto visit = [&] {
        LevelWon();
        visits.push_back(RunVisit().opened);
    };
    visit();
    visit();
    EXPECT_EQ(visits[0], (Opened{"WeeklyQuestsPopup", "DailyChallenge"}));
    EXPECT_EQ(visits[1], Opened{"DailyChallenge"}) << "a look at the calendar does not mark it as seen";
    EXPECT_FALSE(p.DailyChallengeData()->Unlocked);
    // A day started from the calendar, as its play button records it (the calendar's own runs
    // play one into the game field).
    p.DailyChallengeData()->Unlocked = true;
    visit();
    visit();
    EXPECT_EQ(visits[2], (Opened{"Activity_Leaderboard", "StreakPopup", "WinnersWheel"}));
    EXPECT_EQ(visits[3], Opened{});
    EXPECT_TRUE(p.WeeklyQuests()->Unlocked);
    EXPECT_TRUE(p.DailyChallengeData()->Unlocked);
    EXPECT_TRUE(p.LeagueTutorialShown);
    EXPECT_TRUE(p.Streak()->Unlocked);
    EXPECT_TRUE(p.WinnersWheelData()->Unlocked);
}

// The automatic win-streak popup per run: 0 leaves it to the streak's counts (two per
// start), -1 never, 2 the first two passing visits and not the third.
TEST_F(LobbyFeaturesAppearanceTest, TheWinStreakPopupOpensByItselfWithinTheRunsLimit) {
    struct Case {
        int maxPerSession;
        std::vector<bool> shownPerVisit;
    };
    const std::vector<Case> cases{{0, {true, true, false}}, {-1, {false, false, false}}, {2, {true, true, false}}, {1, {true, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("MaxLteAutoShowPerSession " + std::to_string(c.maxPerSession));
        StreakRunning();
        // Beyond the streak's own count when the run's limit is what is tested.
        profile->Streak()->LteAutoShowNumber = 0;
        App<LTEAutoShowNumberState>()->SetValue(0);
        App<GameConfigurationProvider>()->Editable()->MaxLteAutoShowPerSession = c.maxPerSession;
        if (c.maxPerSession > 0) {
            StreakConfiguration configuration;
            configuration.Id = "streak_1";
            configuration.StreakAutoShowNumberOnGameStart = -1;
            configuration.StreakAutoShowNumberOnExitToLobby = -1;
            ASSERT_TRUE(App<StreaksConfigurationProvider>()->SaveStreakConfiguration(configuration));
            App<StreaksConfigurationProvider>()->ResetCachedStreak();
        } else {
            App<StreaksConfigurationProvider>()->ResetCachedStreak();
        }
        std::vector<bool> shown;
        for (std::size_t visit = 0; visit < c.shownPerVisit.size(); ++visit) {
            const Visit v = RunVisit();
            shown.push_back(v.opened == Opened{"StreakPopup"});
        }
        EXPECT_EQ(shown, c.shownPerVisit);
    }
}

// A lobby without the shop tab's button: the league tutorial's step is skipped with a
// warning naming it, and the next feature still appears.
TEST_F(LobbyFeaturesAppearanceTest, WithoutTheShopTabButtonTheLeagueStepIsSkippedAndTheOrderGoesOn) {
    LevelWon();
    Scenes().UnloadSceneAsync(Scenes().GetSceneByName("LobbyNavigation"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("LobbyNavigation"); }, 50));
    profile->LeagueTutorialShown = false;
    profile->WinnersWheelData()->Unlocked = false;
    const Visit visit = RunVisit();
    EXPECT_EQ(visit.opened, Opened{"WinnersWheel"});
    EXPECT_EQ(visit.status, NodeStatus::Success);
    EXPECT_TRUE(log->Contains("The lobby has no shop tab button; the league tutorial is skipped."));
    EXPECT_FALSE(profile->LeagueTutorialShown);
}

// A finished race stage without a racer marked as the player: a warning, no race, and the
// order goes on to its offers.
TEST_F(LobbyFeaturesAppearanceTest, AFinishedStageWithoutThePlayersRacerIsSkipped) {
    profile->RaceData->StageStarted = true;
    profile->RaceData->StageFinished = true;
    auto stage = std::make_shared<RaceStage>();
    stage->Racers.Set(1, std::make_shared<RacerData>());
    stage->WinnersIds = {1};
    profile->RaceData->CurrentRaceStage = stage;
    const Visit visit = RunVisit();
    EXPECT_EQ(visit.opened, Opened{});
    EXPECT_EQ(visit.status, NodeStatus::Success);
    EXPECT_EQ(visit.offerAttempts, 3);
    EXPECT_TRUE(log->Contains("The finished race stage has no racer marked as the player; the unclaimed race win is skipped."));
    // With the player among the winners the race opens.
    stage->Racers.Set(2, std::make_shared<RacerData>());
    (*stage->Racers.Find(2))->IsPlayer = true;
    stage->WinnersIds = {2};
    EXPECT_EQ(RunVisit().opened, Opened{"Race"});
}

} // namespace
} // namespace Client::Runtime::Testing
