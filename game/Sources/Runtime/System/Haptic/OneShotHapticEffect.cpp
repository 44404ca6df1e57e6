/*
 * Sends a clip, a preset or a constant vibration to the haptic service and keeps a playing mark
 * for as long as the clip lasts. Awake settles the settings first; PlayAsync then sets the mark,
 * calls Play and starts WaitThenClear, which drops the mark when the length has passed. The token
 * source in m_wait belongs to the latest wait, and a new play, Complete or OnDestroy cancels it.
 * The button variant feeds clicks straight into Play.
 */
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/OneShotHapticEffect.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"

namespace Client::Runtime::Haptic {

// m_isPlaying and m_wait are left out on purpose of the list and take their defaults: a shared
// token source would let one effect cancel the other's wait.
OneShotHapticEffect::OneShotHapticEffect(const OneShotHapticEffect& other)
    : ::Effects::Effect<>(other),
      m_waitForCompletion(other.m_waitForCompletion),
      m_clip(other.m_clip),
      m_fallbackHapticPreset(other.m_fallbackHapticPreset),
      m_hapticType(other.m_hapticType),
      m_amplitude(other.m_amplitude),
      m_duration(other.m_duration),
      m_hapticsConfigurationProvider(other.m_hapticsConfigurationProvider) {}

void OneShotHapticEffect::Inject(::Engine::DiContainer& container) {
    // A provider that is already set wins. Awake copes with a null one by treating it like a
    // missing row.
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
}

void OneShotHapticEffect::Awake() {
    // The row has to be applied before the base Awake below, which may start playing at once with
    // these settings.
    if (m_hapticType != HapticConfig::EntryType::None) {
        std::optional<HapticConfig::HapticEntry> row;
        if (m_hapticsConfigurationProvider) row = m_hapticsConfigurationProvider->FirstEntry(m_hapticType);
        if (row) {
            m_clip = row->Clip;
            m_fallbackHapticPreset = row->FallbackHapticPreset;
            m_amplitude = row->Amplitude;
            m_duration = row->Duration;
        } else {
            // Amplitude and duration survive a missing row, so an effect set to 0.5 and 0.2 still
            // plays as a constant vibration.
            m_clip = DefaultHapticClipsLibrary::Clip::None;
            m_fallbackHapticPreset = -1;
        }
    }
    ::Effects::Effect<>::Awake();
}

void OneShotHapticEffect::OnDestroy() {
    if (m_wait) m_wait->Cancel();
    m_wait.reset();
    m_isPlaying = false;
}

bool OneShotHapticEffect::HasSomethingToPlay() const {
    // These are the same three cases that Play tries, and the two must change together, or
    // PlayAsync would mark an effect as playing that plays nothing. The default settings give
    // false, because the duration is 0.
    return m_clip != DefaultHapticClipsLibrary::Clip::None || m_fallbackHapticPreset != -1 ||
           (m_amplitude != 0.0f && m_duration != 0.0f);
}

void OneShotHapticEffect::Play() {
    HapticService* service = HapticService::Instance().Get();
    if (!service) {
        ::Engine::Log::Error("Playing haptic failed: there is no haptic service.");
        return;
    }
    // A standard exception ends here, so PlayAsync still goes on to its wait after a failed play.
    try {
        if (m_clip != DefaultHapticClipsLibrary::Clip::None)
            service->PlayClip(m_clip, m_fallbackHapticPreset);
        else if (m_fallbackHapticPreset != -1)
            service->PlayPreset(m_fallbackHapticPreset);
        else if (m_amplitude != 0.0f && m_duration != 0.0f)
            service->PlayConstant(m_amplitude, 0.0f, m_duration);
    } catch (const std::exception& error) {
        ::Engine::Log::Error("Playing haptic failed: {}", error.what());
        ::Engine::Log::Exception(error);
    }
}

::Engine::Task<> OneShotHapticEffect::PlayAsync() {
    if (!HapticService::HapticEnabled() || !HasSomethingToPlay()) return ::Engine::Task<>::CompletedTask();
    m_isPlaying = true;
    Play();
    // Without this the earlier wait would clear the mark during the new play: with a 500 ms clip
    // replayed after 300 ms, it would fire at 500 although the new play lasts until 800.
    if (m_wait) m_wait->Cancel();
    m_wait = std::make_shared<::Engine::CancellationTokenSource>();
    HapticService* service = HapticService::Instance().Get();
    // Read after Play, since the length is that of the clip just loaded; m_duration has no part in
    // it.
    const float seconds = service ? service->ClipDuration() : 0.0f;
    // NaN, infinite and negative lengths become 0 before the integer cast. Rounding matters
    // because 0.35f is slightly below 0.35: it gives 350 ms, where truncation would give 349.
    const double milliseconds = std::isfinite(seconds) && seconds > 0.0f ? std::round(static_cast<double>(seconds) * 1000.0) : 0.0;
    ::Engine::Task<> wait = WaitThenClear(::Engine::Ref<OneShotHapticEffect>(this),
                                          std::chrono::milliseconds(static_cast<long long>(milliseconds)), m_wait->Token());
    if (m_waitForCompletion) return wait;
    wait.Forget();
    return ::Engine::Task<>::CompletedTask();
}

::Engine::Task<> OneShotHapticEffect::WaitThenClear(::Engine::Ref<OneShotHapticEffect> self, std::chrono::milliseconds length,
                                                    ::Engine::CancellationToken token) {
    // A cancelled wait does not reach the next line, so the mark is left to whoever cancelled:
    // Complete clears it, a replay keeps it set.
    co_await ::Engine::Delay(length, token);
    // Looked up after the delay, as the effect may have been destroyed meanwhile.
    if (OneShotHapticEffect* effect = self.Get()) effect->m_isPlaying = false;
}

void OneShotHapticEffect::Complete() {
    // The stop is sent even when this effect has no wait pending.
    if (HapticService* service = HapticService::Instance().Get()) service->Stop();
    if (m_wait) m_wait->Cancel();
    m_wait.reset();
    m_isPlaying = false;
}

void ButtonClickHapticEffect::Awake() {
    if (::Engine::Button* button = GetComponent<::Engine::Button>().Get())
        m_click = button->onClick.Connect([self = ::Engine::Ref<ButtonClickHapticEffect>(this)] {
            // A click calls Play, not PlayAsync, so it neither sets the playing mark nor starts a
            // wait.
            if (ButtonClickHapticEffect* effect = self.Get()) effect->Play();
        });
    OneShotHapticEffect::Awake();
}

void ButtonClickHapticEffect::OnDestroy() {
    m_click.Disconnect();
    OneShotHapticEffect::OnDestroy();
}

} // namespace Client::Runtime::Haptic
