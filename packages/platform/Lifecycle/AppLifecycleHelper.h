#pragma once

#include <optional>

#include "engine/Scenes/Behaviour.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"

namespace SolVendar {

// The lifecycle component of the persistent platform object. Times are UTC readings of the
// process clock, so a FakeClock drives them in tests.
// - Pause: the seconds since a running pause began are measured first (0 when none); a pause
//   (re)starts the pause clock, a resume ends it and adds the seconds to the total; then the
//   event is raised with them. A second pause without a resume reports the first interval
//   and does not add it.
// - Focus loss records its time (never cleared); then the focus event is raised.
// - Every frame: OnUpdate(delta time) when anyone listens.
class AppLifecycleHelper : public Engine::Behaviour, public IAppLifecycleHelper {
public:
    Engine::Event<bool, float>& OnApplicationPauseEvent() override { return m_pauseEvent; }
    Engine::Event<bool>& OnApplicationFocusEvent() override { return m_focusEvent; }
    Engine::Event<float>& OnUpdate() override { return m_updateEvent; }

    float TimeFromLastPause() const;
    float TotalPauseTime() const override { return m_totalPauseTime + TimeFromLastPause(); }
    float TimeFromLastUnfocus() const override;
    Engine::Task<bool> AsyncYieldInstruction(Engine::Wait wait) override;
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override { return StartCoroutine(std::move(routine)); }

    // The engine's notifications.
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    Engine::Event<bool, float> m_pauseEvent;
    Engine::Event<bool> m_focusEvent;
    Engine::Event<float> m_updateEvent;
    float m_totalPauseTime = 0.0f;
    std::optional<Engine::DateTime> m_pauseDateTime;
    std::optional<Engine::DateTime> m_unfocusDateTime;
};

} // namespace SolVendar
