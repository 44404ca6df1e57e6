/*
 * Computes when a running race stage ends and places a warning a configured time before that,
 * tagged so that the scheduler opens the race when it comes back.
 */
#include "game/Sources/Runtime/System/Notifications/PrepareRaceNotificationsCommand.h"

#include <cstdint>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

namespace Client::Runtime {

namespace {
constexpr std::string_view RaceCommandName = "PrepareRaceNotificationsCommand";
}

PrepareRaceNotificationsCommand::PrepareRaceNotificationsCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration,
                                                                 std::shared_ptr<PlayerProfile> profile)
    : m_configuration(std::move(configuration)), m_profile(std::move(profile)) {}

NotificationData PrepareRaceNotificationsCommand::Execute() {
    const PlayerProfile& profile = NotificationTexts::Required(m_profile, RaceCommandName, "player profile");
    const std::shared_ptr<RaceData>& race = profile.RaceData;
    // The stage pointer is tested here because it is dereferenced below.
    if (!race || !race->StageStarted || !race->CurrentRaceStage) return {};
    const auto c = NotificationTexts::Configuration(m_configuration, RaceCommandName);
    // StageDuration is in seconds and is widened to 64 bits before the multiplication, as the tick
    // count of a long stage exceeds 32 bits.
    const RaceStage& stage = *race->CurrentRaceStage;
    // In ticks: a stored start time near the ends of the calendar must not throw here.
    const Engine::TimeSpan remaining = Engine::TimeSpan::FromTicks(
        stage.StartTime.Ticks() + std::int64_t{stage.StageDuration} * Engine::TimeSpan::TicksPerSecond -
        Engine::Clock::Get().UtcNow().Ticks());
    const Engine::TimeSpan warning = Engine::TimeSpan::FromSeconds(c->RaceNotificationSeconds);
    // A stage of 7200 s started at 10:00 has 3600 s left at 11:00; with a warning of 600 s the
    // delay is 3000 s, so it fires at 11:50. With exactly 600 s left the delay is zero and the
    // warning is still returned; below that it would be negative.
    if (remaining < warning) return {};
    return {true, {c->RaceTitle, NotificationTexts::PickOne(c->RaceMessages, "RaceMessages"), std::string("open_race")},
            remaining - warning};
}

} // namespace Client::Runtime
