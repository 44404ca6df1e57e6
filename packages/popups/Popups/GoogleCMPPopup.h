#pragma once

#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// "Google_CMP": counts a start when configured and consent is required; due when consent is
// required; shows the consent form and stores its answer as the GDPR consent status
// ("GDPR_View" before, "GDPR_Consent" with the TC string only on consent).
class GoogleCMPPopup final : public Popup {
public:
    std::string Name() const override { return "Google_CMP"; }
    bool IncrementAppStartCount() override;
    bool ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) override;
    Engine::Task<> Show(std::string source) override;
};

} // namespace SolVendar::Popups
