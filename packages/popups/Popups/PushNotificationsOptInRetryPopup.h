#pragma once

#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// "PushNotifications_Retry_OptIn": counts a start when configured; due while the push
// permission is Denied; a two-button dialog whose yes opens the notification settings.
class PushNotificationsOptInRetryPopup final : public Popup {
public:
    static constexpr const char* TitleKey = "Native/PushRetryOptIn_title";
    static constexpr const char* TitleDefault = "Notifications not Available";
    static constexpr const char* BodyKey = "Native/PushRetryOptIn_body";
    static constexpr const char* BodyDefault = "You have previously denied Notifications. Please go to settings to enable.";
    static constexpr const char* YesKey = "Native/PushRetryOptIn_yes";
    static constexpr const char* YesDefault = "Settings";
    static constexpr const char* NoKey = "Native/PushRetryOptIn_no";
    static constexpr const char* NoDefault = "Cancel";

    std::string Name() const override { return "PushNotifications_Retry_OptIn"; }
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) override;
    Engine::Task<> Show(std::string source) override;
};

} // namespace SolVendar::Popups
