#pragma once

#include <optional>
#include <string>

namespace SolVendar::Popups {

// Texts of the native prompts. There is no translation source: a key comes back as itself.
class LocalizationHelper final {
public:
    static std::string GetLocalizedString(const std::string& defaultKey, const std::optional<std::string>& remoteKey = std::nullopt,
                                          bool useDeviceLanguage = false);
    // The looked-up text, or defaultValue when the lookup gives the key back or an empty text.
    static std::string GetLocalizedStringWithDefaultValue(const std::string& defaultKey, const std::string& defaultValue,
                                                          const std::optional<std::string>& remoteKey = std::nullopt,
                                                          bool useDeviceLanguage = false);

    LocalizationHelper() = delete;
};

} // namespace SolVendar::Popups
