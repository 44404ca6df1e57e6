/*
 * Makes the tracking prompts due only while the system's authorisation is undecided, and hands the
 * showing to IDFAPopupsHelper. Once the user has decided, matching counters no longer bring it up.
 */
#include "packages/popups/Popups/IDFAPopup.h"

#include "packages/platform/Display/Display.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/popups/Popups/IDFAPopupsHelper.h"

namespace SolVendar::Popups {

bool IDFAPopup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    // Without matching counters the authorisation status is neither read nor logged.
    if (!PopupsTriggerConfigHelper::CanShowPopup(Name(), condition)) return false;
    const IDFAPlugin::Status status = IDFAPlugin::AuthorizationStatus();
    Logger::Log("[SVDSDK][Popups] > AuthorizationStatus: {} == NotDetermined", IDFAPlugin::ToString(status));
    return status == IDFAPlugin::Status::NotDetermined;
}

Engine::Task<> IDFAPopup::Show(std::string source) { co_await IDFAPopupsHelper::ShowSequence(std::move(source)); }

} // namespace SolVendar::Popups
