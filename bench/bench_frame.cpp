// Frame loop and stored-settings costs.
// Targets: a frame with 1,000 enabled components that do nothing costs at most 50 us; one
// settings write at most 50 us.
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

namespace {

// The empty overrides leave only the engine's own cost of running a component to be measured.
class Idle final : public Engine::Behaviour {
protected:
    void Update() override {}
    void LateUpdate() override {}
};

// state.range(0) objects, each with state.range(1) idle components, under one root.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    // The clock and dispatcher scopes are declared before the runtime and so are destroyed after
    // it: its objects are torn down while both are still installed.
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    for (int64_t i = 0; i < state.range(0); ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("Idle", &root.GetTransform());
        for (int64_t c = 0; c < state.range(1); ++c) object.AddComponent<Idle>();
    }
    Engine::FrameDriver driver(runtime, *clock);
    driver.Step(2); // past Start
    for (auto _ : state) driver.Step(1);
    state.counters["components"] = static_cast<double>(state.range(0) * state.range(1));
}
// The first two cases both make 1,000 components, on 1,000 objects or on 100, so their difference
// shows the cost of the objects. The last case has the root alone and gives the cost of an empty
// frame.
BENCHMARK(BM_FrameWithIdleComponents)->Args({1000, 1})->Args({100, 10})->Args({0, 0})->Unit(benchmark::kMicrosecond);

struct TempStore {
    std::filesystem::path folder;
    std::unique_ptr<Engine::SqliteSettingsStore> store;
    TempStore() {
        std::random_device random;
        // The random suffix keeps runs apart. The folder is only named here, not created, before
        // Open receives a path inside it.
        folder = std::filesystem::temp_directory_path() / ("hexgame-bench-" + std::to_string(random()));
        store = Engine::SqliteSettingsStore::Open(folder / "settings.sqlite3");
    }
    ~TempStore() {
        // Members are destroyed only after this body, so the store must be released by hand before
        // its folder is deleted.
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_SettingsSetInt(benchmark::State& state) {
    TempStore temp;
    int value = 0;
    // The number rises at each write, so no write repeats the value already stored.
    for (auto _ : state) temp.store->SetInt("current_chapter", ++value);
}
BENCHMARK(BM_SettingsSetInt)->Unit(benchmark::kMicrosecond);

void BM_SettingsSetString(benchmark::State& state) {
    TempStore temp;
    std::string value(200, 'x');
    int n = 0;
    for (auto _ : state) {
        // Only the first letter changes, and the length stays 200. It starts at 'b' for n = 1,
        // reaches 'z' at 25 and returns to 'a' at 26, so neighbouring writes always differ.
        value[0] = static_cast<char>('a' + (++n % 26));
        temp.store->SetString("SVD_LiveOps_Attributes", value);
    }
}
BENCHMARK(BM_SettingsSetString)->Unit(benchmark::kMicrosecond);

void BM_SettingsGetInt(benchmark::State& state) {
    TempStore temp;
    // Stored beforehand so that the loop reads an existing key, not a missing one.
    temp.store->SetInt("HapticEnabled", 1);
    for (auto _ : state) benchmark::DoNotOptimize(temp.store->GetInt("HapticEnabled"));
}
BENCHMARK(BM_SettingsGetInt);

} // namespace

BENCHMARK_MAIN();
