#pragma once

#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// "IDFA": counts a start when configured, drops to 0 in a start that does not count; due
// while the tracking authorisation is NotDetermined; shows the tracking prompt sequence.
class IDFAPopup final : public Popup {
public:
    std::string Name() const override { return "IDFA"; }
    bool ResetAppStartCount() override { return true; }
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) override;
    Engine::Task<> Show(std::string source) override;
};

} // namespace SolVendar::Popups
