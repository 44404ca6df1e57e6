/*
 * Boots the game once for each form of the server's debug setting (missing, off and on) and
 * expects missing to act like off. Each run shapes the init answer, starts the server, boots a
 * world against it and checks the lobby. It then goes on to the game field through the
 * dispatcher's commands and checks the level, asking the same menu object again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/MenuItems.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Client::Runtime::Testing {
namespace {

using Client::Cheats::Testing::HasPage;

struct SwitchCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold only
    // characters GoogleTest accepts there.
    const char* name;
    std::optional<bool> debug; // none: the init answer's settings hold no "debug"
};
// GoogleTest finds this through the argument's namespace; without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.name; }

// The active flags of every open-menu button of the open scenes.
std::vector<bool> ButtonsShown(Engine::SceneManager& scenes) {
    std::vector<bool> shown;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.GetSceneAt(i).GetRootGameObjects())
            for (const auto& button : root->GetComponentsInChildren<OpenDebugMenu>(true))
                shown.push_back(button->GetGameObject().ActiveSelf());
    // With no button in the open scenes the result is empty, which differs from a single false.
    return shown;
}

class DebugSwitchBoot : public ::testing::TestWithParam<SwitchCase> {};

// A real start-up against the fake game server: the init answer's "debug" decides the
// debug-menu scene, the game field's scenes, the open-menu buttons of the lobby and the level,
// the "FPS" object and the two built-in pages; the ten general pages are there in every case.
TEST_P(DebugSwitchBoot, TheInitAnswerDecidesEveryReaderOfTheSwitch) {
    const bool on = GetParam().debug.value_or(false);
    nlohmann::ordered_json answer = Fakes::FakeGameServer::DefaultInitAnswer();
    // The default answer may change on its own, so the key is either written or erased explicitly;
    // erasing an absent key does no harm.
    if (GetParam().debug)
        answer["settings"]["debug"] = {{"enabled", *GetParam().debug}};
    else
        answer["settings"].erase("debug");
    // The server is declared before the world, so it is destroyed after it and stays up for as
    // long as the world may call it.
    Fakes::FakeGameServer server;
    server.SetInitAnswer(answer);
    server.Start();
    BootWorld world(server.BaseUrl());
    world.device.reachability = Engine::NetworkReachability::LocalNetwork;
    world.SeedProfile(3, 2);
    world.Boot();
    ASSERT_TRUE(world.Until([&] { return world.Ready() && !world.IsOpen(BootstrapScenes::Bootstrap); })) << world.Story();
    ASSERT_EQ(world.Activity(), "Lobby");

    EXPECT_EQ(world.IsOpen(BootstrapScenes::DebugMenu), on);
    auto menu = world.App<Velostra::DebugMenu::MainDebugMenu>();
    for (const char* page : {"AdsDebugClass", "EconomyDebugClass", "LeaderboardDebugClass", "StreakDebugClass",
                             "WeeklyQuestsDebugClass", "RaceDebugClass", "DailyChallengeDebugClass", "WinnersWheelDebugClass",
                             "RateUsDebugClass", "ChapterDebugClass"})
        EXPECT_TRUE(HasPage(*menu, std::string("Client.Cheats.") + page)) << page;
    EXPECT_EQ(HasPage(*menu, "Velostra.DebugMenu.FpsDebugClass"), on);
    EXPECT_EQ(HasPage(*menu, "Velostra.DebugMenu.VersionDebugClass"), on);
    EXPECT_EQ(static_cast<bool>(world.runtime->Scenes().FindObjectOfType<Velostra::DebugMenu::FpsCounterModel>(true)), on);
    // The braces make a list of one element, so this checks the count too: switched off, the
    // expected value is one inactive button, not none.
    EXPECT_EQ(ButtonsShown(world.runtime->Scenes()), std::vector<bool>{on}) << "the lobby header's button";

    auto dispatcher = world.runtime->Scenes().GetSceneByName(ActivityScenes::DispatcherScene).Container();
    ASSERT_NE(dispatcher, nullptr);
    // The next activity is loaded and ready before the previous one is unloaded.
    dispatcher->Resolve<ILoadNextActivityCommand>()->Execute("GameField");
    ASSERT_TRUE(world.Until([&] { return world.Activity() == "GameField" && world.Ready() && world.IsOpen("Activity_Main"); }))
        << world.Story();
    dispatcher->Resolve<IUnloadActivityCommand>()->Execute("Lobby");
    // Switched on, the wait also covers DebugInfo. Switched off there is nothing to wait for, so
    // only the lobby's closing counts.
    ASSERT_TRUE(world.Until([&] { return !world.IsOpen("Lobby") && (!on || world.IsOpen("DebugInfo")); })) << world.Story();
    // The condition is never true, so the full 300 ms pass; a DebugInfo scene loaded by mistake
    // gets time to appear before its absence is checked.
    world.Until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(world.IsOpen("DebugInfo"), on);
    // Holds only once the lobby is closed, as its header button would otherwise be a second
    // element.
    EXPECT_EQ(ButtonsShown(world.runtime->Scenes()), std::vector<bool>{on}) << "the level's button";
    EXPECT_EQ(HasPage(*menu, "Client.Cheats.LevelDebugClass"), on) << "the level's pages come with DebugInfo";
}

// The lambda replaces the numeric suffix, giving names such as
// Cheats/DebugSwitchBoot.TheInitAnswerDecidesEveryReaderOfTheSwitch/On.
INSTANTIATE_TEST_SUITE_P(Cheats, DebugSwitchBoot,
                         ::testing::Values(SwitchCase{"NoDebugSetting", std::nullopt}, SwitchCase{"Off", false},
                                           SwitchCase{"On", true}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Client::Runtime::Testing
