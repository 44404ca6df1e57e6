/*
 * Builds the daily-rewards reminder from the notification configuration once the profile's rewards
 * data allows it.
 */
#include "game/Sources/Runtime/System/Notifications/PrepareDailyRewardsNotificationCommand.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

namespace Client::Runtime {

namespace {
constexpr std::string_view DailyRewardsCommandName = "PrepareDailyRewardsNotificationCommand";
}

PrepareDailyRewardsNotificationCommand::PrepareDailyRewardsNotificationCommand(
    std::shared_ptr<NotificationsConfigurationProvider> configuration, std::shared_ptr<PlayerProfile> profile)
    : m_configuration(std::move(configuration)), m_profile(std::move(profile)) {}

// The profile is read at every call, so a changed notification switch takes effect at the next
// focus loss. Absent rewards data counts as switched off and gives an empty record, before the
// configuration is asked for. The delay counts from the moment of scheduling, not from a reward's
// time.
NotificationData PrepareDailyRewardsNotificationCommand::Execute() {
    const std::shared_ptr<DailyRewardsData>& rewards =
        NotificationTexts::Required(m_profile, DailyRewardsCommandName, "player profile").DailyRewards();
    if (!rewards || !rewards->IsNotificationsEnabled) return {};
    const auto c = NotificationTexts::Configuration(m_configuration, DailyRewardsCommandName);
    return {true, {c->DefaultTitle, NotificationTexts::PickOne(c->DailyRewardsMessages, "DailyRewardsMessages"), std::nullopt},
            Engine::TimeSpan::FromSeconds(c->DailyRewardsNotificationSeconds)};
}

} // namespace Client::Runtime
