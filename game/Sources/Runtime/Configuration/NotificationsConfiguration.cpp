/*
 * Fills the notification texts and delays from JSON and reports text lists that have no entries.
 * Parse hands the text to the shared ParseRecord helper, and from_json does the reading field by
 * field on top of the defaults. Validate is a separate step that neither changes nor rejects the
 * record, so a caller that needs filled lists has to call it and look at the result.
 */
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void from_json(const nlohmann::ordered_json& json, NotificationsConfiguration& c) {
    using namespace FeatureConfigurationJson;
    using ConfigurationJson::ReadInt;
    constexpr std::string_view record = NotificationsConfiguration::TypeName;
    // Clears the record before the type check, so a value that is not a record leaves empty texts
    // and zero delays, not those of an earlier read.
    c = NotificationsConfiguration{};
    if (!IsRecord(json, record)) return;
    ReadText(json, "DefaultTitle", c.DefaultTitle, record);
    ReadInt(json, "CompleteLevelNotificationSeconds", c.CompleteLevelNotificationSeconds, record);
    ReadInt(json, "DailyNotificationSeconds", c.DailyNotificationSeconds, record);
    ReadInt(json, "RaceNotificationSeconds", c.RaceNotificationSeconds, record);
    ReadInt(json, "DailyRewardsNotificationSeconds", c.DailyRewardsNotificationSeconds, record);
    ReadInt(json, "DailyChallengeNotificationSeconds", c.DailyChallengeNotificationSeconds, record);
    ReadStringList(json, "DailyNotificationsMessages", c.DailyNotificationsMessages, record);
    ReadStringList(json, "CompleteLevelMessages", c.CompleteLevelMessages, record);
    ReadText(json, "RaceTitle", c.RaceTitle, record);
    ReadStringList(json, "RaceMessages", c.RaceMessages, record);
    ReadStringList(json, "DailyRewardsMessages", c.DailyRewardsMessages, record);
    ReadStringList(json, "DailyChallengeMessages", c.DailyChallengeMessages, record);
}

// Checks the five message lists only, not the titles or delays. An empty result means that each
// list has at least one entry.
std::vector<std::string> NotificationsConfiguration::Validate() const {
    std::vector<std::string> problems;
    const auto check = [&problems](const std::vector<std::string>& texts, const char* name) {
        // An empty race list gives "RaceMessages has no text". The entries are counted, not
        // inspected.
        if (texts.empty()) problems.emplace_back(name).append(" has no text");
    };
    check(DailyNotificationsMessages, "DailyNotificationsMessages");
    check(CompleteLevelMessages, "CompleteLevelMessages");
    check(RaceMessages, "RaceMessages");
    check(DailyRewardsMessages, "DailyRewardsMessages");
    check(DailyChallengeMessages, "DailyChallengeMessages");
    return problems;
}

std::optional<NotificationsConfiguration> NotificationsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<NotificationsConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
