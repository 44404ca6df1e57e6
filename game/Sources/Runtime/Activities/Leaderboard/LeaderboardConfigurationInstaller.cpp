/*
 * Registers the leaderboard's configuration, save file and league commands as shared single
 * objects whose factories pull their dependencies from the same container. MakeProvider then
 * assembles the save provider from those bindings, so InstallBindings has to run on the container
 * first. The table itself, LeaderboardSave, is not bound here; the commands that need it get a
 * function that looks it up on demand.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardConfigurationInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/AddLeaderboardLeagueScoreCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveProvider.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsCheckupCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"

namespace Client::Runtime {

void LeaderboardConfigurationInstaller::InstallBindings(Engine::DiContainer& container) {
    // Without the resource nothing is bound, so MakeProvider looks this type up with TryResolve
    // and can pass on an empty pointer.
    if (auto global = FeatureRecord::LoadResource<GlobalLeaderboardConfiguration>(GlobalLeaderboardConfiguration::ResourceName))
        container.BindInstance(std::make_shared<GlobalLeaderboardConfiguration>(*global));
    // Settled once and copied into the factories below, so the leagues provider and the table's
    // file share one folder even after this installer is gone.
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    container.Bind<LeaguesConfigurationProvider>()
        .FromMethod([folder, downloaded = m_downloaded](Engine::DiContainer& c) {
            // A function given to the constructor takes precedence, and DownloadedConfigurations
            // is then not looked up at all.
            if (downloaded)
                return std::make_shared<LeaguesConfigurationProvider>(c.Resolve<PlayerProfile>(), folder, downloaded);
            // TryResolve makes the downloaded record optional, while the player's profile is
            // required.
            return std::make_shared<LeaguesConfigurationProvider>(c.Resolve<PlayerProfile>(), folder,
                                                                  c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
    using C = Engine::DiContainer;
    // The weights come from the bots' behaviour configuration, which this installer does not bind;
    // the context has to supply it before the command is resolved.
    container.Bind<CalculateBetaDistributionCommand>()
        .FromMethod([](C& c) { return std::make_shared<CalculateBetaDistributionCommand>(c.Resolve<BotsBehaviorConfigurationProvider>()); })
        .AsSingle();
    container.Bind<LeagueLeaderboardBotsPromotionCommand>()
        .FromMethod([](C& c) {
            // Shared by the check-up command and CreateLeagueCommand below; being single, both get
            // the same object.
            return std::make_shared<LeagueLeaderboardBotsPromotionCommand>(c.Resolve<BotsBehaviorConfigurationProvider>(),
                                                                           c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    // The commands below are held by this container's bindings, so the container outlives them.
    container.Bind<LeagueLeaderboardBotsCheckupCommand>()
        .FromMethod([](C& c) {
            // The address is taken because the inner function is kept by the command and runs
            // after this factory has returned. It looks the table up at each call, so a
            // LeaderboardSave bound after the command was made can still be found, and one that is
            // not bound gives an empty result instead of an error.
            C* context = &c;
            return std::make_shared<LeagueLeaderboardBotsCheckupCommand>(
                c.Resolve<PlayerProfile>(), c.Resolve<LeaguesConfigurationProvider>(),
                [context] { return context->TryResolve<LeaderboardSave>(); }, c.Resolve<CalculateBetaDistributionCommand>(),
                c.Resolve<LeagueLeaderboardBotsPromotionCommand>());
        })
        .AsSingle();
    // MakeProvider resolves this same object, so the provider reads and writes through the one
    // file bound to the folder chosen above.
    container.Bind<LeaderboardSaveFile>().FromMethod([folder](C&) { return std::make_shared<LeaderboardSaveFile>(folder); }).AsSingle();
    // One object answers to both types: MakeProvider asks for the interface and receives the
    // instance that a request for the class would give.
    container.Bind<CreateLeagueCommand, ICreateLeagueCommand>()
        .FromMethod([](C& c) {
            // Each dependency here is required. The bot names and GenerateBotCommand come from
            // bindings made elsewhere, so a context lacking them can install this binding but
            // cannot resolve it.
            return std::make_shared<CreateLeagueCommand>(c.Resolve<LeaguesConfigurationProvider>(), c.Resolve<BotNamesConfigurationProvider>(),
                                                         c.Resolve<GenerateBotCommand>(), c.Resolve<LeagueLeaderboardBotsPromotionCommand>(),
                                                         c.Resolve<CalculateBetaDistributionCommand>(), c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    container.Bind<AddLeaderboardLeagueScoreCommand, ILeagueScore>()
        .FromMethod([](C& c) {
            C* context = &c;
            // The table is fetched when the score is added rather than when the command is made,
            // for the same reason as in the check-up command.
            return std::make_shared<AddLeaderboardLeagueScoreCommand>(c.Resolve<PlayerProfile>(),
                                                                      [context] { return context->TryResolve<LeaderboardSave>(); },
                                                                      c.Resolve<LeaguesConfigurationProvider>(),
                                                                      c.TryResolve<Analytics::SendEventProgressAnalyticsEventCommand>());
        })
        .AsSingle();
}

// The profile and avatars arrive as arguments rather than from the container, so the caller
// decides which ones the provider works on.
std::shared_ptr<ILeaderboardSaveProvider> LeaderboardConfigurationInstaller::MakeProvider(Engine::DiContainer& container,
                                                                                         std::shared_ptr<PlayerProfile> profile,
                                                                                         std::shared_ptr<AvatarsCollection> avatars) {
    // The global configuration and bot names may be absent and are then passed as null; the league
    // creator and the save file must be bound, or the resolve fails.
    return std::make_shared<LeaderboardSaveProvider>(std::move(profile), std::move(avatars), container.TryResolve<GlobalLeaderboardConfiguration>(),
                                                     container.TryResolve<BotNamesConfigurationProvider>(),
                                                     container.Resolve<ICreateLeagueCommand>(), container.Resolve<LeaderboardSaveFile>());
}

} // namespace Client::Runtime
