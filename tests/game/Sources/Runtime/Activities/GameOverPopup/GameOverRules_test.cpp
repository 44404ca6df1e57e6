/*
 * Checks the rules behind a lost level: what a revive costs and whether it is offered, how much
 * streak progress a loss would cost, where closing the popup leads, and how the popup fades while
 * held. The first two tests are tables over plain functions and need no runtime. The close test
 * builds the whole behaviour tree anew for every row, because profile, mode and exit source are
 * its inputs and the exit source is also one of its outputs. The fade test drives a handler in
 * steps of 10 ms, so its expected alphas follow from counting steps.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/FadeGameOverPopupHandler.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupCloseBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPrices.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

// The mode picks the counter: a journey reads the current level's losses, a daily challenge the
// entry of the given day, and a missing entry counts as 0. The rows set both counters to different
// values where a mix-up could go unnoticed, as in the first, with 1 journey loss against 3 for the
// day. A revive is offered at lose numbers 0 and 1. From the second loss the journey price goes
// from 50 to 100 and stays there, while the daily price remains 50.
TEST(GameOverPrices, TheLoseNumberDecidesRevivesAndTheJourneysDoubledPrice) {
    struct Case {
        const char* name;
        GameMode mode;
        int journeyLosses;
        std::optional<int> dayLosses;
        int loseNumber, price;
        bool revive;
    };
    const Engine::DateTime day(2026, 12, 28);
    const std::vector<Case> cases{
        {"journey, first loss", GameMode::Journey, 1, 3, 1, 50, true},
        {"journey, second loss", GameMode::Journey, 2, std::nullopt, 2, 100, false},
        {"journey, fifth loss: never beyond twice", GameMode::Journey, 5, std::nullopt, 5, 100, false},
        {"daily challenge, first loss of the day", GameMode::DailyChallenge, 7, 1, 1, 50, true},
        {"daily challenge, second loss of the day", GameMode::DailyChallenge, 0, 2, 2, 50, false},
        {"daily challenge, no entry for the day", GameMode::DailyChallenge, 4, std::nullopt, 0, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile profile("player");
        profile.SetCurrentLevelLoseNumber(c.journeyLosses);
        if (c.dayLosses) profile.CurrentDCLevelsLoseNumber.Set(day, *c.dayLosses);
        profile.CurrentDCLevelsLoseNumber.Set(day.AddDays(-1), 9); // another day's losses count for nothing
        const int loseNumber = GameOverPrices::LoseNumber(c.mode, &profile, day);
        EXPECT_EQ(loseNumber, c.loseNumber);
        EXPECT_EQ(GameOverPrices::PlayOnPrice(50, c.mode, loseNumber), c.price);
        EXPECT_EQ(GameOverPrices::OffersRevive(loseNumber), c.revive);
    }
    // Without a profile the lose number is 0, the same as for a day with no entry.
    EXPECT_EQ(GameOverPrices::LoseNumber(GameMode::Journey, nullptr, day), 0);
}

// The last milestone is never the starting point: with 3, 5 and 9, progress 9 still counts from 5
// and gives 4, whereas progress 5 counts from itself and gives 0.
TEST(GameOverClose, TheStreakProgressALossWouldCostCountsFromThePreviousMilestone) {
    struct Case {
        const char* name;
        bool running;
        int progress;
        std::vector<int> milestones;
        int sinceMilestone;
    };
    const std::vector<Case> cases{
        {"no streak", false, 4, {3, 5, 9}, 0},
        {"before the first milestone", true, 2, {3, 5, 9}, 2},
        {"on a milestone", true, 5, {3, 5, 9}, 0},
        {"between milestones", true, 7, {3, 5, 9}, 2},
        {"at the last milestone", true, 9, {3, 5, 9}, 4},
        {"the milestones in the configuration's order", true, 4, {3, 9, 5}, 1},
        {"no milestones", true, 4, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Streak streak;
        // A streak that was never set counts as not running, so its progress of 4 must still give
        // 0.
        if (c.running) streak.Set("streak_1", {}, 3600, false);
        streak.SetProgress(c.progress);
        StreakConfiguration configuration;
        for (int wins : c.milestones) configuration.WinStreak.Set(wins, {});
        const auto analysis = GameOverPopupCloseBehaviorTree::AnalyseStreak(&streak, &configuration);
        EXPECT_EQ(analysis.progressSinceMilestone, c.sinceMilestone);
        // The last milestone is the last one in configuration order, not the greatest: for 3, 9, 5
        // it is 5. With no milestones, or no running streak, the field is left unchecked.
        if (c.running && !c.milestones.empty()) {
            EXPECT_EQ(analysis.lastMilestone, c.milestones.back());
        }
    }
}

struct FadeTest : PlatformNodesTest {};
struct GameOverCloseTest : PlatformNodesTest {};

// Where the close leads, run on its own: the restart-level popup, the streak-broken warning, or
// in the daily challenge the lobby with the exit source GameOverDailyChallengeLevel.
TEST_F(GameOverCloseTest, CloseLeadsToTheRestartPopupTheStreakWarningOrTheLobby) {
    // One object stands in for both popups, so the single list shows which one opened and that the
    // other did not.
    struct Recorder final : IRestartLevelPopup, IStreakBrokenWarningPopup {
        std::vector<std::string> calls;
        void ShowRestartLevelPopup() override { calls.push_back("restart"); }
        void ShowStreakBrokenWarningPopup() override { calls.push_back("warning"); }
    };
    struct Case {
        const char* name;
        GameMode mode;
        int level;
        bool streak;
        int progress;
        // Counted from now; a negative value gives a streak that is already over.
        int endsInSeconds;
        std::vector<std::string> calls;
        bool toLobby;
    };
    const std::vector<Case> cases{
        {"below StreakUnlockLevel", GameMode::Journey, 4, true, 4, 3600, {"restart"}, false},
        {"no streak", GameMode::Journey, 12, false, 0, 3600, {"restart"}, false},
        {"no progress since the milestone", GameMode::Journey, 12, true, 3, 3600, {"restart"}, false},
        {"the last milestone reached", GameMode::Journey, 12, true, 5, 3600, {"restart"}, false},
        {"the streak ended", GameMode::Journey, 12, true, 4, -10, {"restart"}, false},
        {"progress a loss would cost", GameMode::Journey, 12, true, 4, 3600, {"warning"}, false},
        {"the daily challenge", GameMode::DailyChallenge, 12, true, 4, 3600, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = std::make_shared<PlayerProfile>("player");
        profile->SetCurrentLevel(c.level);
        if (c.streak) {
            profile->Streak()->Set("streak_1", {}, c.endsInSeconds, false);
            profile->Streak()->SetProgress(c.progress);
        }
        auto game = std::make_shared<GameConfiguration>();
        // Splits the rows: level 4 lies below the unlock level and ignores its streak, level 12
        // lies above it.
        game->StreakUnlockLevel = 10;
        auto mode = std::make_shared<GameModeState>();
        mode->SetValue(c.mode);
        auto source = std::make_shared<ExitToLobbySourceState>();
        // Starts on a value other than the daily challenge's, so the journey rows can show that
        // closing left the source alone.
        source->SetValue(LevelExitSource::PressHome);
        auto recorder = std::make_shared<Recorder>();
        Engine::GameObject& object = Engine::GameObject::Create("Close");
        Engine::GameObject& content = Engine::GameObject::Create("Content", &object.GetTransform());
        auto& view = object.AddComponent<GameOverPopupView>();
        view.m_content = Engine::Ref<Engine::GameObject>(&content);
        auto& tree = object.AddComponent<GameOverPopupCloseBehaviorTree>();
        tree.m_popupView = Engine::Ref<GameOverPopupView>(&view);
        tree.m_playerProfile = profile;
        tree.m_gameConfiguration = game;
        tree.m_gameModeState = mode;
        tree.m_exitToLobbySourceState = source;
        tree.m_restartLevelPopup = recorder;
        tree.m_streakBrokenWarningPopup = recorder;
        // The received event of the streak's id, milestones 3 and 5.
        auto ready = std::make_shared<LiveOpsReadyState>();
        ready->SetValue(true);
        auto streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder.path);
        StreakConfiguration event;
        // The id must equal the one set on the profile's streak, which is how the event's
        // milestones are tied to that streak.
        event.Id = "streak_1";
        // With 3 and 5, progress 4 is one win past a milestone and brings the warning. Progress 3
        // has nothing to lose, and progress 5 has reached the last milestone, so both go to the
        // restart popup.
        for (int wins : {3, 5}) event.WinStreak.Set(wins, {});
        streaks->SetStreaksConfiguration(std::make_shared<StreaksConfiguration>(std::vector<StreakConfiguration>{event}, 0));
        tree.m_streaksConfigurationProvider = streaks;
        const BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        // The close has to finish in a single tick; no frame is stepped here, so a node that
        // waited would return Running and fail.
        EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(recorder->calls, c.calls);
        EXPECT_FALSE(content.ActiveSelf()) << "the popup is hidden";
        EXPECT_EQ(source->Value(), c.toLobby ? LevelExitSource::GameOverDailyChallengeLevel : LevelExitSource::PressHome);
        Engine::GameObject::Destroy(&object);
    }
}

// Held for 0.25 s of a 0.5 s fade the popup is half transparent; released, it fades back in
// the same time and the handler rests.
TEST_F(FadeTest, HoldingThePopupFadesItAndReleasingBringsItBack) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>("GameOverPopup");
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& fade = object.AddComponent<FadeGameOverPopupHandler>();
    fade.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    Engine::PointerEventData pointer;
    // Lets the handler run once untouched, which must leave the popup opaque.
    driver.Step(1, 10ms);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    fade.OnPointerDown(pointer);
    // 25 steps of 10 ms make 0.25 s. One step is 0.02 of the 0.5 s fade, hence the tolerance
    // below.
    driver.Step(25, 10ms);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
    driver.Step(50, 10ms);
    EXPECT_NEAR(group.Alpha(), 0.0f, 0.001f) << "held longer it stays fully faded";
    fade.OnPointerUp(pointer);
    driver.Step(25, 10ms);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
    // Together with the 25 steps before, this is 0.55 s since release: the full 0.5 s plus a few
    // steps for the handler to come to rest.
    driver.Step(30, 10ms);
    EXPECT_NEAR(group.Alpha(), 1.0f, 0.001f);
    // The optional holds a value only while a fade in either direction is under way, so empty
    // means at rest.
    EXPECT_FALSE(fade.m_isFading.has_value());
    Engine::GameObject::Destroy(&object);
}

} // namespace
} // namespace Client::Runtime::Testing
