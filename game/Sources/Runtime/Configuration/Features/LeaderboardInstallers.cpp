#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"

namespace Client::Runtime {

void CreateLeaderboardSaveCommand::Execute(std::shared_ptr<PlayerProfile> playerProfile) {
    std::shared_ptr<ILeaderboardSaveProvider> provider = m_makeProvider(std::move(playerProfile), m_avatars);
    if (!provider) {
        Engine::Log::Error("CreateLeaderboardSaveCommand: no leaderboard provider");
        return;
    }
    provider->GetLeaderboard();
    m_container.Bind<LeaderboardSave>()
        .FromMethod([provider](Engine::DiContainer&) { return provider->GetLeaderboard(); })
        .AsTransient();
}

void LeaderboardSaveInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<CreateLeaderboardSaveCommand>()
        .FromMethod([avatars = m_avatars, make = m_makeProvider](Engine::DiContainer& c) {
            return std::make_shared<CreateLeaderboardSaveCommand>(c, avatars, make);
        })
        .AsSingle();
}

void LeaderboardConfigurationInstaller::InstallBindings(Engine::DiContainer& container) {
    if (auto global = FeatureRecord::LoadResource<GlobalLeaderboardConfiguration>(GlobalLeaderboardConfiguration::ResourceName))
        container.BindInstance(std::make_shared<GlobalLeaderboardConfiguration>(*global));
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    container.Bind<LeaguesConfigurationProvider>()
        .FromMethod([folder, downloaded = m_downloaded](Engine::DiContainer& c) {
            if (downloaded)
                return std::make_shared<LeaguesConfigurationProvider>(c.Resolve<PlayerProfile>(), folder, downloaded);
            return std::make_shared<LeaguesConfigurationProvider>(c.Resolve<PlayerProfile>(), folder,
                                                                  c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
    using C = Engine::DiContainer;
    container.Bind<CalculateBetaDistributionCommand>()
        .FromMethod([](C& c) { return std::make_shared<CalculateBetaDistributionCommand>(c.Resolve<BotsBehaviorConfigurationProvider>()); })
        .AsSingle();
    container.Bind<LeagueLeaderboardBotsPromotionCommand>()
        .FromMethod([](C& c) {
            return std::make_shared<LeagueLeaderboardBotsPromotionCommand>(c.Resolve<BotsBehaviorConfigurationProvider>(),
                                                                           c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    container.Bind<LeagueLeaderboardBotsCheckupCommand>()
        .FromMethod([](C& c) {
            // The command is held by this container's binding, so the container outlives it.
            C* context = &c;
            return std::make_shared<LeagueLeaderboardBotsCheckupCommand>(
                c.Resolve<PlayerProfile>(), c.Resolve<LeaguesConfigurationProvider>(),
                [context] { return context->TryResolve<LeaderboardSave>(); }, c.Resolve<CalculateBetaDistributionCommand>(),
                c.Resolve<LeagueLeaderboardBotsPromotionCommand>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
