// The daily-challenge calendar window: CPU time from the load of the scene "DailyChallenge"
// (over the game's application context and the real dispatcher) to its first selection, the
// latest open day selected automatically, with a profile whose entries reach three months
// back, so the window cleans the map and builds this month's page and three earlier ones.
// Target: below 5 ms in Release; checked here: above it (or when the window never selects a
// day) the program exits with 1; a build with assertions or sanitizers does not check the time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/GameBench.h"
#include "engine/Scenes/AssetScenes.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"

using namespace Client::Runtime;
using BenchSupport::Fail;
using BenchSupport::ProcessCpuMs;
using BenchSupport::TargetChecked;

namespace {

constexpr double TargetMs = 5.0;

// The game's world with the dispatcher up, and a player who has played the calendar: on
// 18 March 2026 (local), days completed on 10 December 2025, 20 January, 3 February and
// 5 March, the 12th of March unlocked today.
struct Calendar : BenchSupport::GameWorld {
    Engine::AssetSceneHandle open;

    Calendar() : GameWorld("daily-challenge") {
        runtime.Scenes().LoadSceneAsync(ActivityScenes::DispatcherScene, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !runtime.Scenes().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded(); ++i) Frame();
    }
    bool Ready() { return runtime.Scenes().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded(); }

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

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
