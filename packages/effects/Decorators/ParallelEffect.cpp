/*
 * Starts every live entry inside one call and joins their tasks into one. PlayAsync gathers the
 * tasks and finishes at once when all have already succeeded; otherwise AllOf awaits them and
 * reports the combined outcome. No playing state is stored here, so IsPlaying, Complete and
 * Duration ask the entries each time.
 */
#include "packages/effects/Decorators/ParallelEffect.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Log.h"
#include "packages/effects/Core/EffectLog.h"

namespace Effects {

namespace {

// Ends when every task has: with the first failure, else cancelled when one was, else finished.
::Engine::Task<> AllOf(std::vector<::Engine::Task<>> plays) {
    std::exception_ptr failure;
    bool cancelled = false;
    // Awaiting in list order takes no longer than the slowest play, since all were started before:
    // plays of 1, 3 and 2 seconds end after 3.
    for (::Engine::Task<>& play : plays) {
        try {
            co_await play;
        } catch (const ::Engine::OperationCanceledError&) {
            // Only noted, so the remaining plays are still awaited and a later failure can take
            // precedence.
            cancelled = true;
        } catch (...) {
            if (!failure) failure = std::current_exception();
            else ::Engine::Log::Exception(std::current_exception(), "A further entry of a parallel effect failed");
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (cancelled) throw ::Engine::TaskCanceledError("An entry of the parallel effect was cancelled.");
}

} // namespace

::Engine::Task<> ParallelEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "Currently in the playing state.");
        return ::Engine::Task<>::CompletedTask();
    }
    std::vector<::Engine::Task<>> plays;
    plays.reserve(m_effects.size());
    // An index stays usable if an entry's start adds to m_effects, where a reallocation would
    // invalidate iterators.
    for (std::size_t index = 0; index < m_effects.size(); ++index) {
        if (Effect<>* entry = m_effects[index].Get()) plays.push_back(entry->PlayAsync());
    }
    // True for an empty list too, so a play without live entries finishes here. A task that has
    // already failed or been cancelled still goes to AllOf.
    if (std::all_of(plays.begin(), plays.end(), [](const ::Engine::Task<>& play) { return play.IsCompletedSuccessfully(); }))
        return ::Engine::Task<>::CompletedTask();
    return AllOf(std::move(plays));
}

void ParallelEffect::Complete() {
    ::Engine::Detail::ScopedResumeBatch batch; // awaiting code goes on once every entry is done
    for (std::size_t index = 0; index < m_effects.size(); ++index) {
        if (Effect<>* entry = m_effects[index].Get()) entry->Complete();
    }
}

bool ParallelEffect::IsPlaying() const {
    return std::any_of(m_effects.begin(), m_effects.end(), [](const EffectRef& entry) {
        const Effect<>* effect = entry.Get();
        return effect && effect->IsPlaying();
    });
}

float ParallelEffect::Duration() const {
    float longest = 0.0f;
    for (const EffectRef& entry : m_effects) {
        if (const Effect<>* effect = entry.Get()) longest = std::max(longest, effect->Duration());
    }
    return longest;
}

ParallelEffect& ParallelEffect::Add(EffectRef effect) {
    m_effects.push_back(std::move(effect));
    return *this;
}

void ParallelEffect::Awake() {
    // Pruned before the base Awake, which may start the play.
    Detail::PruneEntries(m_effects);
    Effect<>::Awake();
}

} // namespace Effects
