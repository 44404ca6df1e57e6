#pragma once

#include <memory>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/effects/Core/Effect.h"

namespace Effects {

// Plays a clip on the audio source of its own scene object and stays playing for the clip's
// length, in real (monotonic) time, untouched by the time scale.
// - Awake: finds the audio source and switches off its own play-on-awake.
// - PlayAsync: "The effect is already playing!" while playing; nothing without a source;
//   "Invalid clip value!" when Clip gives no clip. Otherwise reads Clip again, assigns it,
//   starts the source and waits the clip's length in whole milliseconds; then Complete() and
//   the task finishes. Complete() during the wait ends the task cancelled.
// - Complete (playing or not): stops the source and cancels the running play.
// - Destroying the effect completes it, so no timer resumes into a destroyed component.
// - Duration: the length of the clip on the source now (0 without one).
class BaseSoundEffect : public Effect<> {
public:
    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_cancellation != nullptr; }
    float Duration() const override;

    const ::Engine::Ref<::Engine::AudioSource>& Source() const noexcept { return m_mySource; }
    // The clip the next play uses.
    virtual std::shared_ptr<::Engine::AudioClip> Clip() = 0;

protected:
    BaseSoundEffect() = default;
    BaseSoundEffect(const BaseSoundEffect& other) : Effect<>(other) {}

    void Awake() override;
    void OnDestroy() override;

    static bool IsLive(const std::shared_ptr<::Engine::AudioClip>& clip) { return clip && !clip->IsDestroyed(); }

private:
    static ::Engine::Task<> Wait(::Engine::Ref<BaseSoundEffect> self, std::chrono::milliseconds length,
                                 ::Engine::CancellationToken token);

    ::Engine::Ref<::Engine::AudioSource> m_mySource;
    std::shared_ptr<::Engine::CancellationTokenSource> m_cancellation;
};

} // namespace Effects
