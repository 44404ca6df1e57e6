/*
 * Installs the leaderboard bindings into fresh containers and checks what can be resolved from
 * them. The global configuration is loaded from the resource catalogue during Install, while the
 * leagues configuration is looked up in the registry when its provider is asked. Resources must
 * therefore be in scope before Install, but a registered configuration may arrive later. The last
 * test adds the bots' bindings and resolves the league commands themselves.
 */
#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/Bots/BotsInstaller.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardConfigurationInstaller.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/AddLeaderboardLeagueScoreCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

using LeaderboardConfigurationInstallerTest = Testing::ProfileTest;

TEST_F(LeaderboardConfigurationInstallerTest, AMissingGlobalConfigurationIsLoggedAndTheLeaguesProviderStillBound) {
    Engine::DiContainer container;
    container.BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    container.Install<LeaderboardConfigurationInstaller>(folder.path);
    // The error is already logged here, before anything is resolved, which shows that the load
    // happens in Install.
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: GlobalLeaderboardConfiguration"));
    // A failed load leaves the type unbound. TryResolve gives null for it, so code that treats the
    // configuration as optional has to use that call.
    EXPECT_EQ(container.TryResolve<GlobalLeaderboardConfiguration>(), nullptr);
    const auto provider = container.Resolve<LeaguesConfigurationProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(container.Resolve<LeaguesConfigurationProvider>(), provider);

    // The catalogue must exist before the next Install and outlive it; the first container stays
    // without the configuration.
    Engine::ScopedResourceCatalogue resources{{{"GlobalLeaderboardConfiguration", R"({"MaxLevel":77})"}}};
    Engine::DiContainer withGlobal;
    withGlobal.Install<LeaderboardConfigurationInstaller>(folder.path);
    EXPECT_EQ(withGlobal.Resolve<GlobalLeaderboardConfiguration>()->MaxLevel, 77);
}

// Without a function the bound leagues provider reads the context's registry.
TEST_F(LeaderboardConfigurationInstallerTest, TheLeaguesProviderReadsTheContextsRegistry) {
    // The built-in set is named "builtin" and the downloaded one "remote", so the name found at
    // the end tells which source was read.
    Engine::ScopedResourceCatalogue resources{{{"LeaguesConfiguration", R"({"LeaguesSet":{"builtin":{}}})"}}};
    auto registry = std::make_shared<DownloadedConfigurations>();
    LeaguesConfiguration downloaded;
    downloaded.Version = 2;
    LeaguesSetConfiguration set;
    set.Leagues.emplace_back();
    downloaded.LeaguesSet.Set("remote", set);
    Engine::DiContainer container;
    container.BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    container.BindInstance(registry);
    container.Install<LeaderboardConfigurationInstaller>(folder.path);
    const auto provider = container.Resolve<LeaguesConfigurationProvider>();
    // An empty registry makes the provider throw, even though a built-in configuration is in
    // scope. The same provider object answers once the configuration is registered, so it does not
    // fix its result when it is resolved.
    EXPECT_THROW(provider->Configuration(), Engine::InvalidOperationError);
    registry->Register(std::make_shared<const LeaguesConfiguration>(downloaded));
    EXPECT_EQ(provider->Configuration()->LeaguesSet.front().first, "remote");
}

// The league commands are one object under each of their names.
TEST_F(LeaderboardConfigurationInstallerTest, TheLeagueCommandsAreBoundByTheirInterfaces) {
    Engine::DiContainer container;
    container.BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    container.BindInstance(std::make_shared<BotNamesConfigurationProvider>());
    container.BindInstance(std::make_shared<BotNamesGenerationConfigurationProvider>());
    container.BindInstance(std::make_shared<BotsBehaviorConfigurationProvider>());
    container.Install<BotsInstaller>(std::make_shared<AvatarsCollection>());
    container.Install<LeaderboardConfigurationInstaller>(folder.path);
    // The concrete pointer is cast to the interface first, so that both sides have one type and
    // equality means the same object, not merely equal kinds.
    EXPECT_EQ(container.Resolve<ICreateLeagueCommand>(), std::static_pointer_cast<ICreateLeagueCommand>(container.Resolve<CreateLeagueCommand>()));
    EXPECT_EQ(container.Resolve<ILeagueScore>(),
              std::static_pointer_cast<ILeagueScore>(container.Resolve<AddLeaderboardLeagueScoreCommand>()));
    // The save file lies directly in the folder given to the installer, so a test's own folder
    // keeps its saves apart.
    EXPECT_EQ(container.Resolve<LeaderboardSaveFile>()->Path(), folder.path / "saved_leaderboard");
}

} // namespace
} // namespace Client::Runtime
