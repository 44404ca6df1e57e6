#pragma once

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
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/platform/SDK/SDK.h"

namespace BenchSupport {

// Whether the time targets are checked: not in a build with assertions or sanitizers.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
inline constexpr bool TargetChecked = true;
#else
inline constexpr bool TargetChecked = false;
#endif

inline bool failed = false; // the exit status: a run that found a fault or missed the target

inline void Fail(benchmark::State& state, const std::string& why) {
    failed = true;
    state.SkipWithError(why.c_str());
}

inline double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// "hex-bench-<name>-<pid>" under the temporary folder, made.
inline std::filesystem::path NewFolder(const std::string& name) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hex-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The game's application context offline (every feature configuration its built-in copy, the
// analytics dropped, a scripted live-operations client) in a folder of its own, on a fake
// clock at 18 March 2026 09:00 UTC (local UTC+01:00), with the game's scene table registered;
// only errors are logged.
struct GameWorld {
    std::filesystem::path folder;
    std::shared_ptr<::Engine::FakeClock> clock = std::make_shared<::Engine::FakeClock>(
        ::Engine::DateTime(2026, 3, 18, 9, 0, 0, ::Engine::DateTimeKind::Utc), ::Engine::TimeSpan::FromHours(1));
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Runtime runtime;
    ::Engine::FrameDriver driver{runtime, *clock};

    explicit GameWorld(const std::string& name)
        : folder(NewFolder(name)),
          runtime(::Engine::RuntimeOptions{true, folder, {}, std::make_shared<::Engine::MemorySettingsStore>()}) {
        using namespace Client::Runtime;
        ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
        SolVendar::SDKCore::SetGameServer(nullptr);
        ApplicationStartup::Options options;
        Analytics::AnalyticsOutlets outlets;
        outlets.LogEvent = [](const std::string&, const auto&, const auto&, const auto&, const auto&, auto) {};
        outlets.SendAttributionEvent = [](const std::string&, const auto&) {};
        options.analytics = outlets;
        options.liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
        ApplicationStartup::InstallApplicationContext(runtime, std::move(options));
        ::Engine::DiContainer& app = runtime.ApplicationContext();
        for (const auto& row : app.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
            app.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
        BehaviorTree::Engine::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        table.RegisterInto(runtime.Scenes());
    }
    ~GameWorld() {
        runtime.Shutdown();
        SolVendar::SDKCore::SetGameServer(nullptr);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void Frame() { driver.Step(1, std::chrono::milliseconds(16)); }
};

// Runs the benchmarks named on the command line; 1 when an argument is not understood or a
// run failed.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}

} // namespace BenchSupport
