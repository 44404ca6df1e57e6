/*
 * Checks when the debug menu button is visible and that a click opens the menu. The fixture binds
 * the menu to the application context and registers two scene builders; a test binds the switch
 * first if it wants one, then loads a scene holding an opener. Clicks are raised through the
 * button's event and counted as Show calls recorded by the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/debugmenu/RecordingViewers.h"

namespace Client::Runtime {
namespace {

namespace DM = Velostra::DebugMenu;

// The application context with the menu (over a recording window) and, when asked, the debug
// switch; the scene "Hud" holds an open-menu button, made as the screens make it, and "Kept"
// an OpenDebugMenu on a button of the test's that outlives the scene.
struct OpenDebugMenuTest : Engine::Testing::EngineTest {
    std::shared_ptr<DM::Testing::RecordingMainViewer> window = std::make_shared<DM::Testing::RecordingMainViewer>();
    std::shared_ptr<DM::MainDebugMenu> menu = std::make_shared<DM::MainDebugMenu>(window);
    Engine::Scene projectContext = runtime.Scenes().CreateScene("ProjectContext");
    Engine::Ref<EnableDebugMenuState> debugSwitch;
    Engine::Ref<Engine::Button> keptButton;

    // The kept button is created while ProjectContext is the active scene, so unloading Kept
    // leaves it alive. The builders run at each load, which gives the Kept scene a new opener on
    // the same button.
    OpenDebugMenuTest() {
        runtime.Scenes().SetActiveScene(projectContext);
        runtime.ApplicationContext().BindInstance<DM::MainDebugMenu>(menu);
        Engine::GameObject& kept = Engine::GameObject::Create<Engine::RectTransform>("KeptButton");
        keptButton = Engine::Ref<Engine::Button>(&kept.AddComponent<Engine::Button>());

        Engine::SceneRegistry& table = runtime.Scenes().Registry();
        table.Register("Hud", [](Engine::SceneBuildContext& context) {
            Engine::GameObject& hud = context.CreateGameObject<Engine::RectTransform>("Hud");
            OpenDebugMenu::Add(hud.GetTransform(), {0, 1}, {130, -410});
        });
        table.Register("Kept", [this](Engine::SceneBuildContext& context) {
            context.CreateGameObject("Opener").AddComponent<OpenDebugMenu>().m_button = keptButton;
        });
    }

    // The tests call this before Load, so that the binding exists when the scene's opener is set
    // up.
    void BindSwitch(bool on) {
        Engine::GameObject& holder = Engine::GameObject::Create("DebugSwitch");
        debugSwitch = Engine::Ref<EnableDebugMenuState>(&holder.AddComponent<EnableDebugMenuState>());
        if (on) debugSwitch->EnableDebugMenu();
        runtime.ApplicationContext().Bind<EnableDebugMenuState>().FromInstance(debugSwitch).AsSingle();
    }
    void Load(const char* scene) {
        runtime.Scenes().LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
        // Loading takes frames to finish, so this steps until it is done, five frames at most; a
        // load that hangs then fails the assertion instead of looping forever.
        for (int frame = 0; frame < 5 && !runtime.Scenes().GetSceneByName(scene).IsLoaded(); ++frame) driver.Step();
        ASSERT_TRUE(runtime.Scenes().GetSceneByName(scene).IsLoaded());
    }
    void Unload(const char* scene) {
        runtime.Scenes().UnloadSceneAsync(scene);
        for (int frame = 0; frame < 5 && runtime.Scenes().GetSceneByName(scene).IsValid(); ++frame) driver.Step();
    }
    Engine::GameObject* HudButton() {
        // Passing true includes inactive objects; with the switch off the button is hidden and
        // would otherwise not be found.
        for (const auto& root : runtime.Scenes().GetSceneByName("Hud").GetRootGameObjects())
            for (const auto& opener : root->GetComponentsInChildren<OpenDebugMenu>(true)) return &opener->GetGameObject();
        return nullptr;
    }
    long Shows() const { return std::count(window->calls.begin(), window->calls.end(), "Show"); }
};

struct SwitchRow {
    const char* name;
    bool bound;
    bool on;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const SwitchRow& row, std::ostream* out) { *out << row.name; }

struct OpenDebugMenuSwitch : OpenDebugMenuTest, ::testing::WithParamInterface<SwitchRow> {};

TEST_P(OpenDebugMenuSwitch, TheButtonIsShownOnlyWithTheSwitchOnAndThenOpensTheMenuOnEveryClick) {
    if (GetParam().bound) BindSwitch(GetParam().on);
    Load("Hud");
    Engine::GameObject* button = HudButton();
    ASSERT_NE(button, nullptr);
    // A switch that is not bound counts as off, so the NoSwitchBound row expects a hidden button
    // too.
    EXPECT_EQ(button->ActiveSelf(), GetParam().on);
    if (!GetParam().on) return;

    auto click = button->GetComponent<Engine::Button>();
    click->onClick.Invoke();
    EXPECT_TRUE(menu->IsActive());
    // Closing the menu in between makes the second click open it anew, so the recorded Show calls
    // reach 2.
    menu->Deactivate();
    click->onClick.Invoke();
    EXPECT_EQ(Shows(), 2) << "each click opens the menu";
}

INSTANTIATE_TEST_SUITE_P(OpenDebugMenu, OpenDebugMenuSwitch,
                         ::testing::Values(SwitchRow{"NoSwitchBound", false, false}, SwitchRow{"Off", true, false},
                                           SwitchRow{"On", true, true}),
                         [](const ::testing::TestParamInfo<SwitchRow>& info) { return std::string(info.param.name); });

// Had the first opener stayed subscribed, the second load would find two listeners on the shared
// button. Shows is a running total over the loads, which is why it is compared with the load
// number and not with 1.
TEST_F(OpenDebugMenuTest, AButtonMadeAgainListensOnceAndStopsListeningWhenDestroyed) {
    BindSwitch(true);
    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(load);
        Load("Kept");
        EXPECT_EQ(keptButton->onClick.ListenerCount(), 1u);
        keptButton->onClick.Invoke();
        EXPECT_EQ(Shows(), load) << "one open per click";
        menu->Deactivate();
        Unload("Kept");
        EXPECT_EQ(keptButton->onClick.ListenerCount(), 0u) << "the destroyed opener no longer listens";
    }
}

} // namespace
} // namespace Client::Runtime
