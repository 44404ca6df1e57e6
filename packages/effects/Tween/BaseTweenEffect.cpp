/*
 * Runs one tween at a time and presents it as a task. PlayAsync opens a completion source, has the
 * subclass build the tween in Create and attaches the callbacks; the endings lead to Finish, which
 * resolves the task. m_taskCompletionSource marks a play as running, while m_tweener names the
 * tween that belongs to it.
 */
#include "packages/effects/Tween/BaseTweenEffect.h"

#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Tween/TweenManager.h"
#include "packages/effects/Core/EffectLog.h"
#include "packages/effects/Core/PlayTask.h"

namespace Effects::Tween {

// Bit 32 is the marker and the low 32 bits hold the instance id: 5 gives 0x100000005. The cast to
// 32 bits keeps a negative id from spreading over the upper half, so -1 gives 0x1FFFFFFFF.
std::uint64_t TweenIdOf(const ::Engine::GameObject& object) noexcept {
    // Never 0 (no id), whatever the instance id.
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(object.InstanceId());
}

BaseTweenEffect::BaseTweenEffect(const BaseTweenEffect& other)
    : Effect<>(other),
      m_duration(other.m_duration),
      m_isSpeedBased(other.m_isSpeedBased),
      m_delay(other.m_delay),
      m_easeType(other.m_easeType),
      m_easeEnum(other.m_easeEnum),
      m_easeCurve(other.m_easeCurve),
      m_isLooped(other.m_isLooped),
      m_loops(other.m_loops),
      m_loopType(other.m_loopType) {}

::Engine::Task<> BaseTweenEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "Tween effect is playing now! You must complete it before starting new.");
        return ::Engine::Task<>::CompletedTask();
    }
    m_taskCompletionSource.emplace();
    // The copy made below is what the caller receives, because Finish() clears m_play if the play
    // ends before this method returns.
    m_play = Detail::PlayTaskOf(m_taskCompletionSource->Task());
    ::Engine::Task<> play = m_play;

    std::optional<::Engine::Tween> tween = Create();
    if (!tween) {
        if (::Engine::Log::IsEnabled(::Engine::LogLevel::Warning)) {
            std::string text = "BaseTweenEffect: Failed to create a tweener! [";
            text.append(Describe(*this)).append("]");
            ::Engine::Log::Write(::Engine::LogLevel::Warning, std::move(text));
        }
        // With no tween stored, this goes straight to Finish(), which makes the effect idle again.
        Complete();
        return ::Engine::Task<>::CompletedTask();
    }
    tween->SetSpeedBased(m_isSpeedBased).SetDelay(m_delay).SetId(TweenIdOf(GetGameObject()));
    // Stored before the callbacks are attached, since the kill callback compares against it.
    m_tweener = tween;
    if (m_easeType == EaseTypes::Curve) tween->SetEase(m_easeCurve);
    else if (m_easeType == EaseTypes::Enum) tween->SetEase(m_easeEnum);
    if (m_isLooped) tween->SetLoops(m_loops, m_loopType);

    const ::Engine::Ref<BaseTweenEffect> self(this);
    tween->OnComplete([self] {
        if (BaseTweenEffect* effect = self.Get()) effect->Complete();
    });
    // Killed from outside (by id, or its target destroyed): the play ends with it.
    tween->OnKill([self, killed = *tween] {
        BaseTweenEffect* effect = self.Get();
        // Only the current tween may end the play. Complete() empties m_tweener before it kills,
        // so its own kill is ignored here, and a late kill of an older tween cannot end a newer
        // play.
        if (!effect || !effect->m_tweener || !(*effect->m_tweener == killed)) return;
        effect->m_tweener.reset();
        effect->Finish();
    });
    return play;
}

void BaseTweenEffect::Complete() {
    if (std::optional<::Engine::Tween> tween = std::exchange(m_tweener, std::nullopt)) {
        if (tween->IsActive()) {
            // A negative loop count means endless looping, which has no end to jump to.
            if (tween->Loops() < 0) tween->Kill(true);
            else tween->Complete(false);
        }
    }
    Finish();
}

void BaseTweenEffect::Finish() {
    // Taken out before the result is set, so a repeated call does nothing, and a waiter resumed by
    // the result finds the effect idle and can start it again.
    if (std::optional<::Engine::TaskCompletionSource<bool>> task = std::exchange(m_taskCompletionSource, std::nullopt)) {
        m_play = {};
        task->TrySetResult(true);
    }
}

BaseTweenEffect::~BaseTweenEffect() {
    if (!m_taskCompletionSource) return;
    m_tweener.reset();
    Finish();
}

void BaseTweenEffect::OnDestroy() {
    // The tween manager is used only while a runtime exists. The steps after it still end the play
    // when there is none.
    if (::Engine::Runtime::TryCurrent()) ::Engine::TweenManager::Current().Kill(TweenIdOf(GetGameObject()));
    m_tweener.reset();
    Finish();
}

} // namespace Effects::Tween
