#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routines/Routine.h"

namespace Engine {

class Behaviour;
class FrameTime;

namespace Detail {

// One started routine (engine internal).
struct RoutineRecord : std::enable_shared_from_this<RoutineRecord> {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint; // the innermost suspended frame
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    int waitFrame = 0;
    double due = 0.0;
    bool running = false;
    bool ended = false;
    bool stopRequested = false;
    std::vector<std::shared_ptr<RoutineRecord>> waiters; // routines awaiting this one

    ~RoutineRecord();
};

} // namespace Detail

// Runs the routines of one runtime: starts them on their behaviour, keeps each wait in its
// list, resumes them in the frame phases, and ends them (destroying their frames) when they
// finish, are stopped, or their behaviour stops being active or alive.
class RoutineScheduler final {
public:
    explicit RoutineScheduler(const FrameTime& time) noexcept : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    // Stops the routine if it belongs to `owner`.
    void Stop(Behaviour& owner, const RoutineHandle& handle);
    void StopAll(Behaviour& owner);
    std::size_t RunningCount() const noexcept { return m_running; }

    // Frame phases.
    void ResumeFixedStep();
    void ResumeFrame(); // next-frame and timed waits
    void ResumeEndOfFrame();

    // Used by the awaiters.
    void Suspend(Detail::RoutineRecord& record, Wait wait, std::coroutine_handle<> at);
    void SuspendOn(Detail::RoutineRecord& record, const std::shared_ptr<Detail::RoutineRecord>& target,
                   std::coroutine_handle<> at);

private:
    using List = std::vector<std::shared_ptr<Detail::RoutineRecord>>;

    void Resume(const std::shared_ptr<Detail::RoutineRecord>& record);
    void End(const std::shared_ptr<Detail::RoutineRecord>& record);
    void Kill(const std::shared_ptr<Detail::RoutineRecord>& record);
    void ResumeWaiters(const std::shared_ptr<Detail::RoutineRecord>& record);
    List& ListFor(Wait::Kind kind);
    void ResumeAll(List& list, List& spare);
    bool IsDue(const Detail::RoutineRecord& record) const;

    const FrameTime& m_time;
    List m_frameWaits;   // next frame, seconds, realtime seconds
    List m_endOfFrame;
    List m_fixedStep;
    List m_ready;        // waiters of routines that were stopped; resumed in the next routines phase
    // The buffers a pass walks while new waits go to the lists above; empty between passes.
    List m_frameWaitsSpare;
    List m_endOfFrameSpare;
    List m_fixedStepSpare;
    List m_readySpare;
    std::size_t m_running = 0;
};

} // namespace Engine
