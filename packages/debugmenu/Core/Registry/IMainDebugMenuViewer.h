#pragma once

namespace Velostra::DebugMenu {

class MainDebugMenu;

// What the main menu asks of the screen that shows it.
class IMainDebugMenuViewer {
public:
    virtual ~IMainDebugMenuViewer() = default;
    virtual void Show(MainDebugMenu& menu) = 0;
    virtual void Hide(bool actuallyHide) = 0;
};

} // namespace Velostra::DebugMenu
