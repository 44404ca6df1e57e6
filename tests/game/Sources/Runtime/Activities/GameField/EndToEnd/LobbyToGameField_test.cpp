#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

std::filesystem::path Golden(const char* name) { return std::filesystem::path(__FILE__).parent_path() / name; }

// Play in the stand-in lobby: the dispatcher loads the game field next to the lobby, the
// field's start-up reports ready, and only then the lobby is unloaded; the start-up sends the
// pending Game_Start (New, or Continue when a journey level file is waiting) and clears it.
TEST_F(EndToEndTest, PlayInTheLobbySwitchesToTheGameField) {
    struct Case {
        const char* name;
        bool savedLevel;
        const char* golden;
    };
    const Case cases[] = {{"no level file", false, "lobby_play_new.trace"},
                          {"a level file waits", true, "lobby_play_continue.trace"}};
    EnterLobby();
    for (const Case& c : cases) {
        if (c.savedLevel) std::ofstream(SavedLevelFile()) << "{}";
        else std::filesystem::remove(SavedLevelFile());
        if (!Loaded("Lobby")) {
            Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
            ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && App<NextActivityIsReadyState>()->Value(); })) << c.name;
            Dispatcher<IUnloadActivityCommand>()->Execute("GameField");
            ASSERT_TRUE(RunUntil([&] { return LoadedActivities() == std::vector<std::string>{"Lobby"}; })) << c.name;
        }
        TakeTrace();
        analytics.Take();
        PlayFromLobby();
        const std::vector<std::string> scenesSeen = TakeTrace();
        const auto at = [&](const std::string& entry) { return std::find(scenesSeen.begin(), scenesSeen.end(), entry) - scenesSeen.begin(); };
        EXPECT_LT(at("+Activity_Main"), at("-Lobby")) << c.name << ": the field loads before the lobby goes";
        EXPECT_EQ(App<GameModeState>()->Value(), GameMode::Journey) << c.name;
        EXPECT_EQ(App<GameFieldEnterSourceState>()->Value(), std::optional<std::string>("GameField")) << c.name;
        EXPECT_EQ(App<Analytics::GameStartAnalyticsDataState>()->Value(), std::nullopt) << c.name << ": the start-up sent the record";
        EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden(c.golden))) << c.name;
    }
}

} // namespace
} // namespace Client::Runtime::Testing
