#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math/AnimationCurve.h"
#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tween/Ease.h"

namespace Engine {

// How a loop runs: from the start again, back and forth, or on from where the last ended.
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };
// How a rotation turns: the shortest way (0), or through the written Euler angles, beyond 360.
enum class RotateMode : std::uint8_t { Shortest = 0, Beyond360 = 1 };

namespace Detail {
struct TweenRecord;
struct TweenCore;
} // namespace Detail

// A handle to a tween of the current runtime's TweenManager. Tweens start by themselves;
// the setters apply before the first step (set them right after creating the tween).
// A handle stays valid after its tween is gone: IsComplete answers true, controls do nothing.
class Tween final {
public:
    Tween() noexcept = default;

    bool IsActive() const noexcept; // created and not yet completed or killed
    bool IsComplete() const noexcept { return !IsActive(); }
    int Loops() const noexcept; // the loop count set (0 once gone)

    // Setters (fluent).
    Tween& SetSpeedBased(bool speedBased = true);   // the duration given is a speed
    Tween& SetDelay(float seconds);                 // negative counts as 0
    Tween& SetId(std::uint64_t id);                 // 0: none
    Tween& SetTarget(Ref<Object> target);           // killed when it is destroyed
    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);    // progress over time 0..1
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // 0, 1: once; negative: endless
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback); // after each step that moved the value

    // Jumps to the end of the last loop and ends; with callbacks the completion callback fires
    // (once), then the kill callback; without, none fires. An endless tween has no end: it
    // stays where it is and goes on.
    void Complete(bool withCallbacks = false);
    // Ends the tween (the kill callback fires); with complete, as Complete(true) first when it
    // has an end.
    void Kill(bool complete = false);

    friend bool operator==(const Tween& a, const Tween& b) noexcept {
        return a.m_record == b.m_record && a.m_generation == b.m_generation;
    }

private:
    friend class TweenManager;
    Tween(std::weak_ptr<Detail::TweenCore> core, Detail::TweenRecord* record, std::uint32_t generation) noexcept
        : m_core(std::move(core)), m_record(record), m_generation(generation) {}
    Detail::TweenRecord* Live() const noexcept;

    std::weak_ptr<Detail::TweenCore> m_core;
    Detail::TweenRecord* m_record = nullptr;
    std::uint32_t m_generation = 0;
};

} // namespace Engine
