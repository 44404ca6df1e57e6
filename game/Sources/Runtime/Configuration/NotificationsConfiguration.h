#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// Texts and delays (seconds) of the local notifications. Keys are the member names.
struct NotificationsConfiguration {
    static constexpr std::string_view ConfigName = "notifications_configuration";
    static constexpr std::string_view ResourceName = "NotificationsConfiguration";
    static constexpr std::string_view TypeName = "NotificationsConfiguration";

    std::string DefaultTitle;
    int CompleteLevelNotificationSeconds = 0;
    int DailyNotificationSeconds = 0;
    int RaceNotificationSeconds = 0;
    int DailyRewardsNotificationSeconds = 0;
    int DailyChallengeNotificationSeconds = 0;
    std::vector<std::string> DailyNotificationsMessages;
    std::vector<std::string> CompleteLevelMessages;
    std::string RaceTitle;
    std::vector<std::string> RaceMessages;
    std::vector<std::string> DailyRewardsMessages;
    std::vector<std::string> DailyChallengeMessages;

    static std::optional<NotificationsConfiguration> Parse(std::string_view text);
    // One problem per text list without a text (a due reminder draws from each).
    std::vector<std::string> Validate() const;
};

void from_json(const nlohmann::ordered_json& json, NotificationsConfiguration& configuration);

} // namespace Client::Runtime
