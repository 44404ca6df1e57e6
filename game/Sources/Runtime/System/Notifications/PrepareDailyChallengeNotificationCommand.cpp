/*
 * Decides whether a daily-challenge reminder is wanted by checking the profile first, then the
 * challenge configuration, then today's progress against the moment the reminder would fire.
 */
#include "game/Sources/Runtime/System/Notifications/PrepareDailyChallengeNotificationCommand.h"

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

namespace Client::Runtime {

namespace {
constexpr std::string_view DailyChallengeCommandName = "PrepareDailyChallengeNotificationCommand";
}

PrepareDailyChallengeNotificationCommand::PrepareDailyChallengeNotificationCommand(
    std::shared_ptr<NotificationsConfigurationProvider> configuration, std::shared_ptr<PlayerProfile> profile,
    std::shared_ptr<DailyChallengeConfigurationProvider> dailyChallenge)
    : m_configuration(std::move(configuration)), m_profile(std::move(profile)), m_dailyChallenge(std::move(dailyChallenge)) {}

// The checks on the profile data and the challenge configuration come before the notification
// texts are read, so a switched-off or locked challenge returns an empty record without needing
// them.
NotificationData PrepareDailyChallengeNotificationCommand::Execute() {
    const std::shared_ptr<DailyChallengeData>& data =
        NotificationTexts::Required(m_profile, DailyChallengeCommandName, "player profile").DailyChallengeData();
    if (!data || !data->IsNotificationsEnabled || !data->Unlocked) return {};
    if (!NotificationTexts::Required(m_dailyChallenge, DailyChallengeCommandName, "daily-challenge configuration provider")
             .Configuration())
        return {};
    const auto c = NotificationTexts::Configuration(m_configuration, DailyChallengeCommandName);
    const Engine::TimeSpan delay = Engine::TimeSpan::FromSeconds(c->DailyChallengeNotificationSeconds);
    // Read once, so today and the firing date come from the same instant even around midnight.
    const Engine::DateTime now = Engine::Clock::Get().Now();
    const Engine::DateTime today = now.Date();
    // With a delay of 5 hours, a focus loss at 20:00 fires at 01:00 tomorrow and is due even if
    // today is Completed. At 18:00 it fires at 23:00 today, and today's status decides.
    const bool firesOnALaterDate = (now + delay).Date() != today;
    const DailyChallengeDayStatus* status = data->ProgressionStatus().Find(today);
    // The null test must precede the dereference, since a date without an entry gives a null
    // status.
    const bool due = firesOnALaterDate || !status ||
                     (*status != DailyChallengeDayStatus::Completed && *status != DailyChallengeDayStatus::Unlocked);
    if (!due) return {};
    return {true, {c->DefaultTitle, NotificationTexts::PickOne(c->DailyChallengeMessages, "DailyChallengeMessages"), std::nullopt},
            delay};
}

} // namespace Client::Runtime
