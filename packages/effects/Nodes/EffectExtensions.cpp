/*
 * Wraps effect calls in tree nodes and a property, so a behavior tree can start, await, query and
 * complete effects. The lambdas keep the effect argument and resolve it at each run or read, while
 * PlayAsyncAsNode picks its node class when the tree is built.
 */
#include "packages/effects/Nodes/EffectExtensions.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::Effects::EffectExtensions {

using ::Engine::Ref;

NodePtr PlayAsNode(EffectArg<::Effects::IPlayableEffect<>> effect) {
    return std::make_shared<ActionNode>([effect = std::move(effect)] { Engine::Detail::ReadBound(effect, "effect")->Play(); });
}

NodePtr PlayAsyncAsNode(EffectArg<::Effects::IAsyncPlayableEffect<>> effect) {
    // Passes on the property itself, so the effect is not fixed at this point.
    if (effect.IsProperty()) return std::make_shared<PlayEffectAsyncFromState<>>(effect.GetProperty());
    return std::make_shared<PlayEffectAsync<>>(effect.Get());
}

ReadOnlyPropertyPtr<bool> IsPlayingAsProperty(EffectArg<::Effects::IPlayingEffect> effect) {
    return std::make_shared<FuncStateProperty<bool>>(
        [effect = std::move(effect)] { return Engine::Detail::ReadBound(effect, "effect")->IsPlaying(); });
}

NodePtr CompleteAsNode(EffectArg<::Effects::ICompletableEffect> effect) {
    return std::make_shared<ActionNode>([effect = std::move(effect)] { Engine::Detail::ReadBound(effect, "effect")->Complete(); });
}

} // namespace BehaviorTree::Engine::Effects::EffectExtensions
