#pragma once

#include "packages/platform/Display/Display.h"

namespace SolVendar {

// Native dialogs as SDL message boxes, for a run with a window (the application installs them
// with NativePopups::SetDialogs). Each box is modal: the call returns once it is closed, and
// the callback runs then. A box that cannot be shown is logged and closes as Closed.
class SdlNativeDialogs final : public INativeDialogs {
public:
    void ShowMessage(const std::string& title, const std::string& message, const std::string& yes,
                     std::function<void()> onClosed) override;
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes, const std::string& no,
                    std::function<void(Result)> onClosed) override;
};

} // namespace SolVendar
