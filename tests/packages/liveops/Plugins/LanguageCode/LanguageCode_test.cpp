/*
 * Checks which language code comes from the plug-in's locale combined with the system language,
 * and which one is used when the plug-in fails. Scripted sources stand in for both inputs, and the
 * helper Code wraps the plug-in in the factory that LanguageCode takes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "packages/liveops/Plugins/LanguageCode/LanguageCode.h"

namespace SolVendar::LiveOpsSdk {
namespace {

struct ScriptedPlugin final : ILanguageCodePlugin {
    explicit ScriptedPlugin(std::string locale) : locale(std::move(locale)) {}
    std::string GetDefaultLocale() override {
        // This one locale acts as a switch, so the failure comes from the call and not from making
        // the plug-in.
        if (locale == "throw") throw std::runtime_error("no plug-in class");
        return locale;
    }
    std::string locale;
};

struct ScriptedSystemLanguage final : ISystemLanguage {
    explicit ScriptedSystemLanguage(SystemLanguage language) : language(language) {}
    SystemLanguage Get() const override { return language; }
    SystemLanguage language;
};

LanguageCode Code(const std::string& locale, SystemLanguage system) {
    // The locale is captured by copy, since the factory can run after this function has returned
    // and its reference parameter may be gone.
    return LanguageCode([locale] { return std::make_shared<ScriptedPlugin>(locale); },
                        std::make_shared<ScriptedSystemLanguage>(system));
}

TEST(LanguageCodeRules, FollowTheLocaleAndTheSystemLanguage) {
    using enum SystemLanguage;
    // A script in the locale wins and the region is dropped: "zh-Hant-TW" gives "zh-Hant" even
    // under ChineseSimplified. Without a script, the system language supplies it for Chinese, so
    // "zh-CN" gives "zh-Hant" under ChineseTraditional but stays "zh-CN" under Other. "pt-BR" is
    // left alone.
    const struct {
        const char* locale;
        SystemLanguage system;
        const char* code;
    } cases[] = {
        {"zh-Hans-CN", Other, "zh-Hans"},          {"sr-Latn-RS", Other, "sr-Latn"},
        {"zh-Hant-TW", ChineseSimplified, "zh-Hant"}, {"zh-CN", ChineseSimplified, "zh-Hans"},
        {"zh-CN", ChineseTraditional, "zh-Hant"},  {"zh-CN", Other, "zh-CN"},
        {"zh-TW", ChineseTraditional, "zh-Hant"},  {"pt-BR", ChineseSimplified, "pt-BR"},
        {"fr", Other, "fr"},
    };
    for (const auto& c : cases) EXPECT_EQ(Code(c.locale, c.system).Get(), c.code) << c.locale;
}

TEST(LanguageCodeRules, AFailingPlugInGivesEnUsWithOneExceptionEntry) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Code("throw", SystemLanguage::Other).Get(), "en-US");
    // Here the factory itself throws, so there is never a plug-in to ask.
    const LanguageCode unmade([]() -> std::shared_ptr<ILanguageCodePlugin> { throw std::runtime_error("no class"); },
                              std::make_shared<ScriptedSystemLanguage>(SystemLanguage::Other));
    EXPECT_EQ(unmade.Get(), "en-US");
    EXPECT_EQ(log->ExceptionCount(), 2u);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk
