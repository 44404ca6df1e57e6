#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime::Haptic {

// An effect that plays one vibration through HapticService::Instance().
// - When awakened, with `m_hapticType` not None, the first row of that type in the provider's
//   table replaces clip, preset, amplitude and duration; without the row (or the table) the
//   clip becomes None and the preset -1, amplitude and duration stay. Then the effect base's
//   play-on-awake.
// - Play: the clip (with the preset as fallback), else the preset when not -1, else a
//   constant vibration when amplitude and duration are both non-zero, else nothing. A
//   failure (no service, a failing plug-in) is logged as "Playing haptic failed: ..." and
//   goes no further.
// - PlayAsync: while haptics are on and there is something to play, marks playing, plays,
//   and waits the plug-in's length of its current clip (monotonic time), then clears the mark;
//   the wait is returned when `m_waitForCompletion`, else a finished task. Otherwise a
//   finished task.
// - Complete: stops the vibration, cancels the wait (its task ends cancelled), clears the mark.
// The provider is injected when not set.
class OneShotHapticEffect : public ::Effects::Effect<> {
public:
    bool m_waitForCompletion = true;
    DefaultHapticClipsLibrary::Clip m_clip = DefaultHapticClipsLibrary::Clip::None;
    int m_fallbackHapticPreset = -1;
    HapticConfig::EntryType m_hapticType = HapticConfig::EntryType::None;
    float m_amplitude = 1.0f;
    float m_duration = 0.0f;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    void Play() override;
    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_isPlaying; }
    float Duration() const override { return m_duration; }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<OneShotHapticEffect>(*this); }

    OneShotHapticEffect() = default;
    // A copy starts idle, with the settings.
    OneShotHapticEffect(const OneShotHapticEffect& other);

protected:
    void Inject(::Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasSomethingToPlay() const;
    static ::Engine::Task<> WaitThenClear(::Engine::Ref<OneShotHapticEffect> self, std::chrono::milliseconds length,
                                          ::Engine::CancellationToken token);

    bool m_isPlaying = false;
    std::shared_ptr<::Engine::CancellationTokenSource> m_wait;
};

// OneShotHapticEffect played on every click of the button on its own object (the listener
// is added when awakened and removed when destroyed).
class ButtonClickHapticEffect final : public OneShotHapticEffect {
public:
    ButtonClickHapticEffect() = default;
    ButtonClickHapticEffect(const ButtonClickHapticEffect& other) : OneShotHapticEffect(other) {}
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ButtonClickHapticEffect>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ::Engine::Connection m_click;
};

} // namespace Client::Runtime::Haptic
