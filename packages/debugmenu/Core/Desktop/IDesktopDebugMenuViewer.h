#pragma once

namespace Velostra::DebugMenu {

class DesktopDebugMenu;

// What the pinned overlay asks of the screen that shows it.
class IDesktopDebugMenuViewer {
public:
    virtual ~IDesktopDebugMenuViewer() = default;
    virtual void Show(DesktopDebugMenu& menu) = 0;
    virtual void Hide(bool actuallyHide) = 0;
};

} // namespace Velostra::DebugMenu
