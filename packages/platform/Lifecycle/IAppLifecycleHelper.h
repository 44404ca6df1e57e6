#pragma once

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Tasks/Task.h"

namespace SolVendar {

// The platform's view of the application's lifecycle: pause, focus and per-frame events,
// time spent paused, and frame-stepped routines for code that is not a component.
class IAppLifecycleHelper {
public:
    virtual ~IAppLifecycleHelper() = default;

    // (paused, seconds): on a resume the seconds are the length of the pause just ended.
    virtual Engine::Event<bool, float>& OnApplicationPauseEvent() = 0;
    virtual Engine::Event<bool>& OnApplicationFocusEvent() = 0;
    // The frame's delta time in seconds.
    virtual Engine::Event<float>& OnUpdate() = 0;
    // Seconds of completed pauses plus the running one.
    virtual float TotalPauseTime() const = 0;
    // Seconds since focus was last lost; 0 when it never was.
    virtual float TimeFromLastUnfocus() const = 0;
    // A task completed with true once the wait has run on the lifecycle component.
    virtual Engine::Task<bool> AsyncYieldInstruction(Engine::Wait wait) = 0;
    virtual Engine::RoutineHandle StartRoutine(Engine::Routine routine) = 0;
};

} // namespace SolVendar
