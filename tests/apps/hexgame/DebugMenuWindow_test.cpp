#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Device/Device.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/TextDropdown.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuRegistryInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuScene.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/debugmenu/BuiltIn/BuiltInPagesInstallers.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "tests/apps/hexgame/DebugMenuWindowPage.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
namespace DM = Velostra::DebugMenu;

// The debug-menu scene as the start-up opens it, over the registry of the application context,
// in a real window.
struct DebugMenuWindow : Hexgame::Testing::WindowRun {
    DebugMenuWindow() : WindowRun(360, 640) {
        if (!ok) return;
        DebugMenuRegistryInstaller().InstallBindings(runtime.ApplicationContext());
        BehaviorTree::Engine::Assets::GameSceneTable table;
        DebugMenuScene::AddBuilder(table);
        table.RegisterInto(runtime.Scenes());
        // The built-in pages, as the general cheat pages' installer binds them with the switch on.
        runtime.Scenes().Registry().Register("BuiltInPages", [](Engine::SceneBuildContext& context) {
            context.AddInstaller(std::make_shared<DM::FpsInstaller>());
            context.AddInstaller(std::make_shared<DM::VersionDebugClassInstaller>());
        });
        Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
        runtime.Scenes().LoadSceneAsync(BootstrapScenes::DebugMenu, Engine::LoadSceneMode::Additive);
        runtime.Scenes().LoadSceneAsync("BuiltInPages", Engine::LoadSceneMode::Additive);
        // Past the frame counter's first two half-second windows (the first counts the frame
        // the counter woke in).
        driver.Step(100);
    }
    std::shared_ptr<DM::MainDebugMenu> Menu() { return runtime.ApplicationContext().Resolve<DM::MainDebugMenu>(); }
    Engine::Ref<DM::MainDebugMenuViewer> Window() {
        Engine::DiContainer* scope = runtime.Scenes().GetSceneByName(BootstrapScenes::DebugMenu).Container();
        return scope ? Engine::Ref<DM::MainDebugMenuViewer>(scope->Resolve<DM::MainDebugMenuViewer>().get())
                     : Engine::Ref<DM::MainDebugMenuViewer>();
    }
    // The place in the last frame of its first text that starts with `prefix`; -1 when none.
    int DrawnTextStarting(const std::string& prefix) const {
        const auto& commands = renderer->LastFrame().commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == Engine::DrawCommand::Kind::Text && commands[i].text.rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }
    const Engine::DrawCommand& CommandAt(int index) const {
        return renderer->LastFrame().commands[static_cast<std::size_t>(index)];
    }
    // The least distance to `want` of the shot's pixels inside `command`'s rectangle.
    static int NearestColour(const Engine::PixelImage& shot, const Engine::DrawCommand& command, Engine::Color32 want) {
        const Engine::Rect box = command.Bounds();
        int nearest = INT_MAX;
        for (int y = std::max(0, static_cast<int>(box.yMin())); y < std::min(shot.height, static_cast<int>(box.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(box.xMin())); x < std::min(shot.width, static_cast<int>(box.xMax())); ++x)
                nearest = std::min(nearest, Hexgame::Testing::ColourDistance(shot.At(x, shot.height - 1 - y), want));
        return nearest;
    }
};

// The overlay with the frame rate and the version, then the open menu on a page of the test's
// over it: the texts drawn at a legible size, the frame rate in its green, the overlay still in
// front of the window; each kept as a screenshot.
TEST(HexgameWindow, TheDebugOverlayAndTheOpenMenuAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    DebugMenuWindow run;
    ASSERT_TRUE(run.ok);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(BootstrapScenes::DebugMenu).IsLoaded());
    const Engine::Color32 green{0, 255, 0, 255};

    const std::optional<Engine::PixelImage> overlay = run.Shoot("debug_overlay.png");
    ASSERT_TRUE(overlay);
    const int fpsAt = run.DrawnTextStarting("fps:");
    ASSERT_GE(fpsAt, 0) << "the frame rate is pinned";
    const Engine::DrawCommand* fps = &run.CommandAt(fpsAt);
    EXPECT_TRUE(fps->text == "fps:60" || fps->text == "fps:59") << fps->text;
    EXPECT_LE(DebugMenuWindow::NearestColour(*overlay, *fps, green), 60) << "60 frames a second are green";
    EXPECT_GT(fps->Bounds().xMax(), 360 * 0.9f) << "at the right edge";
    const std::string version = "v:" + Engine::Device::ApplicationVersion();
    ASSERT_TRUE(run.DrawnText(version)) << version;
    EXPECT_GE(fps->fontSize, 11.5f);
    EXPECT_GE(run.DrawnText(version)->fontSize, 11.5f);
    EXPECT_FALSE(run.DrawnText("DEBUG MENU")) << "the menu starts closed";

    auto page = std::make_shared<Hexgame::Testing::DebugMenuWindowPage>(run.Menu());
    page->Initialize();
    run.Menu()->Activate();
    run.driver.Step();
    const Engine::Ref<DM::MainDebugMenuViewer> window = run.Window();
    ASSERT_TRUE(window && window->IsShown());
    Engine::TextDropdown& tabs = *window->m_tabSelectorViewer->m_dropdown;
    int windowTab = -1;
    for (std::size_t i = 0; i < tabs.Options().size(); ++i)
        if (tabs.Options()[i].text == "WINDOW") windowTab = static_cast<int>(i);
    ASSERT_GE(windowTab, 0);
    tabs.SetValue(windowTab);
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> menu = run.Shoot("debug_menu.png");
    ASSERT_TRUE(menu);
    for (const char* text : {"DEBUG MENU", "WINDOW", "Lives", "5", "Sound", "Player", "Ada", "Add coins", "amount", "Execute"}) {
        const Engine::DrawCommand* drawn = run.DrawnText(text);
        ASSERT_TRUE(drawn) << text;
        EXPECT_GE(drawn->fontSize, 11.5f) << text;
    }
    const int fpsOverMenuAt = run.DrawnTextStarting("fps:");
    ASSERT_GE(fpsOverMenuAt, 0) << "the overlay stays with the menu open";
    EXPECT_GT(fpsOverMenuAt, run.DrawnTextStarting("DEBUG MENU")) << "the overlay is drawn over the window";
    EXPECT_LE(DebugMenuWindow::NearestColour(*menu, run.CommandAt(fpsOverMenuAt), green), 60);
}

} // namespace
} // namespace Hexgame
