/*
 * Holds the four ad break values behind getters, with the names used to find them and the JSON
 * functions that read and write them. Once built, a record changes only by assignment of a whole
 * new one, which is what from_json does.
 */
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// The ad break between levels; fixed once read. Keys are the member names.
class AdBreakConfiguration final {
public:
    static constexpr std::string_view ConfigName = "ad_break_configuration";
    static constexpr std::string_view ResourceName = "AdBreakConfiguration";
    static constexpr std::string_view TypeName = "AdBreakConfiguration";
    // The remote-configuration value that overrides the resource.
    static constexpr std::string_view RemoteConfigKey = "adBreak";

    AdBreakConfiguration() = default;
    AdBreakConfiguration(int inactivityTimeoutSeconds, int rewardCoinsAmount, int timeoutBeforeAdMs, bool isEnabled)
        : m_inactivityTimeoutSeconds(inactivityTimeoutSeconds), m_rewardCoinsAmount(rewardCoinsAmount),
          m_timeoutBeforeAdMs(timeoutBeforeAdMs), m_isEnabled(isEnabled) {}

    int InactivityTimeoutSeconds() const noexcept { return m_inactivityTimeoutSeconds; }
    int RewardCoinsAmount() const noexcept { return m_rewardCoinsAmount; }
    int TimeoutBeforeAdMs() const noexcept { return m_timeoutBeforeAdMs; }
    bool IsEnabled() const noexcept { return m_isEnabled; }

    static std::optional<AdBreakConfiguration> Parse(std::string_view text);

private:
    // Mind the units: this one is in seconds, the timeout before the ad in milliseconds.
    int m_inactivityTimeoutSeconds = 0;
    int m_rewardCoinsAmount = 0;
    int m_timeoutBeforeAdMs = 0;
    // Off by default, so a default-built record means no ad break.
    bool m_isEnabled = false;
};

// Both functions must stay in the class's namespace, where nlohmann finds them by
// argument-dependent lookup.
void to_json(nlohmann::ordered_json& json, const AdBreakConfiguration& configuration);
void from_json(const nlohmann::ordered_json& json, AdBreakConfiguration& configuration);

} // namespace Client::Runtime
