#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math/AnimationCurve.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tween/Tween.h"
#include "packages/effects/Core/Effect.h"

namespace Effects::Tween {

// The tween id of an effect's scene object: every tween effect on one object shares it.
std::uint64_t TweenIdOf(const ::Engine::GameObject& object) noexcept;

// An effect that drives one value of an engine object through a tween; a subclass builds the
// tween in Create (which also sets the start value at once).
// - PlayAsync: while playing, logs "Tween effect is playing now! You must complete it before
//   starting new." and hands out a finished task. Otherwise Create; on the tween: speed-based,
//   delay, the object's id, the ease (Curve or Enum by m_easeType), loops when m_isLooped, and
//   Complete() at its end. Without a tween: the warning "BaseTweenEffect: Failed to create a
//   tweener!" and a finished play.
// - Complete: a finite running tween jumps to its end (no callbacks); an endless one is killed;
//   then the task finishes (true). Safe to re-enter from the tween's callbacks.
// - A tween killed from outside (the destroy callback's kill by id, which reaches every tween
//   effect on the object, or a destroyed target) ends the play too, so no waiter hangs.
// - IsPlaying: from the start of a play to its end. Duration: m_duration.
class BaseTweenEffect : public Effect<> {
public:
    enum class EaseTypes : int { Enum = 0, Curve = 1 };

    float m_duration = 1.0f;
    bool m_isSpeedBased = false;
    float m_delay = 0.0f;
    EaseTypes m_easeType = EaseTypes::Enum;
    ::Engine::Ease m_easeEnum = ::Engine::Ease::Linear;
    ::Engine::AnimationCurve m_easeCurve = ::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_isLooped = false;
    int m_loops = 0;
    ::Engine::LoopType m_loopType = ::Engine::LoopType::Yoyo;

    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_taskCompletionSource.has_value(); }
    float Duration() const override { return m_duration; }

    BaseTweenEffect& SetDuration(float duration) { return Set(m_duration, duration); }
    BaseTweenEffect& SetDelay(float delay) { return Set(m_delay, delay); }
    BaseTweenEffect& SetEase(::Engine::Ease ease) { return Set(m_easeEnum, ease); }
    BaseTweenEffect& SetEase(const ::Engine::AnimationCurve& curve) { return Set(m_easeCurve, curve); }
    BaseTweenEffect& SetIsLooped(bool isLooped) { return Set(m_isLooped, isLooped); }
    BaseTweenEffect& SetLoops(int loops) { return Set(m_loops, loops); }
    BaseTweenEffect& SetLoopType(::Engine::LoopType loopType) { return Set(m_loopType, loopType); }

    float Delay() const noexcept { return m_delay; }
    ::Engine::Ease EaseEnum() const noexcept { return m_easeEnum; }
    const ::Engine::AnimationCurve& EaseCurve() const noexcept { return m_easeCurve; }
    int Loops() const noexcept { return m_loops; }
    ::Engine::LoopType LoopType() const noexcept { return m_loopType; }

    // A play still pending ends here: an object that never became active is destroyed
    // without OnDestroy, and its play's task would wait for good.
    ~BaseTweenEffect() override;

protected:
    BaseTweenEffect() = default;
    // A copy takes the settings and starts idle.
    BaseTweenEffect(const BaseTweenEffect& other);

    // The new tween, with the start value set; none (and nothing set) when a needed object
    // is missing.
    virtual std::optional<::Engine::Tween> Create() = 0;
    void OnDestroy() override;

private:
    template <typename T, typename V>
    BaseTweenEffect& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return *this;
    }
    void Finish();

    std::optional<::Engine::Tween> m_tweener;
    std::optional<::Engine::TaskCompletionSource<bool>> m_taskCompletionSource;
    ::Engine::Task<> m_play;
};

} // namespace Effects::Tween
