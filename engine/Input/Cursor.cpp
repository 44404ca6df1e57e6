/*
 * Keeps the wanted visibility and lock mode and pushes both to the device after each change. State
 * set while there is no device is kept and applied once SetDevice supplies one.
 */
#include "engine/Input/Cursor.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"

namespace Engine {

Cursor& Cursor::Current() { return Runtime::Current().Cursor(); }

void Cursor::SetVisible(bool visible) {
    m_visible = visible;
    Apply();
}

void Cursor::SetLockState(CursorLockMode lockState) {
    // An enum can hold an undefined number through a cast; such a value never reaches the device.
    if (!Enum::IsDefined(lockState)) {
        Log::Error("Cursor: {} is not a lock mode; the lock mode stays {}.", static_cast<int>(lockState),
                   Enum::Name(m_lockState));
        return;
    }
    m_lockState = lockState;
    Apply();
}

void Cursor::SetDevice(std::shared_ptr<ICursorDevice> device) {
    m_device = std::move(device);
    Apply();
}

void Cursor::Apply() {
    if (!m_device) return;
    try {
        m_device->ApplyCursor(m_visible, m_lockState);
    } catch (...) {
        Log::Exception(std::current_exception(), "Applying the cursor state");
    }
}

} // namespace Engine
