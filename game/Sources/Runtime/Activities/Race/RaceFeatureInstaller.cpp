/*
 * Registers the race's states, bot commands and service with the container as factories that run
 * when something resolves them. The service is built from the profile, configuration providers and
 * commands, while the promotion command has to call back into the service. That circle is broken
 * by a callback that looks the service up when a racer moves, not when the command is built.
 */
#include "game/Sources/Runtime/Activities/Race/RaceFeatureInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"
#include "game/Sources/Runtime/System/State/ShowLobbyRaceUpdateState.h"

namespace Client::Runtime {

void RaceFeatureInstaller::InstallBindings(Engine::DiContainer& container) {
    namespace An = ::Client::Runtime::Analytics;
    using C = Engine::DiContainer;
    // Settled once at install time; the service's factory keeps its own copy, so it does not
    // depend on this installer staying alive.
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    container.Bind<OpenRaceFromNotificationState>().AsSingle();
    container.Bind<ShowLobbyRaceUpdateState>().AsSingle();
    container.Bind<RaceBotsPromotionCommand>()
        .FromMethod([](C& c) {
            // The command is held by this container's binding, so the container outlives it; the
            // service is resolved at the first step, as it needs the command itself.
            C* context = &c;
            // Resolving RaceService here instead would recurse, because its factory below resolves
            // this very command.
            return std::make_shared<RaceBotsPromotionCommand>(
                c.Resolve<BotsBehaviorConfigurationProvider>(), c.Resolve<PlayerProfile>(),
                [context](int key) { context->Resolve<RaceService>()->IncrementRacerPosition(key); });
        })
        .AsSingle();
    container.Bind<RaceBotsCheckupCommand>()
        .FromMethod([](C& c) {
            // Takes the same single promotion command that the service receives, so both advance
            // racers through one object.
            return std::make_shared<RaceBotsCheckupCommand>(c.Resolve<PlayerProfile>(), c.Resolve<RaceConfigurationProvider>(),
                                                            c.Resolve<CalculateBetaDistributionCommand>(), c.Resolve<RaceBotsPromotionCommand>());
        })
        .AsSingle();
    // One instance answers to all three types: resolving IRaceService gives the same object as
    // RaceService, and the container initialises it through IInitializable.
    container.Bind<RaceService, IRaceService, Engine::IInitializable>()
        .FromMethod([folder](C& c) {
            // Filled by member name, so a new collaborator needs its line here as well as its
            // member in the struct.
            RaceService::Collaborators with;
            with.profile = c.Resolve<PlayerProfile>();
            with.configuration = c.Resolve<RaceConfigurationProvider>();
            with.names = c.Resolve<BotNamesConfigurationProvider>();
            with.behaviour = c.Resolve<BotsBehaviorConfigurationProvider>();
            with.generateBot = c.Resolve<GenerateBotCommand>();
            with.beta = c.Resolve<CalculateBetaDistributionCommand>();
            with.promotion = c.Resolve<RaceBotsPromotionCommand>();
            with.checkup = c.Resolve<RaceBotsCheckupCommand>();
            // This list is filled by position, so its order has to follow the members of the
            // analytics collaborators.
            with.analytics = {c.Resolve<An::SendObjectiveStartAnalyticsEventCommand>(), c.Resolve<An::SendObjectiveProgressAnalyticsEventCommand>(),
                              c.Resolve<An::SendObjectiveCompleteAnalyticsEventCommand>(), c.Resolve<An::SendObjectiveEndAnalyticsEventCommand>(),
                              c.Resolve<An::SendEventCompleteAnalyticsEventCommand>(), c.Resolve<An::SendEventEndAnalyticsEventCommand>(),
                              c.Resolve<An::SendCurrencyTransactionAnalyticsEventCommand>(), c.Resolve<An::SendBoosterUpdateAnalyticsEventCommand>(),
                              c.Resolve<An::SendInfiniteLivesUpdateAnalyticsEventCommand>()};
            with.folder = folder;
            return std::make_shared<RaceService>(std::move(with));
        })
        .AsSingle();
}

} // namespace Client::Runtime
