/*
 * Wraps a node in an action that launches it on a runner of its own and returns without waiting
 * for it. The runner is tied to a cancellation source made from the owner's scene, and a forgotten
 * coroutine awaits the run so that its outcome is still handled.
 */
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"

namespace Client::Runtime::SceneDetachedRun {

namespace {
// Taking source and stop by value keeps both in the coroutine frame until the run has ended, so
// the registration is still held while the tree ticks.
Engine::Task<> Observe(Engine::Task<> run, std::shared_ptr<Engine::CancellationTokenSource> source,
                       Engine::CancellationTokenRegistration stop) {
    try {
        co_await run;
    } catch (const Engine::OperationCanceledError&) {
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "A tree detached with its scene failed");
    }
    (void)source;
    (void)stop;
}
} // namespace

BehaviorTree::NodePtr Start(BehaviorTree::NodePtr node, int updateInterval, Engine::Ref<Engine::Component> owner) {
    return TreeNodes::Action([node = std::move(node), updateInterval, owner] {
        // Tested when the action runs, not when the node is built, because GetScene below needs a
        // live owner.
        if (!owner)
            return;
        if (BehaviorTree::TreeDriveLease::IsDriven(node)) {
            Engine::Log::Warning(
                "A tree detached with its scene is still running from an earlier start; not started again.");
            return;
        }
        auto source = AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(owner->GetScene());
        BehaviorTree::BehaviorTreeRunner runner(updateInterval);
        // Registered before Run, so the stop is in place by the tree's first tick.
        Engine::CancellationTokenRegistration stop = source->Token().Register([runner]() mutable { runner.Stop(); });
        Observe(runner.Run(node), source, std::move(stop)).Forget();
    });
}

} // namespace Client::Runtime::SceneDetachedRun
