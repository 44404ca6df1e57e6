/*
 * Switches touch input between handlers by keeping one of them enabled per mode.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/CurrentInputModeState.h"

#include <string>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

void CurrentInputModeState::SetValue(InputMode value) {
    // Before the first write no handler is recorded, so the hand's is taken as the enabled one: a
    // first write of HammerPowerup disables it.
    Engine::Ref<Engine::Behaviour> current = m_started ? m_currentInputHandler : m_bankStackInputHandler;
    m_started = true;
    if (current) current->SetEnabled(false);
    switch (value) {
    case InputMode::Default: m_currentInputHandler = m_bankStackInputHandler; break;
    case InputMode::HammerPowerup: m_currentInputHandler = m_hammerPowerupInputHandler; break;
    case InputMode::HandPowerup: m_currentInputHandler = m_handPowerupInputHandler; break;
    default:
        m_currentInputHandler = nullptr;
        throw Engine::ArgumentOutOfRangeError("value: " + std::to_string(static_cast<int>(value)) + " is not an input mode");
    }
    if (m_currentInputHandler) m_currentInputHandler->SetEnabled(true);
    // Stored last, so a rejected value leaves the old mode readable.
    m_value = value;
}

} // namespace Client::Runtime
