/*
 * Plays the win action as a player would, through what is drawn: the open-menu button, the tab
 * dropdown, the row's button and finally the popup. The debug menu is enabled and its scene loaded
 * before the lobby is entered, since the level's own debug scene has to register the pages here.
 * Waiting for loads and popups goes through RunUntil; taps go through eye, which finds its targets
 * on the screen.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/TextDropdown.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/Level/LevelPagesRun.h"

namespace Client::Cheats::Testing {
namespace {

using namespace Client::Runtime;

// Switched on, as the start-up leaves it: the level's debug scene registers the level's pages.
// The player opens the menu with the level's button, picks the tab LEVEL from the tab dropdown
// and presses "PassLevel"'s button, each where it is drawn: the level-won popup is drawn.
TEST_F(LevelPagesRun, PassLevelPressedInTheOpenMenuShowsTheLevelWonPopup) {
    App<EnableDebugMenuState>()->EnableDebugMenu();
    Scenes().LoadSceneAsync(BootstrapScenes::DebugMenu, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::DebugMenu); }, 20));
    // The steps of PlayLevel without RegisterLevelPages: registering by hand would hide a debug
    // scene that fails to do it.
    WriteJourneyStartingWith(JourneyLevel(1));
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    EnterLobby();
    PlayFromLobby();
    FindLevel();
    // The scene being loaded is not enough; the action must also be in the menu before it is
    // opened.
    ASSERT_TRUE(RunUntil([&] { return Loaded("DebugInfo") && Find("LEVEL", "PassLevel"); }, 100)) << "the level's pages never joined";
    // The condition is never true, so this simply lets the level run for the whole span, and the
    // result is ignored on purpose.
    RunUntil([] { return false; }, 30);

    ASSERT_TRUE(eye.TapText(OpenDebugMenu::Text)) << "the level's open-menu button";
    ASSERT_TRUE(Menu()->IsActive());
    eye.Wait();
    const Engine::Ref<DM::MainDebugMenuViewer> window = Scenes().FindObjectOfType<DM::MainDebugMenuViewer>();
    ASSERT_TRUE(window && window->m_tabSelectorViewer && window->m_tabSelectorViewer->m_dropdown);
    const Engine::TextDropdown& dropdown = *window->m_tabSelectorViewer->m_dropdown;
    // Evaluated afresh at each call, so it follows the dropdown after a tap. An index outside the
    // options throws instead of reading past them.
    const auto selected = [&] { return dropdown.Options().at(static_cast<std::size_t>(dropdown.Value())).text; };
    // The closed dropdown shows its current option, so tapping that text opens the list. When
    // LEVEL is already chosen there is nothing to pick.
    if (selected() != "LEVEL") {
        ASSERT_TRUE(eye.TapText(selected()));
        ASSERT_TRUE(eye.TapText("LEVEL"));
        eye.Wait();
    }
    ASSERT_EQ(selected(), "LEVEL");
    ASSERT_TRUE(eye.Shows("PassLevel"));

    // The row is looked up by its target's name because the button to tap belongs to the row, not
    // to the label's text.
    Engine::Ref<DM::DebugMethodPresenter> row;
    for (const auto& presenter : window->GetComponentsInChildren<DM::DebugMethodPresenter>())
        if (presenter->IsShown() && presenter->Target() && presenter->Target()->Name() == "PassLevel") row = presenter;
    ASSERT_TRUE(row && row->m_executeButton);
    ASSERT_TRUE(eye.TapObject(row->m_executeButton->GetGameObject()));

    EXPECT_FALSE(Menu()->IsActive());
    const LevelWonPopup& popup = root->Parts.WonPopup;
    // Being active is not enough: the popup counts as ready once its continue button accepts
    // input.
    ASSERT_TRUE(RunUntil([&] { return popup.View->GetGameObject().ActiveInHierarchy() && popup.ContinueButton->IsInteractable(); }))
        << "the level-won popup never offered continue";
    Frame();
    EXPECT_FALSE(eye.Shows("PassLevel")) << "the menu is still drawn";
    EXPECT_TRUE(eye.Shows("Continue"));
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Cheats::Testing
