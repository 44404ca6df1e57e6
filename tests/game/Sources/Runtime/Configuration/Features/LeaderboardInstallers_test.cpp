#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

// Stands in for the competitions' provider: counts its questions.
struct StandInProvider final : ILeaderboardSaveProvider {
    int asked = 0;
    std::shared_ptr<LeaderboardSave> table = std::make_shared<LeaderboardSave>();
    std::shared_ptr<LeaderboardSave> GetLeaderboard() override {
        ++asked;
        return table;
    }
};

using LeaderboardInstallersTest = Testing::ProfileTest;

TEST_F(LeaderboardInstallersTest, TheSaveIsAskedOnceAtStartAndEveryInjectionGetsTheSameTable) {
    Engine::DiContainer container;
    auto avatars = std::make_shared<AvatarsCollection>();
    std::shared_ptr<StandInProvider> made;
    int providersMade = 0;
    container.Install<LeaderboardSaveInstaller>(avatars, [&](std::shared_ptr<PlayerProfile>, std::shared_ptr<AvatarsCollection> given) {
        EXPECT_EQ(given, avatars);
        ++providersMade;
        return made = std::make_shared<StandInProvider>();
    });
    auto profile = std::make_shared<PlayerProfile>("Player 1");
    container.Resolve<CreateLeaderboardSaveCommand>()->Execute(profile);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->asked, 1);
    const auto first = container.Resolve<LeaderboardSave>();
    const auto second = container.Resolve<LeaderboardSave>();
    EXPECT_EQ(first, made->table);
    EXPECT_EQ(second, first);
    EXPECT_EQ(made->asked, 3); // asked at every injection
    EXPECT_EQ(providersMade, 1);
}

TEST_F(LeaderboardInstallersTest, AMissingGlobalConfigurationIsLoggedAndTheLeaguesProviderStillBound) {
    Engine::DiContainer container;
    container.BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    container.Install<LeaderboardConfigurationInstaller>(folder.path);
    EXPECT_TRUE(Logged(Errors(), "Failed to load JSON file: GlobalLeaderboardConfiguration"));
    EXPECT_EQ(container.TryResolve<GlobalLeaderboardConfiguration>(), nullptr);
    const auto provider = container.Resolve<LeaguesConfigurationProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(container.Resolve<LeaguesConfigurationProvider>(), provider);

    Engine::ScopedResourceCatalogue resources{{{"GlobalLeaderboardConfiguration", R"({"MaxLevel":77})"}}};
    Engine::DiContainer withGlobal;
    withGlobal.Install<LeaderboardConfigurationInstaller>(folder.path);
    EXPECT_EQ(withGlobal.Resolve<GlobalLeaderboardConfiguration>()->MaxLevel, 77);
}

// Without a function the bound leagues provider reads the context's registry.
TEST_F(LeaderboardInstallersTest, TheLeaguesProviderReadsTheContextsRegistry) {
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
    EXPECT_THROW(provider->Configuration(), Engine::InvalidOperationError);
    registry->Register(std::make_shared<const LeaguesConfiguration>(downloaded));
    EXPECT_EQ(provider->Configuration()->LeaguesSet.front().first, "remote");
}

} // namespace
} // namespace Client::Runtime
