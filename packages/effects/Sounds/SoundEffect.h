#pragma once

#include "packages/effects/Sounds/BaseSoundEffect.h"

namespace Effects {

// Plays m_clip. Awake logs "SoundEffect: invalid clip value!" when it has none.
class SoundEffect : public BaseSoundEffect {
public:
    std::shared_ptr<::Engine::AudioClip> m_clip;

    SoundEffect() = default;
    SoundEffect(const SoundEffect& other) : BaseSoundEffect(other), m_clip(other.m_clip) {}

    std::shared_ptr<::Engine::AudioClip> Clip() override { return m_clip; }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SoundEffect>(*this); }

protected:
    void Awake() override;
};

// A sound effect whose Play() restarts a running play from the beginning (PlayAsync still
// refuses a start while playing).
class InterruptibleSoundEffect final : public SoundEffect {
public:
    InterruptibleSoundEffect() = default;
    InterruptibleSoundEffect(const InterruptibleSoundEffect& other) = default;

    void Play() override {
        Complete();
        SoundEffect::Play();
    }

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<InterruptibleSoundEffect>(*this);
    }
};

} // namespace Effects
