/*
 * Registers the player profile and the services that work on it. One provider is made at once, and
 * the factories bound here resolve the same single PlayerProfile, so a change made through one
 * service is seen by the others. The profile is made with the container, while the commands and
 * the analytics wait until they are first resolved.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/PlayerProfileInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/InitNewPlayerProfileCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/UpdateOldProfileValuesCommand.h"

namespace Client::Runtime {

void PlayerProfileInstaller::InstallBindings(Engine::DiContainer& container) {
    // The provider and the save command get this same folder, so the profile is written where it
    // is read. The application is asked only when no folder was given.
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    auto provider = std::make_shared<PlayerProfileProvider>(folder);
    // The same instance is bound under both types, so it can also be found among the container's
    // disposables.
    container.Bind<PlayerProfileProvider, Engine::IDisposable>().FromInstance(provider);
    container.Bind<PlayerProfile>()
        .FromMethod([provider](Engine::DiContainer&) { return provider->GetPlayerProfile(); })
        .AsSingle()
        .NonLazy();
    container.Bind<SavePlayerProfileCommand>()
        .FromMethod([folder, provider](Engine::DiContainer& c) {
            // The profile is resolved before SavesHeld is read, so the provider's GetPlayerProfile
            // has already run by then. A hold that is not empty is passed on before the command is
            // returned, so no caller gets it without the hold.
            auto save = std::make_shared<SavePlayerProfileCommand>(c.Resolve<PlayerProfile>(), folder);
            if (!provider->SavesHeld().empty()) save->HoldSaves(provider->SavesHeld());
            return save;
        })
        .AsSingle();
    // An earlier binding wins, so a replacement has to be bound before this installer runs.
    if (!container.HasBinding<IProfileAnalytics>())
        container.Bind<IProfileAnalytics>()
            .FromMethod([](Engine::DiContainer& c) {
                // The sender and the mode state are optional and may arrive as null; the profile
                // is required.
                return std::make_shared<ProfileAnalytics>(c.Resolve<PlayerProfile>(),
                                                          c.TryResolve<Analytics::SendGenericAnalyticsEventCommand>(),
                                                          c.TryResolve<GameModeState>());
            })
            .AsSingle();
    // The configuration providers are looked up when the command is first made, so they may be
    // bound after this installer has run.
    container.Bind<InitNewPlayerProfileCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<InitNewPlayerProfileCommand>(c.Resolve<PlayerProfile>(), c.Resolve<GameConfigurationProvider>(),
                                                                 c.Resolve<LeaguesConfigurationProvider>(), c.Resolve<IProfileAnalytics>());
        })
        .AsSingle()
        .WhenInjectedInto<BootstrapBehaviorTree>();
    container.Bind<UpdateOldProfileValuesCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<UpdateOldProfileValuesCommand>(c.Resolve<PlayerProfile>(), c.Resolve<GameConfigurationProvider>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
