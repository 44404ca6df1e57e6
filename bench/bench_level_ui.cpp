// The level UI's standing loops and the onboarding arrow.
// Targets: the plus-sign loop, the banner wait and the unlock check's wait ticked once each
// (one frame) at most 2 us together, with no allocation; one arrow drawing of 25 points at
// most 10 us.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/ShowGameFieldBannerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelUI/SoftCurrencyPlusOnGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CheckUnlockTutorialsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CreateOnBoardingTutorialLineCommand.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace {

using namespace Client::Runtime;

// The order of the members matters: the fake clock is installed before the dispatcher and runtime
// are made, and the scene comes from the runtime. Destruction runs in reverse, so the scene handle
// goes first and the clock last.
struct Host {
    // Nothing in these benchmarks advances this clock, so no wait can end because time has passed.
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime;
    Engine::Scene scene = runtime.Scenes().CreateScene("Bench");
};

// The three trees are set up so that they stay in their waiting state, which makes each tick the
// standing cost they add to a frame.
void BM_LevelUIWaitsOneFrame(benchmark::State& state) {
    Host host;
    auto shop = std::make_shared<ShopActiveState>();
    Engine::GameObject& counter = Engine::GameObject::Create("Coins");
    auto& view = counter.AddComponent<SoftCurrencyView>();
    view.m_plus = &Engine::GameObject::Create("Plus", &counter.GetTransform());
    Engine::GameObject& popup = Engine::GameObject::Create("PlayNextLevelPopup");
    auto& plus = counter.AddComponent<SoftCurrencyPlusOnGameFieldBehaviorTree>();
    plus.m_shopActiveState = shop;
    plus.m_softCurrencyView = view;
    plus.m_playNextLevelPopup = popup;

    auto place = std::make_shared<IngameBannerPlaceAvailableState>();
    // With no place available the banner tree has nothing to show and remains in its wait.
    place->SetValue(false);
    auto& banner = counter.AddComponent<ShowGameFieldBannerBehaviorTree>();
    banner.m_ingameBannerPlaceAvailableState = place;
    banner.m_playerProfile = std::make_shared<PlayerProfile>("player");

    // A coin appearance still running on its instruction keeps the check waiting.
    Engine::GameObject& fly = Engine::GameObject::Create("CoinsFly");
    auto& coins = fly.AddComponent<ShowCollectibleChipsAppearanceTree>();
    // The condition is false on every tick, so UntilSuccess never finishes and the instruction
    // stays running for the whole measurement.
    fly.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>().Run(std::make_shared<BehaviorTree::UntilSuccess>(
        std::make_shared<BehaviorTree::ConditionNode>([] { return false; })));
    auto& check = counter.AddComponent<CheckUnlockTutorialsBehaviorTree>();
    check.m_coinsFlyTree = coins;

    // The trees are created before measuring, so the allocations for their nodes are not counted
    // as per-frame ones. The array holds them until after OnEnd.
    const BehaviorTree::NodePtr trees[] = {plus.Execute(), banner.Execute(), check.Execute()};
    // Each tree is started once before its first tick and ended once after its last, outside the
    // measurement.
    for (const auto& tree : trees) tree->OnStart();
    // One measured pass ticks all three trees, so both the time and the allocation count are sums
    // for the three, as the target is.
    BenchSupport::MeasureAllocations(state, "allocs_per_frame", [&] {
        for (const auto& tree : trees) benchmark::DoNotOptimize(tree->Execute());
    });
    for (const auto& tree : trees) tree->OnEnd();
}
BENCHMARK(BM_LevelUIWaitsOneFrame);

void BM_OnBoardingArrowDrawing(benchmark::State& state) {
    Host host;
    Engine::GameObject& root = Engine::GameObject::Create("OnBoardingTutorial");
    auto& line = Engine::GameObject::Create("Line", &root.GetTransform()).AddComponent<Engine::LineRenderer>();
    auto& arrow = Engine::GameObject::Create("Arrow", &root.GetTransform());
    auto& command = root.AddComponent<CreateOnBoardingTutorialLineCommand>();
    command.m_lineRenderer = line;
    // The command holds plain pointers to transforms here and for the two end points; the objects
    // belong to the scene, and host is declared first so it outlives their use.
    command.m_arrowObject = &arrow.GetTransform();
    Engine::GameObject& from = Engine::GameObject::Create("Slot");
    Engine::GameObject& to = Engine::GameObject::Create("Cell");
    // The ends differ by 2.3 across and 5.2 up, a slanted line about 5.7 units long, so the
    // drawing has a real length and direction to work with.
    from.GetTransform().SetPosition({-1.5f, -4.0f, 0});
    to.GetTransform().SetPosition({0.8f, 1.2f, 0});
    command.m_startPoint = &from.GetTransform();
    command.m_endPoint = &to.GetTransform();
    // The end points never move, so every pass does the same drawing, and allocs_per_drawing is
    // per single DrawLine call.
    BenchSupport::MeasureAllocations(state, "allocs_per_drawing", [&] {
        command.DrawLine();
        // Makes the computed points count as used, so the compiler cannot drop the work that
        // produced them.
        benchmark::DoNotOptimize(command.m_points.data());
    });
}
BENCHMARK(BM_OnBoardingArrowDrawing);

} // namespace

BENCHMARK_MAIN();
