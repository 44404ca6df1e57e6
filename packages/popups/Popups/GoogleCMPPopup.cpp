/*
 * Runs the consent form as a start-up popup: the trigger and the need for consent make it due, and
 * Show then awaits the form, stores the answer and reports it.
 */
#include "packages/popups/Popups/GoogleCMPPopup.h"

#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"

namespace SolVendar::Popups {

using GoogleCMP::GoogleCMP;

// The consent state is asked only for a configured popup. A start that does not count leaves the
// old count, since the base never resets.
bool GoogleCMPPopup::IncrementAppStartCount() { return IsConfigured() && GoogleCMP::ConsentRequired(); }

bool GoogleCMPPopup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    if (!PopupsTriggerConfigHelper::CanShowPopup(Name(), condition)) return false;
    const bool required = GoogleCMP::ConsentRequired();
    Logger::Log("[SVDSDK][Popups] > ConsentRequired: {}", BoolText(required));
    return required;
}

Engine::Task<> GoogleCMPPopup::Show(std::string source) {
    const auto payload = Analytics::MakePayload({{"type", std::string("google_cmp_popup")}});
    Logger::Log("[SVDSDK][Popups] GoogleCMPPopup.Show({})", source);
    SDK::Analytics().LogEvent("GDPR_View", payload);
    co_await GoogleCMP::ShowPopup();
    const bool consent = GoogleCMP::TCStringHasConsent();
    Logger::Log("[SVDSDK][Popups] GoogleCMPPopup.Show({}) Consent: {}", source, BoolText(consent));
    // A refusal is stored too, as false.
    SDK::DataRegulations().SetGDPRConsentStatus(consent);
    if (consent) {
        // The extra field goes into a copy, so the payload already passed with GDPR_View stays
        // unchanged.
        const auto withString = std::make_shared<Analytics::ObjectPayload>(*payload);
        withString->Set("tcstring", GoogleCMP::TCString.value_or(std::string()));
        SDK::Analytics().LogEvent("GDPR_Consent", withString);
    }
}

} // namespace SolVendar::Popups
