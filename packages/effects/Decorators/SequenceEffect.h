#pragma once

#include <memory>
#include <vector>

#include "packages/effects/Core/EffectEntries.h"

namespace Effects {

// Plays its entries one after another, in list order.
// - PlayAsync: refused with "The effect is already playing!" while playing. Otherwise each
//   entry plays and is awaited in turn (an instant entry lets the next start inside the same
//   call) until the list ends or the sequence is completed; then Complete() runs and the task
//   finishes. An entry whose task fails or is cancelled ends the sequence's task the same way,
//   skips the closing Complete() and leaves the sequence idle.
// - Complete: idle at once, then Complete() on every entry (played, playing or not started).
// - Empty and destroyed entries count as no effect; Awake drops them. The list is walked by
//   index, so an Add during a play is safe (the new entry plays when the walk reaches it).
// - Duration: the sum over the live entries. A sequence destroyed while playing ends cancelled.
class SequenceEffect final : public Effect<> {
public:
    std::vector<EffectRef> m_effects;

    SequenceEffect() = default;
    SequenceEffect(const SequenceEffect& other) : Effect<>(other), m_effects(other.m_effects) {}

    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_isPlaying; }
    float Duration() const override;

    SequenceEffect& Add(EffectRef effect);

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SequenceEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { Detail::RemapEntries(m_effects, map); }

protected:
    void Awake() override;

private:
    static ::Engine::Task<> Run(::Engine::Ref<SequenceEffect> self);

    bool m_isPlaying = false;
};

} // namespace Effects
