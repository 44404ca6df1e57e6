/*
 * Supplies the default behaviour of a popup, resting on the remote trigger record and the virtual
 * Name, so a subclass that only names itself still gets counting and trigger checks.
 */
#include "packages/popups/Popups/Popup.h"

#include <algorithm>

namespace SolVendar::Popups {

bool Popup::IsConfigured() const {
    const std::optional<PopupTriggerConfig> config = PopupsTriggerConfigHelper::GetConfig();
    if (!config || !config->Order || !config->PopupTriggers) return false;
    const std::string name = Name();
    // Both are needed: a name in the order without a trigger entry is not configured.
    return std::find(config->Order->begin(), config->Order->end(), name) != config->Order->end() && config->PopupTriggers->count(name) > 0;
}

bool Popup::IncrementAppStartCount() { return IsConfigured(); }

bool Popup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    return PopupsTriggerConfigHelper::CanShowPopup(Name(), condition);
}

Engine::Task<> Popup::Show(std::string) { co_return; }

} // namespace SolVendar::Popups
