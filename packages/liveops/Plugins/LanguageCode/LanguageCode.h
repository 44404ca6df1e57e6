#pragma once

#include <functional>
#include <memory>
#include <string>

#include "packages/liveops/Plugins/LanguageCode/ILanguageCodePlugin.h"
#include "packages/liveops/Plugins/LanguageCode/ISystemLanguage.h"

namespace SolVendar::LiveOpsSdk {

// The body's "language_code":
// 1. the plug-in's locale (made anew each time; a failure to make or ask it is logged as an
//    exception and gives "en-US");
// 2. three or more "-" parts: the first two ("zh-Hans-CN" -> "zh-Hans");
// 3. else a "zh" text follows the system language (Simplified "zh-Hans", Traditional
//    "zh-Hant", other: unchanged); any other text is returned as it is.
class LanguageCode final {
public:
    using PluginFactory = std::function<std::shared_ptr<ILanguageCodePlugin>()>;

    LanguageCode();
    LanguageCode(PluginFactory plugin, std::shared_ptr<ISystemLanguage> systemLanguage);

    std::string Get() const;

private:
    PluginFactory m_plugin;
    std::shared_ptr<ISystemLanguage> m_systemLanguage;
};

} // namespace SolVendar::LiveOpsSdk
