#pragma once

#include <memory>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/SetTimerViewCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Counts the timer down to a UTC end: stops every routine of this component, then runs the
// countdown on it: while UTC now is earlier than the end, m_set shows the time left and the
// routine waits one second; at or past the end m_set shows zero and the routine ends. The
// countdown also ends when the object is deactivated or destroyed; a second Execute replaces
// the first countdown.
class StartTimerViewCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::DateTime> {
public:
    Engine::Ref<SetTimerViewCommand> m_set;

    void Execute(Engine::DateTime end) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StartTimerViewCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_set); }

private:
    static Engine::Routine Countdown(Engine::Ref<SetTimerViewCommand> set, Engine::DateTime end);

    static constexpr Engine::Wait m_interval = Engine::Wait::Seconds(1.0f);
};

} // namespace Client::Runtime
