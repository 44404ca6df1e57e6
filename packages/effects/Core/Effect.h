#pragma once

#include "engine/Scenes/Behaviour.h"
#include "packages/effects/Core/IAsyncPlayableEffect.h"
#include "packages/effects/Core/ICompletableEffect.h"
#include "packages/effects/Core/IPlayableEffect.h"
#include "packages/effects/Core/IPlayingEffect.h"

namespace Effects {

// The base of every effect: an engine component that code, trees and other effects start,
// await, complete early and query. Every effect keeps this contract:
// - Play() starts the effect and returns at once (it plays through PlayAsync and drops the
//   task, so a failure inside the play reaches only the unobserved-fault log).
// - PlayAsync() starts the effect inside the call: when it returns, IsPlaying is already true
//   for an effect that takes time; an instant effect returns a finished task, so a chain of
//   instant effects ends inside the call.
// - Complete() finishes at once: IsPlaying turns false and the running play's task ends.
// - IsPlaying: from the start of a play until it ends or is completed.
// - Duration: the nominal length of one play in seconds, without delays before the start.
// A second start of a playing effect is refused with a logged error; the caller gets a
// finished task. Effects travel as Ref<> of these interfaces; all of it runs on the main thread.
template <typename TInput = void>
class Effect;

template <>
class Effect<void> : public ::Engine::Behaviour,
                     public IPlayableEffect<>,
                     public IAsyncPlayableEffect<>,
                     public ICompletableEffect,
                     public IPlayingEffect {
public:
    bool m_playOnAwake = false; // play as soon as the component is awakened

    void Play() override { PlayAsync().Forget(); }
    virtual float Duration() const = 0;

protected:
    Effect() = default;
    Effect(const Effect&) = default;

    // Plays when m_playOnAwake is set; a subclass that extends Awake ends with this one.
    void Awake() override {
        if (m_playOnAwake) Play();
    }
};

// An effect played with an input. It never plays by itself.
template <typename TInput>
class Effect : public ::Engine::Behaviour,
               public IPlayableEffect<TInput>,
               public IAsyncPlayableEffect<TInput>,
               public ICompletableEffect,
               public IPlayingEffect {
public:
    void Play(TInput data) override { this->PlayAsync(std::move(data)).Forget(); }
    virtual float Duration() const = 0;

protected:
    Effect() = default;
    Effect(const Effect&) = default;
};

} // namespace Effects
