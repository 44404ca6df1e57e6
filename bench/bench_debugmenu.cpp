// The debug menu's model.
//   Register/Page200   a page of 150 values and 50 actions in 10 groups registered with the
//                      main menu and removed again, with the pinned overlay following both
//                      changes (its two item lists rebuilt and the saved layout applied):
//                      one iteration is two register-and-rebuild steps (under 1 ms each)

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include <benchmark/benchmark.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace {

using namespace Velostra::DebugMenu;

constexpr int ValueCount = 150;
constexpr int ActionCount = 50;

class WidePage final : public BaseDebugClass {
public:
    template <int I>
    int Get() const {
        return I * 3;
    }
    template <int I>
    void Run() {}

    static const PageDescriptor& Describe() {
        static const PageDescriptor descriptor = Build(std::make_index_sequence<ValueCount>{},
                                                       std::make_index_sequence<ActionCount>{});
        return descriptor;
    }
    const PageDescriptor& Descriptor() const override { return Describe(); }

private:
    static std::string Group(int i) { return "Group " + std::to_string(i % 10); }

    template <std::size_t... V, std::size_t... A>
    static PageDescriptor Build(std::index_sequence<V...>, std::index_sequence<A...>) {
        PageBuilder<WidePage> builder;
        (builder.Property("Value" + std::to_string(V), &WidePage::Get<static_cast<int>(V)>,
                          DebugValue("Value " + std::to_string(V), "", "Wide", Group(V))),
         ...);
        (builder.Method("Action" + std::to_string(A), &WidePage::Run<static_cast<int>(A)>,
                        DebugMethod("Action " + std::to_string(A), "", "Wide", Group(A)), PinnedDebugItem(0.5f, 0.5f)),
         ...);
        return builder.Build();
    }
};

struct Overlay {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-bench-debugmenu-" + std::to_string(::getpid()));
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

} // namespace

BENCHMARK_MAIN();
