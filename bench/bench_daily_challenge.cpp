// The daily-challenge calendar window: CPU time from the load of the scene "DailyChallenge"
// (over the game's application context and the real dispatcher) to its first selection, the
// latest open day selected automatically, with a profile whose entries reach three months
// back, so the window cleans the map and builds this month's page and three earlier ones.
// Target: below 5 ms in Release; checked here: above it (or when the window never selects a
// day) the program exits with 1; a build with assertions or sanitizers does not check the time.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/AssetScenes.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/SDK/SDK.h"

using namespace Client::Runtime;

namespace {

#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool TargetChecked = true;
#else
constexpr bool TargetChecked = false;
#endif
constexpr double TargetMs = 5.0;
bool failed = false; // the exit status: a run that found a fault or missed the target

void Fail(benchmark::State& state, const std::string& why) {
    failed = true;
    state.SkipWithError(why.c_str());
}

double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The game's application context offline (every feature configuration its built-in copy, the
// analytics dropped) in a folder of its own, its scene table, the dispatcher up, and a player
// who has played the calendar: on 18 March 2026 (local), days completed on 10 December 2025,
// 20 January, 3 February and 5 March, the 12th of March unlocked today.
std::filesystem::path NewFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hex-bench-daily-challenge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

struct Calendar {
    std::filesystem::path folder = NewFolder();
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(Engine::DateTime(2026, 3, 18, 9, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(1));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::AssetSceneHandle open;

    Calendar() {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        SolVendar::SDKCore::SetGameServer(nullptr);
        ApplicationStartup::Options options;
        Analytics::AnalyticsOutlets outlets;
        outlets.LogEvent = [](const std::string&, const auto&, const auto&, const auto&, const auto&, auto) {};
        outlets.SendAttributionEvent = [](const std::string&, const auto&) {};
        options.analytics = outlets;
        options.liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
        ApplicationStartup::InstallApplicationContext(runtime, std::move(options));
        Engine::DiContainer& app = runtime.ApplicationContext();
        for (const auto& row : app.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
            app.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
        BehaviorTree::Engine::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        table.RegisterInto(runtime.Scenes());
        runtime.Scenes().LoadSceneAsync(ActivityScenes::DispatcherScene, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !runtime.Scenes().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded(); ++i) Frame();
    }
    ~Calendar() {
        runtime.Shutdown();
        SolVendar::SDKCore::SetGameServer(nullptr);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    bool Ready() { return runtime.Scenes().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded(); }
    void Frame() { driver.Step(1, std::chrono::milliseconds(16)); }

    // The profile as above, set anew before each opening (the window's clean-up and its
    // opening stamp change it).
    void Played() {
        using Status = DailyChallengeDayStatus;
        auto data = std::make_shared<DailyChallengeData>();
        data->Unlocked = true;
        const auto day = [](int year, int month, int d) { return Engine::DateTime(year, month, d, Engine::DateTimeKind::Local); };
        for (const Engine::DateTime& completed : {day(2025, 12, 10), day(2026, 1, 20), day(2026, 2, 3), day(2026, 3, 5)})
            data->UpdateDayStatus(completed, Status::Completed);
        data->UpdateDayStatus(day(2026, 3, 12), Status::Unlocked);
        runtime.ApplicationContext().Resolve<PlayerProfile>()->SetDailyChallengeData(data);
    }

    // The window loaded and run until a day is selected; false when none is within 200 frames.
    bool OpenToFirstSelection() {
        open = runtime.Scenes().AssetCatalogue().LoadSceneAsync(DailyChallengeScene::Name);
        for (int i = 0; i < 200; ++i) {
            Frame();
            const Engine::Ref<CalendarSelectedDayState> selected = runtime.Scenes().FindObjectOfType<CalendarSelectedDayState>(true);
            if (selected && selected->Value() != 0) return true;
        }
        return false;
    }
    // The month pages of the open window (children of its pages' parent).
    int Pages() {
        const Engine::Ref<DailyChallengeWindowView> view = runtime.Scenes().FindObjectOfType<DailyChallengeWindowView>(true);
        return view && view->PagesParent() ? view->PagesParent()->ChildCount() : 0;
    }
    bool Close() {
        runtime.Scenes().AssetCatalogue().UnloadSceneAsync(open);
        for (int i = 0; i < 20; ++i) {
            Frame();
            if (!runtime.Scenes().GetSceneByName(DailyChallengeScene::Name).IsLoaded()) return true;
        }
        return false;
    }
};

void BM_CalendarLoadToFirstSelection(benchmark::State& state) {
    Calendar calendar;
    if (!calendar.Ready()) {
        Fail(state, "the dispatcher never came up");
        return;
    }
    double cpuMs = 0;
    int openings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        calendar.Played();
        state.ResumeTiming();
        const double before = ProcessCpuMs();
        const bool selected = calendar.OpenToFirstSelection();
        cpuMs += ProcessCpuMs() - before;
        ++openings;
        state.PauseTiming();
        if (!selected) {
            Fail(state, "no day was selected");
            break;
        }
        if (calendar.Pages() != 4) {
            Fail(state, "the window did not build this month and three earlier ones");
            break;
        }
        if (!calendar.Close()) {
            Fail(state, "the window did not close");
            break;
        }
        state.ResumeTiming();
    }
    if (openings == 0) return;
    const double perOpening = cpuMs / openings;
    state.counters["cpu_ms"] = perOpening;
    if (TargetChecked && perOpening >= TargetMs)
        Fail(state, "the window took " + std::to_string(perOpening) + " ms of CPU to its first selection, the target is below 5 ms");
}
BENCHMARK(BM_CalendarLoadToFirstSelection)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
