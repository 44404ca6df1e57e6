/*
 * Works the overlay's debug page by taps alone, from the level's menu button to the closed window,
 * then checks the texts drawn and the settings stored. LoadTheMenu comes first, since the other
 * helpers reach the window through the container of the menu's scene. Taps take effect over later
 * frames, so the test waits between steps before it reads or taps what they bring up.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/Toggle.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

namespace DM = Velostra::DebugMenu;

// The overlay's page as a developer uses it: in a level, the menu opened with the level's
// button, the tab DEBUG INFO chosen, its toggles pressed where they are drawn.
struct LevelDebugInfoMenuTest : DebugInfoRunTest {
    void LoadTheMenu() {
        App<Runtime::EnableDebugMenuState>()->EnableDebugMenu();
        // Additive loading keeps the other scenes in place. The scene isn't ready when the call
        // returns, hence the wait until it counts as loaded.
        Scenes().LoadSceneAsync(Runtime::BootstrapScenes::DebugMenu, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded(Runtime::BootstrapScenes::DebugMenu); }, 20));
    }
    // Gives an empty ref while the menu's scene has no container. SelectedTab and TapToggle
    // dereference the result, so they need the scene loaded.
    Engine::Ref<DM::MainDebugMenuViewer> Window() {
        Engine::DiContainer* scope = Scenes().GetSceneByName(Runtime::BootstrapScenes::DebugMenu).Container();
        return scope ? Engine::Ref<DM::MainDebugMenuViewer>(scope->Resolve<DM::MainDebugMenuViewer>().get())
                     : Engine::Ref<DM::MainDebugMenuViewer>();
    }
    std::string SelectedTab() {
        const Engine::TextDropdown& dropdown = *Window()->m_tabSelectorViewer->m_dropdown;
        return dropdown.Options().at(static_cast<std::size_t>(dropdown.Value())).text;
    }
    // The toggle of the shown value row `name`, tapped where it is drawn.
    ::testing::AssertionResult TapToggle(const std::string& name) {
        // Rows that are hidden, have no target or have no toggle are passed over, and the first
        // match is tapped. The failure carries the row's name, so the ASSERT_TRUE around the call
        // tells which toggle was missing.
        for (const auto& row : Window()->GetComponentsInChildren<DM::DebugValuePresenter>())
            if (row->IsShown() && row->Target() && row->Target()->Name() == name && row->m_toggle)
                return eye.TapObject(row->m_toggle->GetGameObject());
        return ::testing::AssertionFailure() << "no shown row '" << name << "'";
    }
};

TEST_F(LevelDebugInfoMenuTest, TheMenusToggleShowsTheOverlaysTexts) {
    LoadTheMenu();
    PlayWithDebugInfo(LevelWithAStack());
    eye.Wait();
    EXPECT_TRUE(eye.DrawnBy("StackChips").empty());
    EXPECT_TRUE(eye.DrawnBy("LevelInfo").empty());

    ASSERT_TRUE(eye.TapText(Runtime::OpenDebugMenu::Text));
    // The condition is never true, so this simply runs the game for the whole span while the menu
    // opens.
    RunUntil([] { return false; }, 10);
    // The closed dropdown shows the chosen tab's name, so tapping that text opens the list and the
    // second tap picks the tab. If DEBUG INFO is already chosen, neither tap is needed.
    if (SelectedTab() != DebugInfoTab) {
        ASSERT_TRUE(eye.TapText(SelectedTab()));
        ASSERT_TRUE(eye.TapText(DebugInfoTab));
        eye.Wait();
    }
    ASSERT_EQ(SelectedTab(), DebugInfoTab);
    ASSERT_TRUE(eye.TapText("Invisible hand")) << "the group's header opens it";
    eye.Wait();
    ASSERT_TRUE(TapToggle("Toggle all"));
    // "Toggle all" doesn't cover the level info, so that has its own tap.
    ASSERT_TRUE(TapToggle("Show level info"));
    ASSERT_TRUE(eye.TapText("X"));
    RunUntil([] { return false; }, 10);

    EXPECT_TRUE(eye.Shows("BRC:"));
    EXPECT_TRUE(eye.ShowsAt("StackChips", "c 1\nb 3\na 2"));
    EXPECT_FALSE(eye.DrawnBy("TileFitness").empty());
    EXPECT_TRUE(eye.ShowsAt("LevelInfo", "Id: e2e_1, IH: easy, hard: False"));
    EXPECT_TRUE(eye.ShowsAt("MovesInfo", "Moves info:\n"));
    // The default of -1 keeps a key that was never written apart from a stored 0.
    EXPECT_EQ(Settings().GetInt("ShowStacksInfo", -1), 1);
    EXPECT_EQ(Settings().GetInt("ShowLevelInfo", -1), 1);
    ExpectLevelIsUsable();
}

} // namespace
} // namespace Client::Cheats::Testing
