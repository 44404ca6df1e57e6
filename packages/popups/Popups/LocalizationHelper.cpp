/*
 * Answers a text lookup with the key itself, and offers a second lookup that puts the caller's
 * default in place of such an answer.
 */
#include "packages/popups/Popups/LocalizationHelper.h"

namespace SolVendar::Popups {

std::string LocalizationHelper::GetLocalizedString(const std::string& defaultKey, const std::optional<std::string>&, bool) {
    return defaultKey;
}

std::string LocalizationHelper::GetLocalizedStringWithDefaultValue(const std::string& defaultKey, const std::string& defaultValue,
                                                                   const std::optional<std::string>& remoteKey, bool useDeviceLanguage) {
    const std::string text = GetLocalizedString(defaultKey, remoteKey, useDeviceLanguage);
    // The lookup above gives the key back, so callers get defaultValue here.
    return text.empty() || text == defaultKey ? defaultValue : text;
}

} // namespace SolVendar::Popups
