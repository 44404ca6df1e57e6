#pragma once

#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// "Allow_Notifications": counts a start when configured; due while the push permission is
// NotDetermined or Provisional; shows the pre-permission prompt when the remote switch is on
// (accepted: the system request), else the system request at once.
class PushNotificationsPopup : public Popup {
public:
    std::string Name() const override { return "Allow_Notifications"; }
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) override;
    Engine::Task<> Show(std::string source) override;
    // Accepted at once: there is no pre-permission prompt of its own.
    virtual Engine::Task<bool> ShowPreemptivePopup();

    // The remote "should_show_push_preemptive_popup", false by default.
    static bool ShouldShowPreemptivePopup();
};

} // namespace SolVendar::Popups
