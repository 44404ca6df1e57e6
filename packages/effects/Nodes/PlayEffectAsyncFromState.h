/*
 * A behaviour tree action that looks up its effect at run time. OnStart takes the effect out of a
 * property, starts it and hands the returned task, together with the node's state, to
 * Detail::AwaitPlay; Execute only reports the status held in that state. The state sits behind a
 * shared_ptr so that the waiting code can share it with the node. The primary template also reads
 * an input value for the play, and the void specialization follows the same flow without one.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Core/IAsyncPlayableEffect.h"
#include "packages/effects/Nodes/Detail/PlayState.h"

namespace BehaviorTree::Engine::Effects {

namespace Detail {
// Stores the reference in the caller's read before resolving it, so the caller works on its own
// copy and can still ask it for the owner once the effect has been started.
template <typename TInput>
::Effects::IAsyncPlayableEffect<TInput>& ReadEffect(const ReadOnlyPropertyPtr<::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>>>& effect,
                                                   ::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>>& read) {
    // Stops an unassigned property here, before the next line would dereference a null pointer.
    if (!effect) throw ::Engine::MissingObjectError("The effect property has not been assigned.");
    read = effect->Value();
    return read.Value();
}
} // namespace Detail

// PlayEffectAsync over an effect held by a property: each start reads the effect first, then
// the input (the form with one).
template <typename TInput = void>
class PlayEffectAsyncFromState final : public BehaviorAction {
public:
    using EffectProperty = ReadOnlyPropertyPtr<::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>>>;

    PlayEffectAsyncFromState(EffectProperty effect, ReadOnlyPropertyPtr<TInput> input)
        : m_effect(std::move(effect)), m_input(std::move(input)) {}
    // Wraps a fixed input in a property of its own, so OnStart reads both forms in the same way.
    PlayEffectAsyncFromState(EffectProperty effect, TInput input)
        : PlayEffectAsyncFromState(std::move(effect), std::make_shared<StateProperty<TInput>>(std::move(input))) {}

    void OnStart() override {
        Detail::BeginStart(*m_state);
        ::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>> read;
        ::Effects::IAsyncPlayableEffect<TInput>& effect = Detail::ReadEffect<TInput>(m_effect, read);
        // A local copy made at each start: it can be moved into PlayAsync while the property keeps
        // its value for the next start.
        TInput value = ::Engine::Deref(m_input, "The input property").Value();
        Detail::AwaitPlay(m_state, effect.PlayAsync(std::move(value)), read.Owner());
    }
    // Starts nothing and waits for nothing; a tick just returns the status the state holds at that
    // moment.
    NodeStatus Execute() override { return m_state->status; }

private:
    EffectProperty m_effect;
    ReadOnlyPropertyPtr<TInput> m_input;
    std::shared_ptr<Detail::PlayState> m_state = std::make_shared<Detail::PlayState>();
};

// Needed as a separate class because the primary template declares a parameter and a local of type
// TInput, which void does not allow.
template <>
class PlayEffectAsyncFromState<void> final : public BehaviorAction {
public:
    using EffectProperty = ReadOnlyPropertyPtr<::Engine::Ref<::Effects::IAsyncPlayableEffect<>>>;

    explicit PlayEffectAsyncFromState(EffectProperty effect) : m_effect(std::move(effect)) {}

    void OnStart() override {
        Detail::BeginStart(*m_state);
        ::Engine::Ref<::Effects::IAsyncPlayableEffect<>> read;
        ::Effects::IAsyncPlayableEffect<>& effect = Detail::ReadEffect<void>(m_effect, read);
        Detail::AwaitPlay(m_state, effect.PlayAsync(), read.Owner());
    }
    NodeStatus Execute() override { return m_state->status; }

private:
    EffectProperty m_effect;
    std::shared_ptr<Detail::PlayState> m_state = std::make_shared<Detail::PlayState>();
};

} // namespace BehaviorTree::Engine::Effects
