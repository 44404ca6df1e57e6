/*
 * Plays a sound as two parts, a start on the audio source and a timer of the clip's length; the
 * timer decides when the play ends. m_cancellation is the one record of a running play: PlayAsync
 * fills it and Complete empties it. The timer's end and OnDestroy both go through Complete.
 */
#include "packages/effects/Sounds/BaseSoundEffect.h"

#include "engine/Tasks/Delay.h"
#include "packages/effects/Core/EffectLog.h"

namespace Effects {

void BaseSoundEffect::Awake() {
    m_mySource = GetComponent<::Engine::AudioSource>();
    if (::Engine::AudioSource* source = m_mySource.Get()) source->SetPlayOnAwake(false);
    Effect<>::Awake();
}

::Engine::Task<> BaseSoundEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "The effect is already playing!");
        return ::Engine::Task<>::CompletedTask();
    }
    ::Engine::AudioSource* source = m_mySource.Get();
    if (!source) return ::Engine::Task<>::CompletedTask();
    if (!IsLive(Clip())) {
        LogError(*this, "Invalid clip value!");
        return ::Engine::Task<>::CompletedTask();
    }
    m_cancellation = std::make_shared<::Engine::CancellationTokenSource>();
    source->SetClip(Clip());
    source->Play();
    const std::shared_ptr<::Engine::AudioClip>& playing = source->Clip();
    // The fraction of a millisecond is cut off: a clip of 1.2345 seconds waits 1234 ms. A source
    // without a clip waits 0 ms.
    const auto length = std::chrono::milliseconds(playing ? static_cast<long long>(playing->Length() * 1000.0f) : 0);
    return Wait(::Engine::Ref<BaseSoundEffect>(this), length, m_cancellation->Token());
}

::Engine::Task<> BaseSoundEffect::Wait(::Engine::Ref<BaseSoundEffect> self, std::chrono::milliseconds length,
                                       ::Engine::CancellationToken token) {
    co_await ::Engine::Delay(length, token);
    // Resolved again after the wait, because the component may have gone in the meantime.
    if (BaseSoundEffect* effect = self.Get()) effect->Complete();
}

void BaseSoundEffect::Complete() {
    if (::Engine::AudioSource* source = m_mySource.Get()) source->Stop();
    // Emptied before Cancel(), so code resumed by the cancellation already sees IsPlaying() as
    // false, and a nested Complete() has nothing left to cancel.
    if (std::shared_ptr<::Engine::CancellationTokenSource> running = std::move(m_cancellation)) {
        m_cancellation.reset();
        running->Cancel();
    }
}

float BaseSoundEffect::Duration() const {
    const ::Engine::AudioSource* source = m_mySource.Get();
    if (!source || !source->Clip()) return 0.0f;
    return source->Clip()->Length();
}

void BaseSoundEffect::OnDestroy() {
    Complete();
}

} // namespace Effects
