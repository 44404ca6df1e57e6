/*
 * Registers factories for the five progress resets and for the version checker that triggers them.
 * Nothing is built while installing: each lambda runs when its type is resolved, and takes its
 * dependencies from the container handed to it at that moment. Resolving the checker therefore
 * pulls in the resets and, through them, the services, profile and analytics. AsSingle makes the
 * checker share its reset objects with anyone else who resolves them.
 */
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationCoincidenceCheckerInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationsVersionChecker.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/IRaceService.h"
#include "game/Sources/Runtime/System/VersionCheck/IStreakService.h"
#include "game/Sources/Runtime/System/VersionCheck/IWeeklyQuestsService.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetRaceProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetStreakProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetWeeklyQuestsProgressCommand.h"

namespace Client::Runtime {

void ConfigurationCoincidenceCheckerInstaller::InstallBindings(Engine::DiContainer& container) {
    // A given folder wins, even an empty path, because only the optional's presence is tested; the
    // application is asked only when none was given. The choice is made once and copied into both
    // lambdas that need it, so the checker reads snapshots in the same folder where the league
    // reset deletes its saved table, and neither lambda depends on this installer staying alive.
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    using C = Engine::DiContainer;
    container.Bind<ResetStreakProgressCommand>()
        .FromMethod([](C& c) {
            return std::make_shared<ResetStreakProgressCommand>(c.Resolve<StreaksConfigurationProvider>(), c.Resolve<IStreakService>(),
                                                                c.Resolve<PlayerProfile>(), c.Resolve<IProfileAnalytics>());
        })
        .AsSingle();
    container.Bind<ResetRaceProgressCommand>()
        .FromMethod([](C& c) {
            return std::make_shared<ResetRaceProgressCommand>(c.Resolve<PlayerProfile>(), c.Resolve<IRaceService>(),
                                                              c.Resolve<IProfileAnalytics>());
        })
        .AsSingle();
    container.Bind<ResetLeagueProgressCommand>()
        .FromMethod([folder](C& c) {
            // The folder goes along because this command deletes a file itself; the other resets
            // get no path and work through the profile, providers and services.
            return std::make_shared<ResetLeagueProgressCommand>(c.Resolve<LeaguesConfigurationProvider>(), c.Resolve<ICreateLeagueCommand>(),
                                                                c.Resolve<PlayerProfile>(), c.Resolve<IProfileAnalytics>(), folder);
        })
        .AsSingle();
    container.Bind<ResetWeeklyQuestsProgressCommand>()
        .FromMethod([](C& c) {
            return std::make_shared<ResetWeeklyQuestsProgressCommand>(c.Resolve<IWeeklyQuestsService>(), c.Resolve<IProfileAnalytics>(),
                                                                      c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    container.Bind<ResetDailyQuestsProgressCommand>()
        .FromMethod([](C& c) {
            return std::make_shared<ResetDailyQuestsProgressCommand>(c.Resolve<PlayerProfile>(), c.Resolve<DailyRewardsConfigurationProvider>(),
                                                                     c.Resolve<IProfileAnalytics>());
        })
        .AsSingle();
    container.Bind<ConfigurationsVersionChecker>()
        .FromMethod([folder](C& c) {
            // Both aggregates are filled by position, so the order here must follow the member
            // order of Providers and Resets. The race and weekly-quests providers are resolved for
            // the checker alone, since neither of those resets takes its provider.
            ConfigurationsVersionChecker::Providers providers{
                c.Resolve<StreaksConfigurationProvider>(), c.Resolve<RaceConfigurationProvider>(), c.Resolve<LeaguesConfigurationProvider>(),
                c.Resolve<WeeklyQuestsConfigurationProvider>(), c.Resolve<DailyRewardsConfigurationProvider>()};
            ConfigurationsVersionChecker::Resets resets{c.Resolve<ResetStreakProgressCommand>(), c.Resolve<ResetRaceProgressCommand>(),
                                                        c.Resolve<ResetLeagueProgressCommand>(), c.Resolve<ResetWeeklyQuestsProgressCommand>(),
                                                        c.Resolve<ResetDailyQuestsProgressCommand>()};
            // The two local bundles are moved, while the captured folder is copied, so the lambda
            // keeps its own.
            return std::make_shared<ConfigurationsVersionChecker>(c.Resolve<PlayerProfile>(), std::move(providers), std::move(resets), folder);
        })
        .AsSingle();
}

} // namespace Client::Runtime
