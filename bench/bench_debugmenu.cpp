// The debug menu.
//   Register/Page200   a page of 150 values and 50 actions in 10 groups registered with the
//                      main menu and removed again, with the pinned overlay following both
//                      changes (its two item lists rebuilt and the saved layout applied):
//                      one iteration is two register-and-rebuild steps (under 1 ms each)
//   Frame/Values500    one frame of the debug-menu scene's screens, headless: 500 values
//                      registered, the open window listing 150 of them and the overlay 10
//                      pinned ones, every value changed since the last frame, so each shown
//                      row and label is rewritten (under 50 us of CPU a frame)

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/support/bench_debugmenu/DebugMenuBenchPages.h"
#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/debugmenu/BuiltIn/DebugMenuInstaller.h"
#include "packages/debugmenu/BuiltIn/DebugMenuRootTemplate.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "packages/debugmenu/Core/Presenters/DebugValuePresenter.h"
#include "packages/debugmenu/Core/Presenters/DesktopDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/MainDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace {

using namespace Velostra::DebugMenu;
using DebugMenuBench::FramePage;
using DebugMenuBench::WidePage;

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("hex-bench-debugmenu-" + std::to_string(::getpid()));
}

struct Overlay {
    std::filesystem::path folder = BenchFolder();
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
    std::unique_ptr<DesktopDebugMenu> desktop;

    Overlay() {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        std::filesystem::create_directories(folder);
        desktop = std::make_unique<DesktopDebugMenu>(nullptr, main);
        desktop->Initialize();
    }
    ~Overlay() {
        desktop->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void Register_Page200(benchmark::State& state) {
    Overlay overlay;
    auto page = std::make_shared<WidePage>();
    // A saved layout for every item, as after a session of pinning.
    overlay.main->Add(page);
    overlay.desktop->Save();
    overlay.main->Remove(*page);
    overlay.desktop->Config() = DesktopConfig::Load();
    for (auto _ : state) {
        overlay.main->Add(page);
        benchmark::DoNotOptimize(overlay.desktop->PinnedValues().size());
        overlay.main->Remove(*page);
    }
    if (overlay.desktop->PinnedValues().size() != 0) state.SkipWithError("the overlay kept removed items");
}
BENCHMARK(Register_Page200)->Unit(benchmark::kMicrosecond);

// The screens as the debug-menu scene's installer puts them up, on a 720x1280 screen without a
// renderer (as the headless game runs), the window open on the tab of the 150 shown values.
struct Screens {
    std::filesystem::path folder = BenchFolder();
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::DiContainer container;
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
    std::shared_ptr<DesktopDebugMenu> desktop;
    std::shared_ptr<FramePage> page = std::make_shared<FramePage>();

    Screens() {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        std::filesystem::create_directories(folder);
        Engine::Screen::SetSize(720, 1280);
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Bench"));
        Engine::GameObject& templates = Engine::GameObject::Create("Templates");
        templates.SetActive(false);
        DebugMenuInstaller installer;
        installer.m_rootTemplate = Engine::Ref<Engine::GameObject>(&DebugMenuRootTemplate(templates.GetTransform()));
        installer.m_mainViewerTemplate =
            Engine::Ref<MainDebugMenuViewer>(&MenuTemplates::MainWindow(templates.GetTransform()));
        installer.m_desktopViewerTemplate =
            Engine::Ref<DesktopDebugMenuViewer>(&OverlayTemplates::Overlay(templates.GetTransform()));
        container.Bind<MainDebugMenu, IDebugObjectsContainer>().FromInstance(main);
        container.Install(installer);
        desktop = container.Resolve<DesktopDebugMenu>();
        desktop->Initialize();
        main->Add(page);
        desktop->Activate();
        main->Activate();
        driver.Step(2);
    }
    ~Screens() {
        desktop->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    int ShownRows() {
        int shown = 0;
        for (const auto& row : container.Resolve<MainDebugMenuViewer>()->GetComponentsInChildren<DebugValuePresenter>())
            shown += row->IsShown() ? 1 : 0;
        return shown;
    }
    int ShownLabels() {
        int shown = 0;
        for (const auto& label : container.Resolve<DesktopDebugMenuViewer>()->m_valueViewers) shown += label->IsShown() ? 1 : 0;
        return shown;
    }
};

void Frame_Values500(benchmark::State& state) {
    Screens screens;
    if (screens.ShownRows() != FramePage::ShownCount) state.SkipWithError("the window does not list the shown values");
    if (screens.ShownLabels() != 10) state.SkipWithError("the overlay does not show the pinned values");
    for (auto _ : state) {
        ++screens.page->tick;
        screens.driver.Step();
    }
}
BENCHMARK(Frame_Values500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
