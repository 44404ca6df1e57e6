#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"

namespace Client::Runtime::Testing {
namespace {

// The journey from the lobby into the real game-field scene, played by scripted
// drops through the scene's own input handler; the level file, the profile and the analytics
// are the application's own.
struct JourneyTest : GameFieldRunTest {
    // What the run did: the activity scenes loaded and unloaded and the warnings logged.
    std::string Story() {
        std::string story = "\nscenes:";
        for (const std::string& entry : TakeTrace()) story.append(" ").append(entry);
        for (const auto& entry : log->Entries())
            if (entry.level <= Engine::LogLevel::Warning) story.append("\n").append(entry.message);
        return story;
    }

    // Drops as drawn until the level is won or lost.
    void PlayToTheEnd() { DropToTheEnd(); }
};

// Play in the lobby, the start-up's Screen_Shown ("Game_Screen", source "Lobby") and Game_Start
// New, turns by scripted drops, the last target met: Game_End Win, the win sequence and the
// level-won popup (Screen_Shown "Win_Screen"); the platform analytics match the golden list.
TEST_F(JourneyTest, AJourneyLevelFromPlayInTheLobbyToItsWin) {
    EnterLobby();
    App<PlayerProfile>()->SetCurrentLevel(2);
    analytics.Take();
    PlayFromLobby();
    FindLevel();
    EXPECT_FALSE(App<Analytics::GameStartAnalyticsDataState>()->Value()) << "the start-up consumed the pending Game_Start";
    EXPECT_EQ(App<GameFieldEnterSourceState>()->Value(), std::optional<std::string>("GameField"));
    PlayToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value()) << "score " << root->Play->States.Score->Value();
    const LevelWonPopup& popup = root->Parts.WonPopup;
    ASSERT_TRUE(popup.View);
    EXPECT_TRUE(RunUntil([&] { return popup.View->GetGameObject().ActiveInHierarchy(); })) << "the level-won popup never showed";
    ASSERT_TRUE(RunUntil([&] { return popup.ContinueButton->IsInteractable(); }));
    Frame();
    ExpectScreenIsUsable();
    EXPECT_TRUE(eye.ShowsAt("LevelText", "3"));
    EXPECT_TRUE(eye.Shows("Continue"));
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("journey_start_to_win.trace")));
    // A new player has no league yet: the league's warnings for that are expected.
    ExpectNoErrorLogged();
}


// Continue on the level-won popup pays the level out and, below RedirectToLobbyAfterLevel (5),
// reloads the game field with the next level, whose start-up sends no Screen_Shown and
// Game_Start New from "Win_Screen"; a win that reaches RedirectToLobbyAfterLevel returns to
// the lobby.
TEST_F(JourneyTest, ContinueReloadsTheNextLevelUntilTheRedirectLevelThenTheLobby) {
    EnterLobby();
    App<PlayerProfile>()->SetCurrentLevel(3);
    PlayFromLobby();
    FindLevel();
    PlayToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ASSERT_TRUE(RunUntil([&] { return root->Parts.WonPopup.View->GetGameObject().ActiveInHierarchy(); }));
    analytics.Take();
    TakeTrace();
    ContinueOnLevelWonPopup(4);
    // The same scene unloaded and loaded again (the new root may even sit where the old one was).
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        for (std::string& entry : TakeTrace()) seen.push_back(std::move(entry));
        return seen == std::vector<std::string>{"-Activity_Main", "+Activity_Main"};
    })) << "the game field was not reloaded" << Story();
    FindLevel();
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevel(), 4);
    EXPECT_FALSE(std::filesystem::exists(SavedLevelFile())) << "the won level's file is gone";
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("journey_next_level.trace")));

    PlayToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup(5);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value(); }))
        << "the redirect level did not return to the lobby";
    EXPECT_EQ(App<PlayerProfile>()->CurrentLevel(), 5);
    EXPECT_TRUE(RunUntil([&] { return LoadedActivities() == std::vector<std::string>{"Lobby"}; })) << "the game field was left loaded";
    ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); })) << "the lobby's entry never released navigation";
    for (int i = 0; i < 40; ++i) Frame(); // the interface's show effect
    EXPECT_TRUE(eye.Shows("Play")) << "the lobby is drawn again";
    EXPECT_TRUE(eye.Shows("Level 6")) << "the next level's number";
    const std::vector<std::string> shown = analytics.Named("Screen_Shown");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Screen_Shown game=Journey screen=Lobby {source=Level_Win}");
    // The chapter's hexidents up to the new progress (5 of 12 levels: 8 of 20) have appeared.
    Engine::Ref<ShowUpdatedHexidentsCommand> population = Scenes().FindObjectOfType<ShowUpdatedHexidentsCommand>();
    ASSERT_TRUE(population);
    ASSERT_TRUE(RunUntil([&] {
        int appeared = 0;
        for (const auto& hexident : population->Hexidents())
            if (hexident && hexident->GetGameObject().ActiveSelf()) ++appeared;
        return appeared == 8;
    })) << "the new progress's hexidents never appeared";
    ExpectScreenIsUsable();
    ExpectNoErrorLogged();
}

// The level's coins counter shows the balance the level started with; Continue on the
// level-won popup pays the level out and sets the counter to the new balance, which the next
// level's counter shows as drawn. (The reload follows at once, so the old counter's count is
// not seen: there is no loading overlay yet.)
TEST_F(JourneyTest, ContinueSetsTheCoinsCounterToTheNewBalance) {
    EnterLobby();
    App<PlayerProfile>()->SetCurrentLevel(3);
    App<PlayerProfile>()->SetSoftCurrency(500);
    PlayFromLobby();
    FindLevel();
    Frame();
    EXPECT_TRUE(eye.ShowsAt("CoinsAmount", "500")) << eye.TextsDrawn();
    PlayToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    Engine::Ref<SoftCurrencyCounterViewState> counter = root->Parts.CoinCounterState;
    ASSERT_TRUE(counter);
    TakeTrace();
    ContinueOnLevelWonPopup(4);
    const int after = App<PlayerProfile>()->SoftCurrency();
    ASSERT_GT(after, 500) << "the level paid out";
    EXPECT_TRUE(RunUntil([&] { return !counter || counter->Value() == after; }) && counter)
        << "the counter was not set to the new balance before the level was left";
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        for (std::string& entry : TakeTrace()) seen.push_back(std::move(entry));
        return seen == std::vector<std::string>{"-Activity_Main", "+Activity_Main"};
    })) << "the game field was not reloaded" << Story();
    FindLevel();
    Frame();
    EXPECT_TRUE(eye.ShowsAt("CoinsAmount", std::to_string(after))) << eye.TextsDrawn();
}

} // namespace
} // namespace Client::Runtime::Testing
