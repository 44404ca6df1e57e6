#pragma once

#include <vector>

#include "packages/effects/Sounds/BaseSoundEffect.h"

namespace Effects {

// Plays one of m_clips, drawn uniformly through the engine's random source. Every read of
// Clip drops missing clips and draws again, so a play draws twice: the first pick only passes
// the clip test, the second is played and kept in m_next.
class RandomSoundEffect final : public BaseSoundEffect {
public:
    std::vector<std::shared_ptr<::Engine::AudioClip>> m_clips;

    RandomSoundEffect() = default;
    RandomSoundEffect(const RandomSoundEffect& other) : BaseSoundEffect(other), m_clips(other.m_clips) {}

    std::shared_ptr<::Engine::AudioClip> Clip() override;
    const std::shared_ptr<::Engine::AudioClip>& Next() const noexcept { return m_next; }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<RandomSoundEffect>(*this); }

protected:
    void Awake() override;

private:
    void Prune();

    std::shared_ptr<::Engine::AudioClip> m_next;
};

} // namespace Effects
