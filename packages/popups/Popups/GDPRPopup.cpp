/*
 * Stores whether GDPR applies from each init-call answer and makes the popup due from that flag
 * and the consent status. The settings store links the two halves, so the flag outlives the popup
 * object.
 */
#include "packages/popups/Popups/GDPRPopup.h"

#include "engine/App/Runtime.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar::Popups {

// The handler is static and touches only the settings, so it needs nothing from this object.
GDPRPopup::GDPRPopup() : m_initCall(SDK::GameServer().RegisterInitCallHandler(&GDPRPopup::InitCallHandler)) {}

void GDPRPopup::InitCallHandler(const GameServer::InitCallResponse& response) {
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // The latest answer wins: one without the section overwrites a stored true with false.
    SettingsStoreEx::SetBool(settings, AppliesForGDPRKey, response.DataRegulations ? response.DataRegulations->GDPR : false);
    settings.Save();
}

bool GDPRPopup::AppliesForGDPR() { return SettingsStoreEx::GetBool(Engine::Runtime::Current().Settings(), AppliesForGDPRKey, false); }

bool GDPRPopup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    if (!PopupsTriggerConfigHelper::CanShowPopup(Name(), condition)) return false;
    const bool applies = AppliesForGDPR();
    const bool hasStatus = SDK::DataRegulations().HasGDPRConsentStatus();
    Logger::Log("[SVDSDK][Popups] > AppliesForGDPR: {} HasGDPRConsentStatus: {}", BoolText(applies), BoolText(hasStatus));
    return applies && !hasStatus;
}

} // namespace SolVendar::Popups
