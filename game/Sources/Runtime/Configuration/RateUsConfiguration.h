/*
 * Declares a plain record of popup rules, its text parser and the from_json overload, which stands
 * in the record's own namespace because nlohmann/json finds it there by argument-dependent lookup.
 */
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// The rules of the rate-us popup. Keys are the member names.
struct RateUsConfiguration {
    static constexpr std::string_view ConfigName = "rate_us_configuration";
    static constexpr std::string_view ResourceName = "RateUsConfiguration";
    static constexpr std::string_view TypeName = "RateUsConfiguration";

    // These defaults are also the values from_json restores before it reads.
    int UnlockLevel = 0;
    int MinSessionCount = 0;
    int ShowCount = 0;
    int ShowLevelInterval = 0;
    int RedirectToEmailMinStarsCount = 0;
    int RedirectToStoreMinStarsCount = 0;
    int StartStarsCount = 0;
    bool ShowAfterWinLevel = false;

    static std::optional<RateUsConfiguration> Parse(std::string_view text);
};

void from_json(const nlohmann::ordered_json& json, RateUsConfiguration& configuration);

} // namespace Client::Runtime
