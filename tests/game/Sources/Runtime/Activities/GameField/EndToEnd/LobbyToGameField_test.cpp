#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

std::filesystem::path Golden(const char* name) { return std::filesystem::path(__FILE__).parent_path() / name; }

// Play in the lobby: the dispatcher loads the game field next to the lobby, the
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

// A finger dragged across the lobby's map through the real input path is a swipe: a short
// drag is none, a long one to the left is Left, and one that starts on the Play button none.
TEST_F(EndToEndTest, AFingerDraggedAcrossTheMapIsASwipe) {
    EnterLobby();
    Engine::Ref<SwipeDetection> detection;
    ASSERT_TRUE(RunUntil([&] {
        detection = Scenes().FindObjectOfType<SwipeDetection>(true);
        return detection && detection->GetGameObject().ActiveSelf();
    })) << "swiping never came on";
    std::vector<SwipeDirection> written;
    Engine::Connection changed = detection->m_swipeDirection->Changed.Connect([&] { written.push_back(detection->m_swipeDirection->Value()); });
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const auto drag = [&](Engine::Vector2 from, Engine::Vector2 to) {
        input->MovePointer(from);
        Frame();
        input->PressPointer(from);
        Frame();
        input->MovePointer(to);
        Frame();
        input->ReleasePointer(to);
        Frame();
        Frame();
    };
    drag({width * 0.5f, height * 0.5f}, {width * 0.5f - 5.0f, height * 0.5f});
    EXPECT_TRUE(written.empty()) << "5 pixels is no swipe";
    drag({width * 0.7f, height * 0.5f}, {width * 0.3f, height * 0.5f});
    EXPECT_EQ(written, std::vector<SwipeDirection>{SwipeDirection::Left});
    written.clear();
    drag({width * 0.5f, height * 0.16f}, {width * 0.9f, height * 0.16f});
    EXPECT_TRUE(written.empty()) << "a press on the Play button, in the bottom quarter";
}

} // namespace
} // namespace Client::Runtime::Testing
