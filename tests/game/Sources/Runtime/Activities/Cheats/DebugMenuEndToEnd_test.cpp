#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Rect.h"
#include "engine/Render/DrawList.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"
#include "packages/debugmenu/Core/Presenters/DebugMethodPresenter.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/TabSelectorPresenter.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/MenuItems.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

namespace DM = Velostra::DebugMenu;
using Client::Cheats::Testing::HasPage;
using Client::Cheats::Testing::MenuItems;

// The game's activities with the debug switch as the start-up download leaves it: on, the
// debug-menu scene is loaded before the dispatcher is made, as the start-up does.
struct CheatsEndToEnd : EndToEndTest {
    void SwitchOn() {
        App<EnableDebugMenuState>()->EnableDebugMenu();
        Scenes().LoadSceneAsync(BootstrapScenes::DebugMenu, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::DebugMenu); }, 20));
    }
    std::shared_ptr<DM::MainDebugMenu> Menu() { return App<DM::MainDebugMenu>(); }
    Engine::Ref<DM::MainDebugMenuViewer> Window() {
        Engine::DiContainer* scope = Scenes().GetSceneByName(BootstrapScenes::DebugMenu).Container();
        return scope ? Engine::Ref<DM::MainDebugMenuViewer>(scope->Resolve<DM::MainDebugMenuViewer>().get())
                     : Engine::Ref<DM::MainDebugMenuViewer>();
    }
    // The caption of the tab the menu shows.
    std::string SelectedTab() {
        const Engine::TextDropdown& dropdown = *Window()->m_tabSelectorViewer->m_dropdown;
        return dropdown.Options().at(static_cast<std::size_t>(dropdown.Value())).text;
    }
    // The shown action row of that name.
    Engine::Ref<DM::DebugMethodPresenter> ActionRow(const std::string& name) {
        for (const auto& row : Window()->GetComponentsInChildren<DM::DebugMethodPresenter>())
            if (row->IsShown() && row->Target() && row->Target()->Name() == name) return row;
        return {};
    }
    // Every open-menu button of the open scenes, active or not.
    std::vector<Engine::Ref<OpenDebugMenu>> Buttons() {
        std::vector<Engine::Ref<OpenDebugMenu>> found;
        for (int i = 0; i < Scenes().SceneCount(); ++i)
            for (const auto& root : Scenes().GetSceneAt(i).GetRootGameObjects())
                for (const auto& button : root->GetComponentsInChildren<OpenDebugMenu>(true)) found.push_back(button);
        return found;
    }
    // The text the lobby header's coins counter draws; empty when it draws none.
    std::string DrawnCoins() {
        for (const auto& root : Scenes().GetSceneByName("Lobby").GetRootGameObjects())
            if (const auto view = root->GetComponentInChildren<SoftCurrencyView>(true))
                for (const Engine::DrawCommand* command : eye.DrawnBy(view->m_coinsAmount->GetGameObject()))
                    if (command->kind == Engine::DrawCommand::Kind::Text) return command->text;
        return {};
    }
    // The screen with the menu open: nothing drawn by two cameras, every control of the window
    // takes a press where it is drawn, and every row the window shows has its name drawn. (The
    // window is a movable panel over part of the screen: the controls of the screen below it
    // are covered while it is open, as they should be.)
    void ExpectMenuIsUsable() {
        EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
        const Engine::Ref<DM::MainDebugMenuViewer> window = Window();
        ASSERT_TRUE(window);
        int controls = 0;
        for (const auto& control : window->GetComponentsInChildren<Engine::Selectable>()) {
            if (!control->IsActiveAndEnabled() || !control->IsInteractable() || eye.DrawnBy(control->GetGameObject()).empty())
                continue;
            Engine::Vector2 at;
            EXPECT_TRUE(eye.FindObjectControl(control->GetGameObject(), at));
            ++controls;
        }
        EXPECT_GT(controls, 0);
        for (const auto& label : window->GetComponentsInChildren<Engine::TextLabel>()) {
            if (label->Name() == "Name" && !label->GetText().empty()) {
                EXPECT_FALSE(eye.DrawnBy(label->GetGameObject()).empty()) << "'" << label->GetText() << "' is shown but not drawn";
            }
        }
    }
    // The open-menu button drawn apart from every other control drawn on the screen.
    void ExpectButtonOverlapsNoControl() {
        const Engine::GameObject* button = nullptr;
        for (const auto& opener : Buttons())
            if (opener->GetGameObject().ActiveInHierarchy()) button = &opener->GetGameObject();
        ASSERT_NE(button, nullptr);
        const std::optional<Engine::Rect> mine = eye.DrawnArea(*button);
        ASSERT_TRUE(mine);
        for (int i = 0; i < Scenes().SceneCount(); ++i)
            for (const auto& root : Scenes().GetSceneAt(i).GetRootGameObjects())
                for (const auto& control : root->GetComponentsInChildren<Engine::Selectable>()) {
                    const Engine::GameObject& other = control->GetGameObject();
                    if (&other == button || other.GetTransform().IsChildOf(button->GetTransform()) ||
                        button->GetTransform().IsChildOf(other.GetTransform()))
                        continue;
                    const std::optional<Engine::Rect> theirs = eye.DrawnArea(other);
                    if (theirs) {
                        EXPECT_FALSE(mine->Overlaps(*theirs)) << "the button overlaps '" << other.Name() << "'";
                    }
                }
    }
    bool NoErrorLogged(const std::string& part) {
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error && entry.message.find(part) != std::string::npos) return false;
        return true;
    }
    // Back to the lobby from the game field, as the dispatcher's handshake goes.
    void BackToLobby() {
        Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
        ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && App<NextActivityIsReadyState>()->Value(); }));
        Dispatcher<IUnloadActivityCommand>()->Execute("GameField");
        ASSERT_TRUE(RunUntil([&] { return LoadedActivities() == std::vector<std::string>{"Lobby"} && !Loaded("DebugInfo"); }));
    }
};

// Switched off: no debug-menu scene, no open-menu button drawn in the lobby or in a level,
// "GameField" is "Activity_Main" alone, no frame-rate counter or built-in pages; the general
// pages are in the registry all the same.
TEST_F(CheatsEndToEnd, SwitchedOffNothingOfTheDebugToolsShowsButTheGeneralPagesAreBound) {
    EnterLobby();
    EXPECT_FALSE(Loaded(BootstrapScenes::DebugMenu));
    EXPECT_FALSE(eye.Shows(OpenDebugMenu::Text));
    ASSERT_FALSE(Buttons().empty()) << "the header has its button, deactivated";
    for (const auto& button : Buttons()) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scenes().FindObjectOfType<Velostra::DebugMenu::FpsCounterModel>(true));
    EXPECT_FALSE(HasPage(*Menu(), "Velostra.DebugMenu.FpsDebugClass"));
    EXPECT_FALSE(HasPage(*Menu(), "Velostra.DebugMenu.VersionDebugClass"));
    EXPECT_TRUE(HasPage(*Menu(), "Client.Diagnostic.HapticDebugClass"));

    PlayFromLobby();
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(Loaded("DebugInfo"));
    EXPECT_FALSE(eye.Shows(OpenDebugMenu::Text));
    for (const auto& button : Buttons()) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

// Switched on, the lobby's button opens the menu where it is drawn; the screen is usable with
// the menu open; ECONOMY's "Add 100 coins" pressed where drawn and the menu closed, the
// header draws 100 coins more. The frame-rate counter sits on a child of "FPS", which
// outlives the lobby.
TEST_F(CheatsEndToEnd, SwitchedOnTheLobbysButtonOpensTheMenuWhoseEconomyAddsCoinsToTheHeader) {
    SwitchOn();
    EnterLobby();
    const int coins = App<PlayerProfile>()->SoftCurrency();
    ASSERT_EQ(DrawnCoins(), std::to_string(coins));
    ASSERT_TRUE(eye.Shows(OpenDebugMenu::Text));
    ExpectScreenIsUsable(); // the button takes presses where drawn, and covers no other control
    ExpectButtonOverlapsNoControl();
    ASSERT_TRUE(eye.TapText(OpenDebugMenu::Text));
    EXPECT_TRUE(Menu()->IsActive());
    RunUntil([] { return false; }, 10);
    ASSERT_TRUE(eye.Shows(SelectedTab())) << "the menu's tab caption is drawn";
    ExpectMenuIsUsable();

    if (SelectedTab() != "ECONOMY") {
        ASSERT_TRUE(eye.TapText(SelectedTab()));
        ASSERT_TRUE(eye.TapText("ECONOMY"));
        eye.Wait();
    }
    ASSERT_EQ(SelectedTab(), "ECONOMY");
    ASSERT_TRUE(eye.TapText("Coins")) << "the group's header opens it";
    eye.Wait();
    const auto add = ActionRow("Add 100 coins");
    ASSERT_TRUE(add);
    ExpectMenuIsUsable();
    ASSERT_TRUE(eye.TapObject(add->m_executeButton->GetGameObject()));
    ASSERT_TRUE(eye.TapText("X"));
    EXPECT_FALSE(Menu()->IsActive());
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(App<PlayerProfile>()->SoftCurrency(), coins + 100);
    EXPECT_EQ(DrawnCoins(), std::to_string(coins + 100)) << "the header's counter follows at once";

    const auto counter = Scenes().FindObjectOfType<Velostra::DebugMenu::FpsCounterModel>(true);
    ASSERT_TRUE(counter);
    const Engine::Transform* parent = counter->GetGameObject().GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGameObject().Name(), "FPS");
    EXPECT_TRUE(parent->GetGameObject().SurvivesSceneUnload());
    EXPECT_TRUE(HasPage(*Menu(), "Velostra.DebugMenu.FpsDebugClass"));
    EXPECT_TRUE(HasPage(*Menu(), "Velostra.DebugMenu.VersionDebugClass"));
}

// Switched on, a level loads "DebugInfo" in the context of "Activity_Main" (the level's
// bindings resolve there, no "not loaded" error), its button is drawn and the level's pages
// join the menu; a reload of the level leaves the menu as it was (one set of pages, none
// registered twice); back in the lobby the level's pages are gone, their tabs stay.
TEST_F(CheatsEndToEnd, SwitchedOnDebugInfoJoinsTheLevelInItsContextAndAReloadLeavesOneSet) {
    SwitchOn();
    EnterLobby();
    PlayFromLobby();
    ASSERT_TRUE(RunUntil([&] { return Loaded("DebugInfo"); }, 100));
    EXPECT_TRUE(NoErrorLogged("which is not loaded"));
    Engine::DiContainer* debugInfo = Scenes().GetSceneByName("DebugInfo").Container();
    ASSERT_NE(debugInfo, nullptr);
    EXPECT_TRUE(debugInfo->TryResolve<CalculateGameBoardSize>()) << "the level's bindings resolve in DebugInfo";
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(eye.Shows(OpenDebugMenu::Text)) << "the level's button";
    ExpectScreenIsUsable();
    ExpectButtonOverlapsNoControl();
    for (const char* page : {"Client.Cheats.LevelDebugClass", "Client.Cheats.ConfigDebugClass",
                             "Client.Cheats.InvisibleHandDebug", "Client.Cheats.LevelDebugInfo"})
        EXPECT_TRUE(HasPage(*Menu(), page)) << page << " joins with the level";

    const std::size_t items = MenuItems(*Menu()).size();
    Dispatcher<IReloadCurrentActivityCommand>()->Execute();
    ASSERT_TRUE(RunUntil([&] { return !Loaded("DebugInfo"); }, 100));
    ASSERT_TRUE(RunUntil([&] { return Loaded("DebugInfo") && App<NextActivityIsReadyState>()->Value(); }, 600));
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(MenuItems(*Menu()).size(), items);
    EXPECT_TRUE(NoErrorLogged("already added"));
    EXPECT_TRUE(NoErrorLogged("which is not loaded"));

    BackToLobby();
    for (const char* page : {"Client.Cheats.LevelDebugClass", "Client.Cheats.ConfigDebugClass",
                             "Client.Cheats.InvisibleHandDebug", "Client.Cheats.LevelDebugInfo"})
        EXPECT_FALSE(HasPage(*Menu(), page)) << page << " leaves with the level";
    std::vector<std::string> tabs;
    for (const auto& tab : Menu()->Tabs()) tabs.push_back(tab->Name());
    for (const char* tab : {"LEVEL", "CONFIG", "INVISIBLEHAND", "DEBUG INFO"})
        EXPECT_NE(std::find(tabs.begin(), tabs.end(), tab), tabs.end()) << tab << ": emptied tabs stay";
    EXPECT_TRUE(HasPage(*Menu(), "Client.Diagnostic.HapticDebugClass")) << "the general pages stay";
    EXPECT_TRUE(HasPage(*Menu(), "Client.Cheats.EconomyDebugClass"));
}

} // namespace
} // namespace Client::Runtime::Testing
