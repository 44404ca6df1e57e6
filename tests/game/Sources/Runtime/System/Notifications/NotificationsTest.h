#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyChallengeNotificationCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyNotificationsCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyRewardsNotificationCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareLevelCompleteNotificationsCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareRaceNotificationsCommand.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {

// A player with every reminder due at 10:00 local time (UTC+3) on 2026-05-12: a level in
// progress (index 11), a race stage with three hours left, daily-rewards and daily-challenge
// notifications on, no daily-challenge status today. Texts are one per list, so no draw is
// scripted unless a test lists more.
struct NotificationsWorld {
    static constexpr int Hour = 3600;

    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2026, 5, 12, 7, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(3));
    Engine::ScopedClock scopedClock{clock};
    TestSupport::ScopedScriptedRandom random;
    // A folder of each process's own: test processes run side by side.
    Engine::Testing::TemporaryFolder temporary{"notifications"};
    std::filesystem::path folder = temporary.path;
    std::shared_ptr<DownloadedConfigurations> registry = std::make_shared<DownloadedConfigurations>();
    NotificationsConfiguration configuration;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");

    NotificationsWorld() {
        configuration.DefaultTitle = "Title";
        configuration.RaceTitle = "Race title";
        configuration.DailyNotificationsMessages = {"daily"};
        configuration.CompleteLevelMessages = {"level {0}"};
        configuration.RaceMessages = {"race"};
        configuration.DailyRewardsMessages = {"rewards"};
        configuration.DailyChallengeMessages = {"challenge"};
        configuration.DailyNotificationSeconds = 24 * Hour;
        configuration.CompleteLevelNotificationSeconds = 2 * Hour;
        configuration.RaceNotificationSeconds = Hour;
        configuration.DailyRewardsNotificationSeconds = 5 * Hour;
        configuration.DailyChallengeNotificationSeconds = Hour;
        registry->Register(DailyChallengeConfiguration::TypeName,
                           std::make_shared<const DailyChallengeConfiguration>(*DailyChallengeConfiguration::Parse(
                               R"({"Id": "may", "LevelsConfiguration": {"Levels": [{"Id": "d1"}]}})")));
        profile->SetCurrentLevel(11);
        SaveLevel();
        StartRaceStage(3 * Hour);
        profile->DailyRewards()->IsNotificationsEnabled = true;
        profile->DailyChallengeData()->IsNotificationsEnabled = true;
        profile->DailyChallengeData()->Unlocked = true;
    }

    void SaveLevel() { std::ofstream(folder / "saved_level.json") << "{}"; }
    // A stage that started an hour ago and has `secondsLeft` to go.
    void StartRaceStage(int secondsLeft) {
        profile->RaceData->StageStarted = true;
        profile->RaceData->CurrentRaceStage = std::make_shared<RaceStage>();
        profile->RaceData->CurrentRaceStage->StartTime = clock->UtcNow().AddSeconds(-Hour);
        profile->RaceData->CurrentRaceStage->StageDuration = Hour + secondsLeft;
    }
    void SetLocalTime(int hour, int minute) {
        clock->SetUtcNow(Engine::DateTime(2026, 5, 12, hour, minute, 0, Engine::DateTimeKind::Local));
    }

    // The provider over the configuration as it is now.
    std::shared_ptr<NotificationsConfigurationProvider> Provider() {
        registry->Register(NotificationsConfiguration::TypeName, std::make_shared<const NotificationsConfiguration>(configuration));
        return std::make_shared<NotificationsConfigurationProvider>(registry);
    }
    // The five commands in the installer's order, over the world's configuration unless given a provider.
    std::vector<std::shared_ptr<IPrepareNotificationsCommand>> Commands(
        std::shared_ptr<NotificationsConfigurationProvider> provider = nullptr) {
        if (!provider) provider = Provider();
        return {std::make_shared<PrepareDailyNotificationsCommand>(provider),
                std::make_shared<PrepareLevelCompleteNotificationsCommand>(provider, profile, folder),
                std::make_shared<PrepareRaceNotificationsCommand>(provider, profile),
                std::make_shared<PrepareDailyRewardsNotificationCommand>(provider, profile),
                std::make_shared<PrepareDailyChallengeNotificationCommand>(
                    provider, profile, std::make_shared<DailyChallengeConfigurationProvider>(registry))};
    }
};

} // namespace Client::Runtime::Testing
