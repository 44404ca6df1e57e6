#pragma once

#include <memory>
#include <optional>

#include "engine/Routines/Routine.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/effects/Core/Effect.h"

namespace Effects {

// Waits m_milliseconds of scaled game time on a routine of its own component.
// - PlayAsync: while waiting, logs "Effect is already playing!" and hands out the running
//   wait's task. Otherwise starts the wait (the length read now) and returns its task, which
//   finishes (true) when the wait ends or Complete() is called.
// - Complete (only while waiting): stops the routine and finishes the task.
// - Destroying the effect, or deactivating its object (which ends its routines), completes it,
//   so nobody waits for a wait that can no longer end. On an inactive object the play
//   finishes at once.
// - IsPlaying: while the routine is set. Duration: m_milliseconds / 1000.
class WaitEffect final : public Effect<> {
public:
    float m_milliseconds = 1000.0f;

    WaitEffect() = default;
    WaitEffect(const WaitEffect& other) : Effect<>(other), m_milliseconds(other.m_milliseconds) {}

    ::Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_process.has_value(); }
    float Duration() const override { return m_milliseconds / 1000.0f; }

    WaitEffect& SetDuration(float milliseconds) {
        m_milliseconds = milliseconds;
        return *this;
    }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<WaitEffect>(*this); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    ::Engine::Routine Process(float seconds);
    void Finish(bool stopRoutine); // stopRoutine false: called by the routine itself

    std::optional<::Engine::TaskCompletionSource<bool>> m_task;
    ::Engine::Task<> m_play; // what PlayAsync hands out for the running wait
    std::optional<::Engine::RoutineHandle> m_process;
};

} // namespace Effects
