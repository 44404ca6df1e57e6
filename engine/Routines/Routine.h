#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

class Behaviour;
class RoutineScheduler;
class Routine;

namespace Detail {
struct RoutineRecord;
} // namespace Detail

// A frame-stepped coroutine started on a behaviour (Behaviour::StartCoroutine).
// - It runs synchronously to its first `co_await`, then resumes in the frame phase its Wait names.
// - `co_await OtherRoutine()` runs the other routine inline; the caller goes on when it ends,
//   and an exception it throws reaches the caller.
// - It ends silently (its frame is destroyed, locals run their destructors) when stopped, when
//   its behaviour is destroyed, or when its scene object stops being active in the hierarchy.
//   Disabling only the behaviour does not end it.
// - An exception that leaves the routine is logged and ends it.
// A Routine not yet started owns its coroutine frame and destroys it when dropped.
class Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Detail::RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation; // the routine awaiting this one inline
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(m_handle); }

    struct InlineAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) const;
        void await_resume() const;
    };
    InlineAwaiter operator co_await() && noexcept { return InlineAwaiter{m_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) noexcept : m_handle(handle) {}
    Handle Release() noexcept { return std::exchange(m_handle, {}); }
    void Reset() noexcept {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

// What a routine waits for at a `co_await`. A value: one Wait may be awaited again and again
// (each await measures from its own moment).
// - NextFrame: the routines phase of the next frame.
// - EndOfFrame: the end-of-frame phase of this frame (of the next one when already past it).
// - FixedStep: right after the next fixed step.
// - Seconds(s): the first routines phase, on a later frame, at which scaled time has moved s.
// - SecondsRealtime(s): the same on the real (unscaled) clock.
class Wait final {
public:
    enum class Kind : std::uint8_t { NextFrame, EndOfFrame, FixedStep, Seconds, SecondsRealtime };

    static constexpr Wait NextFrame() noexcept { return Wait(Kind::NextFrame, 0.0f); }
    static constexpr Wait EndOfFrame() noexcept { return Wait(Kind::EndOfFrame, 0.0f); }
    static constexpr Wait FixedStep() noexcept { return Wait(Kind::FixedStep, 0.0f); }
    static constexpr Wait Seconds(float seconds) noexcept { return Wait(Kind::Seconds, seconds); }
    static constexpr Wait SecondsRealtime(float seconds) noexcept { return Wait(Kind::SecondsRealtime, seconds); }

    constexpr Kind GetKind() const noexcept { return m_kind; }
    constexpr float Duration() const noexcept { return m_seconds; }

    // Awaitable from a Routine only.
    struct Awaiter {
        Kind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle handle) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_kind, m_seconds}; }

private:
    constexpr Wait(Kind kind, float seconds) noexcept : m_kind(kind), m_seconds(seconds) {}
    Kind m_kind;
    float m_seconds;
};

// A handle to a started routine. Empty, or naming a routine that may have ended.
// `co_await handle` inside another routine waits until that routine ends (finished, stopped
// or ended with its object); an empty or ended handle resumes at once.
class RoutineHandle final {
public:
    RoutineHandle() noexcept = default;

    bool IsRunning() const noexcept;
    explicit operator bool() const noexcept { return !m_record.expired(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept {
        return !a.m_record.owner_before(b.m_record) && !b.m_record.owner_before(a.m_record);
    }

    struct Awaiter {
        std::shared_ptr<Detail::RoutineRecord> target;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle handle) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_record.lock()}; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineRecord> record) noexcept : m_record(std::move(record)) {}
    std::weak_ptr<Detail::RoutineRecord> m_record;
};

} // namespace Engine
