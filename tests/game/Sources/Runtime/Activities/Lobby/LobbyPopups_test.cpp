#include <string>

#include <gtest/gtest.h>

#include "engine/App/Application.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The journey here has eight levels; its last one is not opened.

// Play at the last ordered level of a map that goes on shows the load-more popup; its
// "Restart", pressed where it is drawn, quits the application.
TEST_F(EndToEndTest, PlayAtTheEndOfTheLevelsShowsLoadMoreAndRestartQuits) {
    App<PlayerProfile>()->SetCurrentLevel(JourneyLevels - 1);
    EnterLobby();
    PressPlay();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(eye.Shows("Load more chapters to play on"));
    ExpectScreenIsUsable();
    EXPECT_EQ(LoadedActivities(), std::vector<std::string>{"Lobby"}) << "no level opens";
    ASSERT_TRUE(eye.TapText("Restart"));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(log->Contains("Unable to open Android settings."));
    EXPECT_TRUE(Game().App().IsQuitRequested());
}

// At the last chapter's last level with several chapters, Play says new levels are coming;
// "OK" closes the popup and the lobby is usable again.
TEST_F(EndToEndTest, PlayAtTheLastChaptersEndSaysNewLevelsAreComing) {
    *App<ChaptersConfiguration>() = *ChaptersConfiguration::Parse(
        R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":3,"AssetBundleKey":"forest_island_30"},)"
        R"("2":{"LevelFrom":4,"LevelTo":7,"AssetBundleKey":"chapter_farmyard"}}})");
    Game().Settings().SetInt("bundle_chapter_farmyard", 1);
    App<PlayerProfile>()->SetCurrentLevel(JourneyLevels - 1);
    EnterLobby();
    PressPlay();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(eye.Shows("New levels coming soon!"));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("OK"));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(eye.Shows("New levels coming soon!"));
    EXPECT_TRUE(eye.Shows("Play"));
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
