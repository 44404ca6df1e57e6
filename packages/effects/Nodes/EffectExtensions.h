#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/effects/Core/IAsyncPlayableEffect.h"
#include "packages/effects/Core/ICompletableEffect.h"
#include "packages/effects/Core/IPlayableEffect.h"
#include "packages/effects/Core/IPlayingEffect.h"
#include "packages/effects/Nodes/PlayEffectAsync.h"
#include "packages/effects/Nodes/PlayEffectAsyncFromState.h"

// Effects as tree nodes. The effect is fixed at build or held by a property read when the
// node runs (a property of any effect class is accepted); a missing effect raises
// MissingObjectError when used. Three ways to wait for an effect: PlayAsNode and then test
// IsPlayingAsProperty until false, or PlayAsyncAsNode, which stays Running until the play's
// task has ended.
namespace BehaviorTree::Engine::Effects::EffectExtensions {

template <typename T>
using EffectArg = Arg<::Engine::Ref<T>>;

// Each run: Play() on the effect, Success at once (what Play throws is not caught).
NodePtr PlayAsNode(EffectArg<::Effects::IPlayableEffect<>> effect);
// A PlayEffectAsync node (fixed effect) or a PlayEffectAsyncFromState node (held effect).
NodePtr PlayAsyncAsNode(EffectArg<::Effects::IAsyncPlayableEffect<>> effect);
// Every read reads the effect (held form), then its IsPlaying; nothing is cached.
ReadOnlyPropertyPtr<bool> IsPlayingAsProperty(EffectArg<::Effects::IPlayingEffect> effect);
// Each run: Complete() on the effect, Success.
NodePtr CompleteAsNode(EffectArg<::Effects::ICompletableEffect> effect);

// Each run: reads the effect, then the input (fixed at build or read from its property), and
// plays with it.
template <typename TInput>
NodePtr PlayAsNode(EffectArg<::Effects::IPlayableEffect<TInput>> effect, Arg<TInput> input) {
    return std::make_shared<ActionNode>([effect = std::move(effect), input = std::move(input)] {
        ::Engine::Ref<::Effects::IPlayableEffect<TInput>> target = Engine::Detail::ReadBound(effect, "effect");
        target->Play(input.Get());
    });
}

// Each run calls `input` and plays with its result.
template <typename TInput, typename F>
    requires std::is_invocable_r_v<TInput, F&>
NodePtr PlayAsNode(::Engine::Ref<::Effects::IPlayableEffect<TInput>> effect, F input) {
    return std::make_shared<ActionNode>([effect = std::move(effect), input = std::move(input)]() mutable {
        ::Effects::IPlayableEffect<TInput>& target = effect.Value();
        target.Play(input());
    });
}

// A play-and-wait node: PlayEffectAsync<TInput> over a fixed effect, PlayEffectAsyncFromState
// over a held one; a fixed input is captured now, a held one read at each start.
template <typename TInput>
NodePtr PlayAsyncAsNode(EffectArg<::Effects::IAsyncPlayableEffect<TInput>> effect, Arg<TInput> input) {
    if (effect.IsProperty()) {
        if (input.IsProperty())
            return std::make_shared<PlayEffectAsyncFromState<TInput>>(effect.GetProperty(), input.GetProperty());
        return std::make_shared<PlayEffectAsyncFromState<TInput>>(effect.GetProperty(), input.Get());
    }
    if (input.IsProperty()) return std::make_shared<PlayEffectAsync<TInput>>(effect.Get(), input.GetProperty());
    return std::make_shared<PlayEffectAsync<TInput>>(effect.Get(), input.Get());
}

// `input` is called once, now, while the tree is built; every run plays with that value.
template <typename TInput, typename F>
    requires std::is_invocable_r_v<TInput, F&>
NodePtr PlayAsyncAsNode(::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>> effect, F input) {
    return std::make_shared<PlayEffectAsync<TInput>>(std::move(effect), static_cast<TInput>(input()));
}

} // namespace BehaviorTree::Engine::Effects::EffectExtensions
