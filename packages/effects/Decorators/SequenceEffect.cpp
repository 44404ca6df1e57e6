/*
 * Plays entries one at a time in a coroutine that looks up the sequence again before each step,
 * since it may be destroyed during an await. PlayAsync sets the playing flag and starts Run;
 * Complete clears it, which tells Run to stop before the next entry.
 */
#include "packages/effects/Decorators/SequenceEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Effects {

::Engine::Task<> SequenceEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "The effect is already playing!");
        return ::Engine::Task<>::CompletedTask();
    }
    m_isPlaying = true;
    return Run(::Engine::Ref<SequenceEffect>(this));
}

::Engine::Task<> SequenceEffect::Run(::Engine::Ref<SequenceEffect> self) {
    for (std::size_t index = 0;; ++index) {
        SequenceEffect* sequence = self.Get();
        if (!sequence) throw ::Engine::TaskCanceledError("The sequence effect was destroyed while playing.");
        if (!sequence->m_isPlaying || index >= sequence->m_effects.size()) break;
        Effect<>* entry = sequence->m_effects[index].Get();
        // The continue still advances index, so an empty entry is stepped over without ending the
        // walk.
        if (!entry) continue;
        ::Engine::Task<> play = entry->PlayAsync();
        try {
            co_await play;
        } catch (...) {
            // The sequence may be gone when the entry fails, so the flag is reached through the
            // Ref.
            if (SequenceEffect* alive = self.Get()) alive->m_isPlaying = false;
            throw;
        }
    }
    // Nothing suspends between the loop's last lookup and this call, so self still refers to the
    // sequence found there.
    self->Complete();
}

void SequenceEffect::Complete() {
    // A play resumed by an entry's end goes on after this call, not inside it.
    ::Engine::Detail::ScopedResumeBatch batch;
    m_isPlaying = false;
    for (std::size_t index = 0; index < m_effects.size(); ++index) {
        if (Effect<>* entry = m_effects[index].Get()) entry->Complete();
    }
}

float SequenceEffect::Duration() const {
    float total = 0.0f;
    for (const EffectRef& entry : m_effects) {
        if (const Effect<>* effect = entry.Get()) total += effect->Duration();
    }
    return total;
}

SequenceEffect& SequenceEffect::Add(EffectRef effect) {
    m_effects.push_back(std::move(effect));
    return *this;
}

void SequenceEffect::Awake() {
    Detail::PruneEntries(m_effects);
    Effect<>::Awake();
}

} // namespace Effects
