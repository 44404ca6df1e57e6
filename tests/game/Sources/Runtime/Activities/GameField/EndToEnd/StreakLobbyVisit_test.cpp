#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButton.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPopupScene.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"

namespace Client::Runtime::Testing {
namespace {

// The streak as a player lives it: a joined streak of milestones 3, 5 and 10 holding one win;
// a level won; back in the lobby the button, found by its drawn title and counter, counts from
// the wins it showed to the new ones and stores them; tapped where drawn it opens the popup,
// which closes at its drawn "Close".
struct StreakLobbyVisitTest : GameFieldRunTest {
    static constexpr const char* Counter = "Counter";

    Engine::Ref<StreakLobbyButtonBehaviorTree> Button() { return Scenes().FindObjectOfType<StreakLobbyButtonBehaviorTree>(true); }
    bool ButtonDrawn() { return Button() && Button()->m_content->ActiveInHierarchy() && eye.Shows(StreakLobbyButton::Text); }
};

TEST_F(StreakLobbyVisitTest, AWonLevelCountsUpOnTheButtonWhichOpensThePopup) {
    auto profile = App<PlayerProfile>();
    profile->NameChanged = true;
    profile->StreakTutorialShown = true;
    profile->WeeklyQuests()->Unlocked = true; // no weekly quests tutorial after the win
    // Streaks from level 5 on, the level played one the test's levels hold.
    App<GameConfigurationProvider>()->Editable()->StreakUnlockLevel = 5;
    profile->SetCurrentLevel(5);
    InstallRunningStreak(*profile, *App<StreaksConfigurationProvider>(), StreakEvent("visit", "Win streak", {3, 5, 10}), 1);
    profile->Streak()->Unlocked = true;
    profile->Streak()->SetPrevLobbyButtonProgress(1);

    EnterLobby();
    ASSERT_TRUE(RunUntil([&] { return ButtonDrawn() && eye.ShowsAt(Counter, "1"); }, 100)) << "the button never showed 1 win";
    ExpectScreenIsUsable();

    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup();
    // From the lobby's load: the counter as drawn, frame by frame, until it reads the new wins.
    std::vector<std::string> counted;
    const bool counts = RunUntil(
        [&] {
            for (const auto& text : eye.Texts())
                if (text.source == Counter && (counted.empty() || counted.back() != text.text)) counted.push_back(text.text);
            return Loaded("Lobby") && !Loaded("Activity_Main") && !counted.empty() && counted.back() == "2";
        },
        1200);
    ASSERT_EQ(profile->Streak()->Progress(), 2) << "the win was not counted";
    ASSERT_TRUE(counts) << "the counter never reached 2";
    EXPECT_EQ(counted, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(profile->Streak()->PrevLobbyButtonProgress(), 2);
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(ButtonDrawn());
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText(StreakLobbyButton::Text));
    ASSERT_TRUE(RunUntil([&] { return Loaded(StreakPopupScene::SceneName) && eye.Shows("Win") && eye.Shows("streak"); }, 300)) << "the popup never opened (its title is drawn in two lines)";
    Frame();
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(StreakPopupScene::SceneName); }, 300)) << "the popup never closed";
    Frame();
    EXPECT_TRUE(eye.ShowsAt(Counter, "2"));
}

} // namespace
} // namespace Client::Runtime::Testing
