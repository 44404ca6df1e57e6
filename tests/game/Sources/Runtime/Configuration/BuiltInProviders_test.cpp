/*
 * Runs the configuration providers and installers on shipped resources alone and checks that each
 * one yields content. The fixture fills a resource folder, then the single test starts the world
 * with a null response and hands the resulting registry to the providers. Providers, installers
 * and the level loader work against the same data folder or registry, so files written by one step
 * are visible to later ones. The captured lines are searched last, which makes that check cover
 * every load before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLsInstaller.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/ShopConfigurationInstaller.h"
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"
#include "tests/game/Sources/Runtime/Activities/GameServer/ConfigurationDownloadTest.h"

namespace Client::Runtime {
namespace {

// The first start of a player without a connection: no init-call response, an empty
// persistent-data folder and the resources the game ships.
struct FirstStartOffline : ::testing::Test, Testing::ConfigurationDownloadWorld {
    // The copy has to come first, because Load reads from the folder it fills. The iterator does
    // not descend into subfolders, and copy_file throws if the target name already exists.
    // Assigning through levelsLoading changes the existing object, so other holders of it see the
    // loaded values too.
    FirstStartOffline() {
        for (const auto& entry : std::filesystem::directory_iterator(Engine::DataFolders::DefaultResources()))
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), resources.path / entry.path().filename());
        *levelsLoading = LevelsLoadingConfiguration::Load(resources.path);
    }

    // Reads the copy in the test's own resource folder, giving the baseline for the byte
    // comparison of the level files.
    std::string Shipped(const std::string& file) { return Engine::AtomicFile::Read(resources.path / file).content; }
};

TEST_F(FirstStartOffline, EveryProviderAndInstallerServesTheBuiltInContentAndNothingIsMissing) {
    // Must hold before Start: a file left here could supply a configuration and hide a missing
    // built-in one.
    EXPECT_TRUE(std::filesystem::is_empty(data.path));
    auto registry = Start(nullptr);

    EXPECT_EQ(GameConfigurationProvider(registry).Configuration()->ScorePerChip, 1);
    // Providers built inline like this live for one statement, so they share only the registry and
    // the folders. EXPECT lets the remaining ones be checked after a failure.
    EXPECT_TRUE(AnalyticsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(CellUnlockScoreTableConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(NotificationsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(RateUsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(GameplayMechanicsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(DailyChallengeGeneralConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(WeeklyQuestsConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(BotNamesConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(BotNamesGenerationConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(BotsBehaviorConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(WinnersWheelConfigurationProvider(registry).Configuration());
    EXPECT_TRUE(AdBreakConfigurationProvider(registry).Configuration());
    // Kept in a shared_ptr because the invisible hands provider takes this same instance as its
    // source.
    auto patterns = std::make_shared<StackGenerationConfigurationProvider>(registry);
    EXPECT_TRUE(patterns->Configuration());
    EXPECT_TRUE(InvisibleHandsConfigurationProvider(patterns, registry).Configuration());
    EXPECT_TRUE(BankStackInjectionsConfigurationProvider(registry).Configuration());
    EXPECT_GE(genericLevel->Get().MaxBlockSize(), 1);
    EXPECT_TRUE(HapticsConfigurationProvider(registry).Configuration());

    // The built-in event of May names the built-in month, which is served without a download.
    const auto month = DailyChallengeConfigurationProvider(registry).Configuration();
    // ASSERT, since the following lines dereference month.
    ASSERT_TRUE(month);
    // An absent id becomes "" and fails the comparison instead of being read while empty.
    EXPECT_EQ(month->Id().value_or(""), "dc_builtin_5");
    EXPECT_EQ(month->GameServerVariantId, 1005);
    // The folder began empty, so this file was written during the test.
    EXPECT_TRUE(std::filesystem::exists(data.path / "DailyChallengeMonthConfiguration.json"));

    auto profile = std::make_shared<PlayerProfile>("Player 1");
    EXPECT_TRUE(LeaguesConfigurationProvider(profile, data.path, registry).Configuration());
    EXPECT_TRUE(DailyRewardsConfigurationProvider(profile, data.path, registry).Configuration());
    auto liveOps = std::make_shared<LiveOpsReadyState>(true);
    EXPECT_TRUE(StreaksConfigurationProvider(profile, liveOps, data.path).GetStreaksConfiguration());
    // Taken from the configuration so the test follows the shipped number. With an unlock level of
    // 20, the profile would be at 20 and the callback would return 20, so exactly reaching the
    // level must be enough.
    const int raceLevel = GameConfigurationProvider(registry).Configuration()->RaceUnlockLevel;
    profile->SetCurrentLevel(raceLevel);
    EXPECT_TRUE(RaceConfigurationProvider(profile, liveOps, [raceLevel] { return raceLevel; }, data.path)
                    .GetAvailableConfiguration());
    EXPECT_TRUE(FeatureRecord::LoadResource<GlobalLeaderboardConfiguration>(GlobalLeaderboardConfiguration::ResourceName));
    EXPECT_FALSE(ChipColorSettings::LoadBuiltIn().ChipColors().empty());
    {
        // Both installers bind into one container before anything is resolved; the scope destroys
        // it before the level files are checked.
        Engine::DiContainer container;
        GameServerConfigurationURLsInstaller().InstallBindings(container);
        ShopConfigurationInstaller().InstallBindings(container);
        EXPECT_EQ(container.Resolve<GameServerConfigurationURLs>()->DailyChallengeConfigurations.size(), 12u);
        EXPECT_FALSE(container.Resolve<ShopConfiguration>()->Items().empty());
    }

    const auto files = GameConfigurationInstaller::LoadLevelFiles(data.path, *levelsLoading);
    EXPECT_TRUE(files.Levels && files.Order && files.Chapters);
    for (const char* file : {"LevelsConfiguration.json", "LevelsOrderConfiguration.json", "ChaptersConfiguration.json"}) {
        // A missing file ends the whole test here, including the log check below.
        ASSERT_TRUE(std::filesystem::exists(data.path / file)) << file;
        // Compares raw text, so JSON with equal values but different formatting would fail.
        EXPECT_EQ(Engine::AtomicFile::Read(data.path / file).content, Shipped(file)) << file;
    }

    // Catches a load that logged a failure even though a non-null object came back.
    for (const std::string& line : Lines()) {
        EXPECT_EQ(line.find("Failed to load JSON file: "), std::string::npos) << line;
        EXPECT_EQ(line.find("Failed to Deserialize JSON file: "), std::string::npos) << line;
    }
}

} // namespace
} // namespace Client::Runtime
