/*
 * Uses the presence of the saved journey file as the sign of an unfinished level, and fills the
 * level number from the profile into a configured message.
 */
#include "game/Sources/Runtime/System/Notifications/PrepareLevelCompleteNotificationsCommand.h"

#include <string>
#include <system_error>

#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

namespace Client::Runtime {

namespace {
constexpr std::string_view LevelCompleteCommandName = "PrepareLevelCompleteNotificationsCommand";
}

PrepareLevelCompleteNotificationsCommand::PrepareLevelCompleteNotificationsCommand(
    std::shared_ptr<NotificationsConfigurationProvider> configuration, std::shared_ptr<PlayerProfile> profile,
    std::filesystem::path folder)
    : m_configuration(std::move(configuration)), m_profile(std::move(profile)), m_folder(std::move(folder)) {}

NotificationData PrepareLevelCompleteNotificationsCommand::Execute() {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable folder means no reminder and the scheduler goes on to its next command. The
    // file's content is not read.
    if (!std::filesystem::exists(m_folder / SavedLevel::JourneyFileName, error)) return {};
    const auto c = NotificationTexts::Configuration(m_configuration, LevelCompleteCommandName);
    // The number shown is one above the stored one: a CurrentLevel of 11 puts "12" in the message.
    const std::string level = std::to_string(
        NotificationTexts::Required(m_profile, LevelCompleteCommandName, "player profile").CurrentLevel() + 1);
    const std::string& text = NotificationTexts::PickOne(c->CompleteLevelMessages, "CompleteLevelMessages");
    return {true, {c->DefaultTitle, NotificationTexts::ReplacePlaceholder(text, level), std::nullopt},
            Engine::TimeSpan::FromSeconds(c->CompleteLevelNotificationSeconds)};
}

} // namespace Client::Runtime
