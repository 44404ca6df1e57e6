#pragma once

namespace SolVendar::LiveOpsSdk {

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, Other };

// The engine's system language, as far as the language code needs it.
class ISystemLanguage {
public:
    virtual ~ISystemLanguage() = default;
    virtual LiveOpsSdk::SystemLanguage Get() const = 0;
};

// Simplified for "zh-Hans"/"zh-CN"/"zh-SG" locales, Traditional for "zh-Hant"/"zh-TW"/
// "zh-HK"/"zh-MO", Other for the rest.
class EngineSystemLanguage final : public ISystemLanguage {
public:
    LiveOpsSdk::SystemLanguage Get() const override;
};

} // namespace SolVendar::LiveOpsSdk
