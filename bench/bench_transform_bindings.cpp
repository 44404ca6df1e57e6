// Cost of the transform bindings that trees touch every tick. Targets: a held
// TransformExtensions.LocalPositionAsProperty read at most 30 ns and write at most 50 ns;
// PositionAsProperty under a 5-deep parent chain, read at most 150 ns.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TransformExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

using namespace Engine;
using BehaviorTree::StateProperty;
namespace TE = BehaviorTree::Engine::TransformExtensions;

namespace {

// A chip five levels below the board root, each level moved, turned and scaled.
struct TransformScene {
    TransformScene() {
        runtime.Scenes().CreateScene("Bench");
        Transform* parent = nullptr;
        for (int depth = 0; depth < 6; ++depth) {
            Transform& level = GameObject::Create("Level", parent).GetTransform();
            level.SetLocalPosition({1.0f, 0.5f, 0.0f});
            level.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 10.0f));
            level.SetLocalScale({1.1f, 1.1f, 1.0f});
            parent = &level;
        }
        chip = Ref<Transform>(*parent);
    }
    Runtime runtime;
    Ref<Transform> chip;
};

void BM_LocalPositionReadHeld(benchmark::State& state) {
    TransformScene scene;
    auto position = TE::LocalPositionAsProperty(std::make_shared<StateProperty<Ref<Transform>>>(scene.chip));
    for (auto _ : state)
        benchmark::DoNotOptimize(position->Value());
}
BENCHMARK(BM_LocalPositionReadHeld);

void BM_LocalPositionWriteHeld(benchmark::State& state) {
    TransformScene scene;
    auto position = TE::LocalPositionAsProperty(std::make_shared<StateProperty<Ref<Transform>>>(scene.chip));
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 8.0f ? 0.0f : x + 0.5f;
        position->SetValue({x, 1.0f, 0.0f});
    }
    benchmark::DoNotOptimize(scene.chip->LocalPosition());
}
BENCHMARK(BM_LocalPositionWriteHeld);

void BM_PositionReadFiveDeep(benchmark::State& state) {
    TransformScene scene;
    auto position = TE::PositionAsProperty(scene.chip);
    for (auto _ : state)
        benchmark::DoNotOptimize(position->Value());
}
BENCHMARK(BM_PositionReadFiveDeep);

} // namespace

BENCHMARK_MAIN();
