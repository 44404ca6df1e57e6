#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeagueTable.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeaveFeature.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// Records each funnel event with whether the tutorial's pointer was on as it was sent.
class PointerWatchingSender final : public Analytics::SendGenericAnalyticsEventCommand {
public:
    explicit PointerWatchingSender(Engine::Ref<Engine::GameObject> pointer)
        : SendGenericAnalyticsEventCommand(Analytics::AnalyticsOutlets{}), m_pointer(std::move(pointer)) {}
    void Execute(Analytics::AnalyticsEventData data) override {
        sent.push_back(data.ArgumentValue.value_or("") + (m_pointer->ActiveSelf() ? " pointer on" : " pointer off"));
    }
    std::vector<std::string> sent;

private:
    Engine::Ref<Engine::GameObject> m_pointer;
};

// The lobby's feature tutorials run on their own over the real lobby: the player sees the
// pointer under the feature's button, taps the button where it is drawn, and closes the
// feature's scene where its close is drawn (the weekly quests' and the winners wheel's real
// popups and the others' stand-ins by their "Close"; the daily challenge's calendar window, its
// information first on a first opening, by its own close control).
struct LobbyTutorialsTest : EndToEndTest {
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> instruction;

    template <typename Tree>
    Engine::Ref<Tree> Find() {
        return Scenes().FindObjectOfType<Tree>(true);
    }
    void Start(BehaviorTree::Engine::ComponentBehaviorTree<>& tree) {
        if (!instruction) instruction = Engine::GameObject::Create("TutorialRunner").AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction->Run(tree.Execute());
    }
    NodeStatus Status() { return instruction->Status(); }
    std::vector<std::string> Funnels() {
        std::vector<std::string> names;
        for (const auto& event : analytics.outlets->platform)
            if (event.name == "User_Funnel") names.push_back(event.argumentValue.value_or("") + " " + event.screenName.value_or("-"));
        return names;
    }
    // The feature's pointer is drawn under its button, within the button's width.
    ::testing::AssertionResult PointsAt(const std::string& scene) {
        Engine::GameObject* pointerObject = InLobby(LobbyFeatureTutorials::PointerName(scene));
        Engine::GameObject* buttonObject = InLobby(LobbyFeatureTutorials::ButtonName(scene));
        if (!pointerObject || !buttonObject) return ::testing::AssertionFailure() << "no pointer or button for " << scene;
        const auto pointer = eye.DrawnArea(*pointerObject);
        const auto button = eye.DrawnArea(*buttonObject);
        if (!pointer || !button) return ::testing::AssertionFailure() << "the pointer or the button of " << scene << " is not drawn";
        const float x = pointer->center().x;
        if (x < button->xMin() || x > button->xMax() || pointer->yMax() > button->yMin())
            return ::testing::AssertionFailure() << "the pointer of " << scene << " is not under its button";
        return ::testing::AssertionSuccess();
    }
    // The league's pointer is drawn just above the navigation bar's Leaderboard tab, within its
    // width, and the tab answers a press where its text is drawn.
    ::testing::AssertionResult PointsAtTheLeaderboardTab() {
        Engine::GameObject* pointerObject = InLobby(LobbyFeatureTutorials::PointerName(TutorialScenes::League));
        Engine::GameObject* tabObject = nullptr;
        for (const auto& root : Scenes().GetSceneByName(LobbyNavigationScene::Name).GetRootGameObjects())
            if (!tabObject) tabObject = FindIn(root->GetTransform(), LobbyNavigationScene::LeaderboardButtonName);
        if (!pointerObject || !tabObject) return ::testing::AssertionFailure() << "no league pointer or Leaderboard tab";
        if (InLobby(LobbyFeatureTutorials::ButtonName(TutorialScenes::League)))
            return ::testing::AssertionFailure() << "the feature column still has a league button";
        const auto pointer = eye.DrawnArea(*pointerObject);
        const auto tab = eye.DrawnArea(*tabObject);
        if (!pointer || !tab) return ::testing::AssertionFailure() << "the league pointer or the Leaderboard tab is not drawn";
        const float x = pointer->center().x;
        if (x < tab->xMin() || x > tab->xMax()) return ::testing::AssertionFailure() << "the league pointer is beside the tab";
        // Next to the tab on the side away from the screen's bottom edge, not over it.
        const bool above = pointer->yMin() >= tab->yMax() && pointer->yMin() - tab->yMax() < pointer->height;
        const bool below = pointer->yMax() <= tab->yMin() && tab->yMin() - pointer->yMax() < pointer->height;
        const float screenBottom = static_cast<float>(Engine::Screen::Height());
        const bool towardsTop = std::abs(tab->center().y - screenBottom) < std::abs(tab->center().y) ? below : above;
        if (!towardsTop)
            return ::testing::AssertionFailure() << "the league pointer is not just above the tab (pointer " << pointer->yMin() << ".."
                                                 << pointer->yMax() << ", tab " << tab->yMin() << ".." << tab->yMax() << ")";
        return ::testing::AssertionSuccess();
    }
    bool PointerDrawn(const std::string& scene) {
        Engine::GameObject* pointer = InLobby(LobbyFeatureTutorials::PointerName(scene));
        return pointer && eye.DrawnArea(*pointer);
    }
    // What the start-up ends with, and a level the race is offered at: the race button shows.
    void OfferRace() {
        App<LiveOpsReadyState>()->SetValue(true);
        const int unlock = App<GameConfigurationProvider>()->Configuration()->RaceUnlockLevel;
        if (App<PlayerProfile>()->CurrentLevel() < unlock) App<PlayerProfile>()->SetCurrentLevel(unlock);
        RunUntil([&] { return static_cast<bool>(eye.Shows(ColumnFeatures()[4].button)); }, 10);
    }
    // The player opens the feature at its button, sees its screen and leaves it.
    void OpenAndClose(const FeatureStandIns::Feature& feature, const std::function<void()>& whileOpen = {}) {
        if (feature.scene == std::string(RaceScene::Name)) OfferRace();
        if (feature.scene == std::string(TutorialScenes::WinnersWheel)) {
            // A level the wheel's button shows at.
            const int unlock = App<GameConfigurationProvider>()->Configuration()->WinnersWheelUnlockLevel;
            if (App<PlayerProfile>()->CurrentLevel() < unlock) App<PlayerProfile>()->SetCurrentLevel(unlock);
            RunUntil([&] { return static_cast<bool>(eye.Shows(feature.button)); }, 10);
        }
        ASSERT_TRUE(eye.TapText(feature.button));
        ASSERT_TRUE(RunUntil([&] { return Loaded(feature.scene) && FeatureDrawn(eye, feature); }, 200)) << feature.scene << " never opened";
        if (whileOpen) whileOpen();
        if (feature.scene == std::string(DailyChallengeScene::Name)) {
            ASSERT_TRUE(CalendarWindowEye::Close(*this));
            return;
        }
        if (feature.scene == std::string(RaceScene::Name)) {
            ASSERT_TRUE(LeaveRace()) << "the race never closed";
            return;
        }
        SettleWeeklyQuestsPopup();
        ASSERT_TRUE(LeaveFeature(*this, feature));
        ASSERT_TRUE(RunUntil([&] { return !Loaded(feature.scene); }, 200)) << feature.scene << " never closed";
    }
};

// The four tutorials of the common shape: the start funnel in the lobby, the pointer under the
// feature's button until the feature's scene has opened, and the tree ends when the player has
// closed it. The race sends its completion as the scene loads; the winners wheel sends nothing.
TEST_F(LobbyTutorialsTest, EachTutorialLeadsToItsFeatureAndEndsWhenItCloses) {
    struct Case {
        std::size_t feature; // in ColumnFeatures()
        std::function<BehaviorTree::Engine::ComponentBehaviorTree<>*(LobbyTutorialsTest&)> tree;
        std::vector<std::string> funnels;
    };
    const std::vector<Case> cases{
        {0, [](LobbyTutorialsTest& t) { return t.Find<WeeklyQuestsTutorialBehaviorTree>().Get(); }, {"Weekly_Quests_Tutorial_Start Lobby"}},
        // The calendar's first opening sends its unlock once its information was closed.
        {1, [](LobbyTutorialsTest& t) { return t.Find<DailyChallengeTutorialBehaviorTree>().Get(); },
         {"Daily_Challenge_Tutorial_Start Lobby", "Daily_Challenge_Unlock Calendar"}},
        {4, [](LobbyTutorialsTest& t) { return t.Find<RaceTutorialBehaviorTree>().Get(); },
         {"Tutorial_Race_Unlock_Start Lobby", "Tutorial_Race_Unlock_Complete Race"}},
        {5, [](LobbyTutorialsTest& t) { return t.Find<WinnersWheelTutorialBehaviorTree>().Get(); }, {}},
    };
    // The daily challenge's button shows from its unlock level on.
    App<GameConfigurationProvider>()->Editable()->DailyChallengeUnlockLevel = 0;
    EnterLobby();
    for (const Case& c : cases) {
        const FeatureStandIns::Feature& feature = ColumnFeatures()[c.feature];
        SCOPED_TRACE(feature.scene);
        analytics.outlets->platform.clear();
        BehaviorTree::Engine::ComponentBehaviorTree<>* tree = c.tree(*this);
        ASSERT_NE(tree, nullptr);
        if (feature.scene == std::string(RaceScene::Name)) OfferRace();
        Start(*tree);
        RunUntil([] { return false; }, 3);
        EXPECT_EQ(Status(), NodeStatus::Running) << "the tutorial waits for the player";
        EXPECT_TRUE(PointsAt(feature.scene));
        ExpectScreenIsUsable();
        OpenAndClose(feature, [&] {
            Frame(); // the frame that loaded the scene may still show it
            EXPECT_FALSE(PointerDrawn(feature.scene)) << "the pointer stays over the feature";
            EXPECT_EQ(Status(), NodeStatus::Running) << "the tutorial ended before the feature closed";
        });
        ASSERT_TRUE(RunUntil([&] { return Status() != NodeStatus::Running; }, 10));
        EXPECT_EQ(Status(), NodeStatus::Success);
        EXPECT_EQ(Funnels(), c.funnels);
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u) << [&] {
        std::string lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines += "\n" + entry.message;
        return lines;
    }();
}

// The race's completion goes out as soon as "Race" has loaded, while the pointer is still on.
TEST_F(LobbyTutorialsTest, TheRaceCompletionIsSentBeforeThePointerHides) {
    EnterLobby();
    Engine::Ref<RaceTutorialBehaviorTree> race = Find<RaceTutorialBehaviorTree>();
    auto sender = std::make_shared<PointerWatchingSender>(race->m_tutorialObject);
    race->m_sendFunnelAnalyticsEventCommand =
        std::make_shared<Analytics::SendFunnelAnalyticsEventCommand>(sender, App<PlayerProfile>(), App<ICurrentActivityState>());
    Start(*race);
    OpenAndClose(ColumnFeatures()[4]);
    EXPECT_EQ(sender->sent, (std::vector<std::string>{"Tutorial_Race_Unlock_Start pointer off", "Tutorial_Race_Unlock_Complete pointer on"}));
}

// The league tutorial starts the player's first league (the first league of the first set, a
// run more, today's start) and reports "Event_Start" with that league's id.
TEST_F(LobbyTutorialsTest, TheLeagueTutorialStartsTheFirstLeagueAndReportsIt) {
    auto profile = App<PlayerProfile>();
    // Leagues unlocked: the Leaderboard tab takes presses.
    profile->SetCurrentLevel(App<GameConfigurationProvider>()->Configuration()->LeagueUnlockLevel);
    EnterLobby();
    profile->LeagueRunsCount = 2;
    analytics.outlets->platform.clear();
    const Engine::DateTime before = Engine::DateTime::UtcNow();
    Start(*Find<LeagueTutorialBehaviorTree>());
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("bronze"));
    EXPECT_EQ(profile->LeagueRunsCount, 3);
    EXPECT_GE(profile->LeagueStartDate(), before);
    EXPECT_TRUE(PointsAtTheLeaderboardTab());
    ExpectScreenIsUsable();
    EXPECT_TRUE(analytics.Named("Event_Start").empty()) << "Event_Start waits for the leaderboard";
    // The table the start-up makes (set up here until the fixture starts the competitions).
    StartLeagueTable(*this);
    OpenAndClose(ColumnFeatures()[2]);
    ASSERT_TRUE(RunUntil([&] { return Status() != NodeStatus::Running; }, 10));
    EXPECT_EQ(Status(), NodeStatus::Success);
    EXPECT_EQ(Funnels(), (std::vector<std::string>{"Tutorial_League_Unlock_Start Lobby", "Tutorial_League_Unlock_Complete League"}));
    std::vector<std::string> starts;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "Event_Start")
            starts.push_back(event.argumentType.value_or("") + "=" + event.argumentValue.value_or("") + " " + event.screenName.value_or("-") + " " +
                             event.gameType.value_or("-"));
    EXPECT_EQ(starts, (std::vector<std::string>{"event_id=bronze League Journey"}));
}

// The streak tutorial lifts the real streak button (a streak running) onto a canvas of its own
// (sorting 100, its own raycaster, still pressed where drawn) until "StreakPopup" opens; then
// the raycaster goes first and the canvas one frame later, and the completion is sent.
TEST_F(LobbyTutorialsTest, TheStreakTutorialLiftsTheButtonUntilThePopupOpens) {
    auto profile = App<PlayerProfile>();
    const int unlock = App<GameConfigurationProvider>()->Configuration()->StreakUnlockLevel;
    if (profile->CurrentLevel() < unlock) profile->SetCurrentLevel(unlock);
    InstallRunningStreak(*profile, *App<StreaksConfigurationProvider>(), StreakEvent("tutorial", "Win streak", {3, 5, 10}), 1);
    EnterLobby();
    Engine::Ref<StreakTutorialBehaviorTree> streak = Find<StreakTutorialBehaviorTree>();
    Engine::GameObject& button = *streak->m_streakButton;
    Start(*streak);
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(profile->StreakTutorialStarted);
    EXPECT_FALSE(profile->StreakTutorialShown);
    Engine::Ref<Engine::Canvas> canvas = button.GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), StreakTutorialBehaviorTree::ButtonSortingOrder);
    ASSERT_TRUE(button.GetComponent<Engine::GraphicRaycaster>());
    EXPECT_TRUE(PointsAt("StreakPopup"));

    // Frame by frame from the tap: the raycaster gone a frame before the canvas.
    const FeatureStandIns::Feature& feature = ColumnFeatures()[3];
    ASSERT_TRUE(eye.TapText(feature.button));
    int raycasterGone = -1, canvasGone = -1, loadedAt = -1;
    for (int frame = 0; frame < 200 && canvasGone < 0; ++frame) {
        if (loadedAt < 0 && Loaded(feature.scene)) loadedAt = frame;
        if (raycasterGone < 0 && !button.GetComponent<Engine::GraphicRaycaster>()) raycasterGone = frame;
        if (canvasGone < 0 && !button.GetComponent<Engine::Canvas>()) canvasGone = frame;
        Frame();
    }
    ASSERT_GE(loadedAt, 0) << "the streak popup never opened";
    EXPECT_GE(raycasterGone, loadedAt) << "the raycaster went before the popup opened";
    EXPECT_EQ(canvasGone, raycasterGone + 1);
    EXPECT_TRUE(profile->StreakTutorialShown);
    EXPECT_EQ(Funnels(), (std::vector<std::string>{"Tutorial_Streak_Unlock_Start Lobby", "Tutorial_Streak_Unlock_Complete Streak_Popup"}));
    ASSERT_TRUE(CloseStreakInfo(*this));
    ASSERT_TRUE(eye.TapText(FeatureStandIns::CloseText));
    ASSERT_TRUE(RunUntil([&] { return Status() != NodeStatus::Running; }, 200));
    EXPECT_EQ(Status(), NodeStatus::Success);
}

} // namespace
} // namespace Client::Runtime::Testing
