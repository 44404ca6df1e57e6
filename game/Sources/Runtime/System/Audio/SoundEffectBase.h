#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// An effect that plays one sound id of the audio player after `Delay` seconds.
// - PlayAsync waits the delay as a task delay (no wait at 0 or less, so the sound plays inside
//   the call), then plays SFX on the player when the player is still alive and this
//   component has not been destroyed; the task completes after that.
// - IsPlaying stays false and Complete does nothing. The player is injected when not set.
class SoundEffectBase : public ::Effects::PlayableEffect<> {
public:
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    float m_delay = 0.0f;

    float Delay() const noexcept { return m_delay; }
    void SetDelay(float seconds) noexcept { m_delay = seconds; }

    ::Engine::Task<> PlayAsync() override;
    virtual PlayOneShotEffect::SoundEffect SFX() const = 0;

protected:
    SoundEffectBase() = default;
    SoundEffectBase(const SoundEffectBase& other) = default;

    void Inject(::Engine::DiContainer& container) override;
    void OnDestroy() override { m_isDestroyed = true; }

private:
    static ::Engine::Task<> PlayAfter(::Engine::Ref<SoundEffectBase> self, std::chrono::milliseconds delay);

    bool m_isDestroyed = false;
};

// Plays ButtonClicks.
class ButtonClickSoundEffect final : public SoundEffectBase {
public:
    PlayOneShotEffect::SoundEffect SFX() const override { return PlayOneShotEffect::SoundEffect::ButtonClicks; }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ButtonClickSoundEffect>(*this); }
};

// Plays the id chosen in scene or template data.
class PlaySoundEffect final : public SoundEffectBase {
public:
    PlayOneShotEffect::SoundEffect m_soundEffect = PlayOneShotEffect::SoundEffect::ButtonClicks;

    PlayOneShotEffect::SoundEffect SFX() const override { return m_soundEffect; }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlaySoundEffect>(*this); }
};

} // namespace Client::Runtime
