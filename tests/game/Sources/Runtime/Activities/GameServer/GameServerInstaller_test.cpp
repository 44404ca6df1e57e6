/*
 * Builds a dependency container as start-up does, runs the game-server download command found in
 * it and checks what the bound providers then read. Built-in files sit in a catalogue and other
 * versions on a test host; the cached answer maps configuration keys to host paths, which the
 * command follows. A test binds its answer and debug switch first, because StartUp resolves and
 * executes the command at once. Providers are then resolved from the same container, so they share
 * the command's registry.
 */
#include "game/Sources/Runtime/Activities/GameServer/GameServerInstaller.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "tests/game/Sources/Runtime/Activities/GameServer/ConfigurationDownloadTest.h"
#include "tests/game/Sources/Runtime/Configuration/LevelFilesTest.h"

namespace Client::Runtime::Testing {
namespace {

// An application context as start-up builds it: the ready flag, the profile, the debug
// switch, the level files and providers, and the game-server bindings; three keys published.
struct GameServerInstallerTest : ::testing::Test, ConfigurationDownloadWorld {
    std::shared_ptr<Engine::DiContainer> app = std::make_shared<Engine::DiContainer>();
    Engine::Ref<EnableDebugMenuState> debugSwitch;
    // Configuration key to host path, as the answer lists them. The three paths must match those
    // published in the constructor; a key left out, such as the weekly quests, has nothing to
    // download.
    std::map<std::string, std::string> paths{{"game_configuration", "/configs/game.json"},
                                             {"rate_us_configuration", "/configs/rate_us.json"},
                                             {"haptics_configuration", "/configs/haptics.json"}};

    GameServerInstallerTest() {
        catalogue.Set("LevelsConfiguration", LevelsJson({LevelJson("b1")}));
        catalogue.Set("LevelsOrderConfiguration", OrderJson({"b1"}));
        catalogue.Set("ChaptersConfiguration", ChaptersJson(1));
        // ScorePerChip is 3 in the catalogue and 7 on the host, so a provider that gives 7 has
        // read the downloaded file.
        catalogue.Set("GameConfiguration", R"({"ScorePerChip": 3})");
        host.Publish("/configs/game.json", R"({"ScorePerChip": 7, "BoostersConfiguration": {"Hammer": {"Cost": 1},
                                                 "Shuffle": {"Cost": 1}, "Hand": {"Cost": 1}}})");
        host.Publish("/configs/rate_us.json", R"({"UnlockLevel": 40})");
        host.Publish("/configs/haptics.json", R"({"Entries": [{"Type": "PlaceStack", "Clip": "Pop1"}]})");
        debugSwitch = Engine::Ref<EnableDebugMenuState>(&Engine::GameObject::Create("Debug").AddComponent<EnableDebugMenuState>());
        app->Bind<DownloadConfigurationReadyState>().AsSingle();
        app->BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    }
    // The cached answer is static, not held by the container, so without this reset one test's
    // answer would still be there for the next.
    ~GameServerInstallerTest() override { CacheInitCallResponseCommand::SetCachedResponse(nullptr); }

    void BindDebugSwitch() { app->Bind<EnableDebugMenuState>().FromInstance(debugSwitch).AsSingle(); }
    void BindAnswer(std::string_view settingsJson) {
        app->Bind<IGetCachedInitCallResponseCommand>().FromInstance(
            std::make_shared<FixedInitCallResponseCommand>(Response(paths, settingsJson)));
    }
    // Installs both installers and runs the bound command to its ready flag.
    void StartUp() {
        GameConfigurationInstaller configuration(data.path);
        app->Install(configuration);
        app->Install<GameServerInstaller>();
        // Execute may return before the downloads end, hence the wait for the ready flag: a
        // provider read earlier could miss the downloaded values.
        app->Resolve<Commands::ICommand<>>()->Execute();
        EXPECT_TRUE(Until([&] { return app->Resolve<DownloadConfigurationReadyState>()->Value(); }));
    }
    int ScorePerChip() { return app->Resolve<GameConfigurationProvider>()->Configuration()->ScorePerChip; }
};

TEST_F(GameServerInstallerTest, TheBoundCommandFillsTheRegistryTheBoundProvidersRead) {
    BindDebugSwitch();
    BindAnswer(R"({"debug": {"enabled": true}})");
    StartUp();
    EXPECT_EQ(app->Resolve<DownloadGameServerConfigurationsCommand>().get(),
              static_cast<DownloadGameServerConfigurationsCommand*>(app->Resolve<Commands::ICommand<>>().get()));
    const auto registry = app->Resolve<DownloadedConfigurations>();
    EXPECT_EQ(app->Resolve<DownloadedConfigurations>(), registry);
    // The command must fill the very registry that the container hands out; with a second one the
    // downloads would end unseen by the providers.
    EXPECT_EQ(registry, app->Resolve<DownloadGameServerConfigurationsCommand>()->Dependencies().downloaded);
    EXPECT_EQ(ScorePerChip(), 7);
    EXPECT_EQ(app->Resolve<RateUsConfigurationProvider>()->Configuration()->UnlockLevel, 40);
    const auto haptic = app->Resolve<HapticsConfigurationProvider>()->FirstEntry(Haptic::HapticConfig::EntryType::PlaceStack);
    ASSERT_TRUE(haptic);
    EXPECT_EQ(haptic->Clip, Haptic::DefaultHapticClipsLibrary::Clip::Pop1);
    EXPECT_TRUE(debugSwitch->Value());
    EXPECT_TRUE(registry->IsRegistered<WeeklyQuestsConfiguration>()) << "an unlisted key is registered absent";
}

// Nothing bound for the cached answer: the command reads it through a cached-answer command
// of its own, which sees the process's last answer.
TEST_F(GameServerInstallerTest, WithoutABoundAnswerTheCachedAnswerIsRead) {
    CacheInitCallResponseCommand::SetCachedResponse(Response(paths));
    StartUp();
    EXPECT_EQ(ScorePerChip(), 7);
    EXPECT_EQ(host.Count("/configs/game.json"), 1u);
}

// The answer asks for debug, yet BindDebugSwitch is not called. The missing state costs a log line
// and no more: the switch object stays off and the score still comes from the host.
TEST_F(GameServerInstallerTest, ADebugSwitchAskedForWithoutTheStateIsLoggedAndTheDownloadsGoOn) {
    BindAnswer(R"({"debug": {"enabled": true}})");
    StartUp();
    EXPECT_TRUE(Logged("no EnableDebugMenuState is bound"));
    EXPECT_FALSE(debugSwitch->Value());
    EXPECT_EQ(ScorePerChip(), 7);
}

TEST_F(GameServerInstallerTest, WithoutTheReadyFlagTheCommandDoesNotResolve) {
    // This replaces the container filled by the fixture's constructor, so the ready flag and the
    // profile bound there are gone. Installing still succeeds; the failure comes on resolving the
    // command, as an exception and not as a null.
    app = std::make_shared<Engine::DiContainer>();
    app->Install<GameServerInstaller>();
    EXPECT_THROW(app->Resolve<DownloadGameServerConfigurationsCommand>(), Engine::InvalidOperationError);
}

} // namespace
} // namespace Client::Runtime::Testing
