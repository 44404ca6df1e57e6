#pragma once

#include <memory>

#include "packages/effects/Core/EffectEntries.h"

namespace Effects {

// Plays its successor again and again.
// - m_loops passes, then Complete(); 0 or less repeats until Complete() (-1 is the default).
// - PlayAsync: refused with "Currently in the playing state." while playing; without a
//   successor an error is logged and the play finishes at once. A failed or cancelled pass ends
//   the loop's task the same way and leaves the loop idle.
// - An endless loop whose pass ended inside its own call (an instant successor, a refused
//   start) waits for the next drain of the main-thread queue before the next pass, so frames
//   go on; finite loops play all such passes inside the call.
// - Complete (only while playing): completes the successor, then the loop is idle; the running
//   pass ends and the loop stops. One loop runs at a time: a play started right after Complete
//   (before the old loop saw it) ends the old loop, whenever its pass or wait ends.
// - Duration: one pass of the successor; -1 loops report infinity (with an error), no
//   successor reports 0 (with an error).
class LoopedEffect final : public Effect<> {
public:
    EffectRef m_successor;
    int m_loops = -1;

    LoopedEffect() = default;
    LoopedEffect(const LoopedEffect& other) : Effect<>(other), m_successor(other.m_successor), m_loops(other.m_loops) {}

    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_isPlaying; }
    float Duration() const override;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<LoopedEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_successor); }

private:
    // One play's loop; it ends as soon as its play is no longer the running one.
    static ::Engine::Task<> Run(::Engine::Ref<LoopedEffect> self, unsigned play);
    bool Runs(unsigned play) const noexcept { return m_isPlaying && m_play == play; }

    bool m_isPlaying = false;
    unsigned m_play = 0; // the number of the latest play
};

} // namespace Effects
