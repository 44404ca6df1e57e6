#pragma once

#include <string>

namespace SolVendar::LiveOpsSdk {

// The device's language plug-in: "GetDefaultLocale" answers a locale text such as "en-US".
class ILanguageCodePlugin {
public:
    virtual ~ILanguageCodePlugin() = default;
    virtual std::string GetDefaultLocale() = 0;
};

// The Linux stand-in: the engine's locale ("en_US.UTF-8" in the environment gives "en-US").
class LanguageCodePlugin final : public ILanguageCodePlugin {
public:
    std::string GetDefaultLocale() override;
};

} // namespace SolVendar::LiveOpsSdk
