/*
 * Reduces the device locale to a language code: LanguageCode::Get asks a plug-in for the text,
 * cuts it at the dashes, and only for a shorter Chinese text asks the system language which script
 * to name. With the default constructor both sources read Engine::Device::Locale; the other
 * constructor takes a pair supplied by the caller. Nothing is cached here, so each call asks
 * again.
 */
#include "packages/liveops/Plugins/LanguageCode/LanguageCode.h"

#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"

namespace SolVendar::LiveOpsSdk {
namespace {

constexpr const char* DefaultCode = "en-US";

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto dash = text.find('-', start);
        // Without a further dash the count is npos - start, which substr cuts to the end of the
        // text, so the last part is kept whole; an empty text gives one empty part.
        parts.push_back(text.substr(start, dash - start));
        if (dash == std::string::npos) return parts;
        start = dash + 1;
    }
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

std::string LanguageCodePlugin::GetDefaultLocale() { return Engine::Device::Locale(); }

SystemLanguage EngineSystemLanguage::Get() const {
    const std::string locale = Engine::Device::Locale();
    if (!StartsWith(locale, "zh")) return SystemLanguage::Other;
    for (const char* traditional : {"zh-Hant", "zh-TW", "zh-HK", "zh-MO"})
        if (StartsWith(locale, traditional)) return SystemLanguage::ChineseTraditional;
    // Reached by a bare "zh" as well as by "zh-CN": Chinese without one of the Traditional
    // prefixes counts as Simplified.
    return SystemLanguage::ChineseSimplified;
}

LanguageCode::LanguageCode()
    : LanguageCode([] { return std::make_shared<LanguageCodePlugin>(); }, std::make_shared<EngineSystemLanguage>()) {}

LanguageCode::LanguageCode(PluginFactory plugin, std::shared_ptr<ISystemLanguage> systemLanguage)
    : m_plugin(std::move(plugin)), m_systemLanguage(std::move(systemLanguage)) {
    if (!m_plugin || !m_systemLanguage) throw Engine::ArgumentNullError("The language code needs its plug-in and system language.");
}

std::string LanguageCode::Get() const {
    std::string locale;
    try {
        const auto plugin = m_plugin();
        if (!plugin) throw Engine::NullReferenceError("The language plug-in could not be created.");
        locale = plugin->GetDefaultLocale();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "LanguageCode");
        return DefaultCode;
    }
    const auto parts = Split(locale);
    // Tested before the Chinese case, so "zh-Hant-TW" gives "zh-Hant" from its own text, while the
    // two parts of "zh-TW" fall through to the system language.
    if (parts.size() >= 3) return parts[0] + "-" + parts[1];
    if (StartsWith(locale, "zh")) {
        switch (m_systemLanguage->Get()) {
        case SystemLanguage::ChineseSimplified: return "zh-Hans";
        case SystemLanguage::ChineseTraditional: return "zh-Hant";
        case SystemLanguage::Other: break;
        }
    }
    return locale;
}

} // namespace SolVendar::LiveOpsSdk
