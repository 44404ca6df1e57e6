#pragma once

#include <memory>

#include "engine/Core/Enum.h"

namespace Engine {

// How the pointer is held by the window: free, locked (hidden at the window's centre, motion
// reported relative) or confined to the window.
HEX_ENUM(CursorLockMode, int, (None, 0), (Locked, 1), (Confined, 2));

// What shows the cursor: the window back end. Told every change, and the whole state when it
// is attached.
class ICursorDevice {
public:
    virtual ~ICursorDevice() = default;
    virtual void ApplyCursor(bool visible, CursorLockMode lockState) = 0;
};

// The pointer cursor of one runtime: visibility and lock mode. The values are kept here (a
// headless run only records them) and handed to the attached device at once.
class Cursor final {
public:
    static Cursor& Current(); // the current runtime's cursor

    bool Visible() const noexcept { return m_visible; }
    void SetVisible(bool visible);
    CursorLockMode LockState() const noexcept { return m_lockState; }
    // A value outside the enum is refused with a logged error.
    void SetLockState(CursorLockMode lockState);

    // Null detaches; the state stays.
    void SetDevice(std::shared_ptr<ICursorDevice> device);

private:
    void Apply();

    bool m_visible = true;
    CursorLockMode m_lockState = CursorLockMode::None;
    std::shared_ptr<ICursorDevice> m_device;
};

} // namespace Engine
