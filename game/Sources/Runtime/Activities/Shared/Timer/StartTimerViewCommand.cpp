/*
 * Runs a coroutine that hands the time left to the set command once per interval until the end is
 * reached.
 */
#include "game/Sources/Runtime/Activities/Shared/Timer/StartTimerViewCommand.h"

namespace Client::Runtime {

void StartTimerViewCommand::Execute(Engine::DateTime end) {
    // Must come before the start, since it would stop the new countdown as well.
    StopAllCoroutines();
    StartCoroutine(Countdown(m_set, end));
}

Engine::Routine StartTimerViewCommand::Countdown(Engine::Ref<SetTimerViewCommand> set, Engine::DateTime end) {
    while (true) {
        const Engine::DateTime now = Engine::DateTime::UtcNow();
        if (now >= end) {
            if (set) set->Execute(Engine::TimeSpan::Zero());
            co_return;
        }
        if (set) set->Execute(end - now);
        co_await m_interval;
    }
}

} // namespace Client::Runtime
