#pragma once

namespace Velostra::DebugMenu {

// What a menu asks of the screen that shows it.
template <typename TMenu>
class IDebugMenuViewer {
public:
    virtual ~IDebugMenuViewer() = default;
    virtual void Show(TMenu& menu) = 0;
    virtual void Hide(bool actuallyHide) = 0;
};

} // namespace Velostra::DebugMenu
