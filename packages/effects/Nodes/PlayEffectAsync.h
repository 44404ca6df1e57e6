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

// Plays an effect and waits for it.
// - OnStart: Running; reads the input (the form with one), calls PlayAsync and awaits its
//   task. An exception from PlayAsync leaves OnStart with the status Running.
// - Execute: Running until the task of the current start has ended and its continuation,
//   always posted to the main-thread queue, has run; then Success (also for a failed or
//   cancelled play; a failure is logged once).
// - OnEnd: nothing; the effect plays on.
// A null effect raises MissingObjectError in OnStart.
template <typename TInput = void>
class PlayEffectAsync final : public BehaviorAction {
public:
    PlayEffectAsync(::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>> effect, ReadOnlyPropertyPtr<TInput> input)
        : m_effect(std::move(effect)), m_input(std::move(input)) {}
    // The input fixed at construction.
    PlayEffectAsync(::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>> effect, TInput input)
        : PlayEffectAsync(std::move(effect), std::make_shared<StateProperty<TInput>>(std::move(input))) {}

    void OnStart() override {
        Detail::BeginStart(*m_state);
        TInput value = ::Engine::Deref(m_input, "The input property").Value();
        ::Effects::IAsyncPlayableEffect<TInput>& effect = m_effect.Value();
        Detail::AwaitPlay(m_state, effect.PlayAsync(std::move(value)), m_effect.Owner());
    }
    NodeStatus Execute() override { return m_state->status; }

private:
    ::Engine::Ref<::Effects::IAsyncPlayableEffect<TInput>> m_effect;
    ReadOnlyPropertyPtr<TInput> m_input;
    std::shared_ptr<Detail::PlayState> m_state = std::make_shared<Detail::PlayState>();
};

template <>
class PlayEffectAsync<void> final : public BehaviorAction {
public:
    explicit PlayEffectAsync(::Engine::Ref<::Effects::IAsyncPlayableEffect<>> effect) : m_effect(std::move(effect)) {}

    void OnStart() override {
        Detail::BeginStart(*m_state);
        ::Effects::IAsyncPlayableEffect<>& effect = m_effect.Value();
        Detail::AwaitPlay(m_state, effect.PlayAsync(), m_effect.Owner());
    }
    NodeStatus Execute() override { return m_state->status; }

private:
    ::Engine::Ref<::Effects::IAsyncPlayableEffect<>> m_effect;
    std::shared_ptr<Detail::PlayState> m_state = std::make_shared<Detail::PlayState>();
};

} // namespace BehaviorTree::Engine::Effects
