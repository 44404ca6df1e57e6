#pragma once

#include <memory>
#include <vector>

#include "packages/effects/Core/EffectEntries.h"

namespace Effects {

// Plays all its entries at once.
// - PlayAsync: refused with "Currently in the playing state." while any entry plays, whoever
//   started it. Otherwise starts every entry in list order inside the call and returns a task
//   that ends when all of theirs have: failed with the first failure if one failed (further
//   failures are logged), else cancelled if one was cancelled, else finished.
// - Complete: Complete() on every live entry. IsPlaying: any live entry plays (no flag of
//   its own). Duration: the largest entry Duration, 0 with no live entry.
// - Empty and destroyed entries count as no effect; Awake drops them.
class ParallelEffect final : public Effect<> {
public:
    std::vector<EffectRef> m_effects;

    ParallelEffect() = default;
    ParallelEffect(const ParallelEffect& other) : Effect<>(other), m_effects(other.m_effects) {}

    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override;
    float Duration() const override;

    ParallelEffect& Add(EffectRef effect);

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ParallelEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { Detail::RemapEntries(m_effects, map); }

protected:
    void Awake() override;
};

} // namespace Effects
