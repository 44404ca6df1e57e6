/*
 * Drives the installer that loads the levels, order, chapters and loading configurations and binds
 * them, with the providers, into a dependency container. The fixture tests vary two sources, the
 * persistent files in the test folder and the built-in resources in the builtIn map, then install
 * and check what was bound, what is on disk and what was logged. Tests that edit builtIn call
 * UseBuiltIn before Install. Levels and order stand or fall together, since an order may name only
 * levels that exist, while chapters fall back on their own. The last test leaves the fixture and
 * checks the shipped files against each other.
 */
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/Runtime.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Configuration/LevelFilesTest.h"

namespace Client::Runtime {
namespace {

using Testing::ChaptersJson;
using Testing::LevelJson;
using Testing::LevelsJson;
using Testing::OrderJson;

// These names serve both as file names in the test folder and as text to look for in the log. The
// builtIn map is keyed by the same names without the extension.
constexpr const char* LevelsFile = "LevelsConfiguration.json";
constexpr const char* OrderFile = "LevelsOrderConfiguration.json";
constexpr const char* ChaptersFile = "ChaptersConfiguration.json";

struct GameConfigurationInstallerTest : Testing::LevelFilesTest {
    // GoogleTest builds a new fixture object for each test, so a test starts with an empty
    // container. A test that installs several times in a loop replaces it for each case.
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();

    // Works on the state the test has prepared: persistent files, built-in edits and instances
    // that providers depend on have to be in place before the call.
    void Install() {
        GameConfigurationInstaller installer(folder);
        container->Install(installer);
    }
    // Returns the ids in list order. A configuration without a list gives an empty result, the
    // same as an empty list, so a test that cares about the difference checks Levels.has_value()
    // itself.
    std::vector<std::string> LevelIds() {
        std::vector<std::string> ids;
        const auto levels = container->Resolve<LevelsConfiguration>();
        if (levels->Levels)
            for (const auto& level : *levels->Levels) ids.push_back(level->Id().value_or("<null>"));
        return ids;
    }
    // Returns the ids in the order they are played. Each key is dereferenced unchecked, so this
    // suits only orders whose entries all have an id.
    std::vector<std::string> OrderIds() {
        std::vector<std::string> ids;
        for (const auto& [id, override] : container->Resolve<LevelsOrderConfiguration>()->Levels) ids.push_back(*id);
        return ids;
    }
    int ChapterSet() { return container->Resolve<ChaptersConfiguration>()->ChapterSetId; }
    // Persistent copies with level p1 and chapters of set 5.
    void WritePersistentCopies() {
        // The order names exactly the level that the levels file holds, so the pair agrees and an
        // install keeps it. Level p1 and set 5 differ from the built-in b1, b2 and set 1, so each
        // value read back shows which source it came from.
        Write(LevelsFile, LevelsJson({LevelJson("p1")}));
        Write(OrderFile, OrderJson({"p1"}));
        Write(ChaptersFile, ChaptersJson(5));
    }
};

using Ids = std::vector<std::string>;

// With no persistent files the built-in texts are copied byte for byte and then bound. The
// comparison is on the raw text, so a copy that was parsed and written out again in another layout
// would fail.
TEST_F(GameConfigurationInstallerTest, FirstStartWritesTheThreeCopiesAndBindsEverything) {
    Install();
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    EXPECT_EQ(Read(ChaptersFile), builtIn["ChaptersConfiguration"]);
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(ChapterSet(), 1);
    EXPECT_TRUE(container->HasBinding<FirstChapterState>());
    EXPECT_TRUE(container->HasBinding<FirstLocalChapterState>());
    EXPECT_TRUE(container->HasBinding<SharedChaptersAssetsState>());
    EXPECT_TRUE(container->Resolve<GenericLevelConfigurationProvider>());
    EXPECT_TRUE(container->Resolve<IConfigurationProvider<InvisibleHandsConfiguration>>());
    // The built-in loading configuration leaves the flag off; the test further down that turns it
    // on supplies its own resource.
    EXPECT_FALSE(container->Resolve<LevelsLoadingConfiguration>()->UseLocalLevelsOnly);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameConfigurationInstallerTest, ExistingCopiesArePreferredOverAChangedBuiltIn) {
    WritePersistentCopies();
    // Every built-in value now differs from the persistent one, as after an update of the game.
    // Neither new1 and new2 nor set 9 may show up in the container or in the files.
    builtIn["LevelsConfiguration"] = LevelsJson({LevelJson("new1"), LevelJson("new2")});
    builtIn["LevelsOrderConfiguration"] = OrderJson({"new1", "new2"});
    builtIn["ChaptersConfiguration"] = ChaptersJson(9);
    UseBuiltIn();
    Install();
    EXPECT_EQ(LevelIds(), (Ids{"p1"}));
    EXPECT_EQ(OrderIds(), (Ids{"p1"}));
    EXPECT_EQ(ChapterSet(), 5);
    EXPECT_EQ(Read(LevelsFile), LevelsJson({LevelJson("p1")}));
    EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
}

// A file cut short by an interrupted rewrite is logged, replaced by its built-in copy and
// rewritten; the other files stay.
TEST_F(GameConfigurationInstallerTest, AnUnreadableFileFallsBackAndIsRewritten) {
    // The expected columns give the state after the install. Levels and order move together in
    // each row, because p1 exists only in the persistent levels and b1 and b2 only in the built-in
    // ones: keeping one file beside the built-in version of the other would leave an order naming
    // absent levels.
    struct Case {
        const char* file;
        const char* resource;
        Ids levels, order;
        int chapters;
    };
    const Case cases[] = {
        {LevelsFile, "LevelsConfiguration", {"b1", "b2"}, {"b1", "b2"}, 5},
        {OrderFile, "LevelsOrderConfiguration", {"b1", "b2"}, {"b1", "b2"}, 5},
        {ChaptersFile, "ChaptersConfiguration", {"p1"}, {"p1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case needs a new container and an empty log, otherwise bindings or messages of the
        // previous case could satisfy its checks.
        container = std::make_shared<Engine::DiContainer>();
        log->Clear();
        WritePersistentCopies();
        const std::string whole = Read(c.file);
        // Half of a JSON object lacks its closing brace, so the text cannot parse. The cut is made
        // from the file just written, which keeps the damage limited to one of the three.
        Write(c.file, whole.substr(0, whole.size() / 2));
        Install();
        EXPECT_EQ(LevelIds(), c.levels);
        EXPECT_EQ(OrderIds(), c.order);
        EXPECT_EQ(ChapterSet(), c.chapters);
        EXPECT_EQ(Read(c.file), builtIn[c.resource]);
        EXPECT_TRUE(log->Contains(c.file));
        // When the chapters file is the damaged one it has just been checked against its built-in
        // text, so set 5 is expected on disk only in the other two cases.
        if (std::string(c.file) != ChaptersFile) {
            EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
        }
    }
}

TEST_F(GameConfigurationInstallerTest, AnOrderNamingAMissingLevelReplacesLevelsAndOrder) {
    WritePersistentCopies();
    // Both files are valid JSON here; only the reference to p2 has no match. The whole pair is
    // replaced, so even p1, which is present in both, is gone afterwards.
    Write(OrderFile, OrderJson({"p1", "p2"}));
    Install();
    EXPECT_TRUE(log->Contains("names the level p2"));
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    // The chapters are not part of the mismatch, so the persistent set 5 stays.
    EXPECT_EQ(ChapterSet(), 5);
}

TEST_F(GameConfigurationInstallerTest, UseLocalLevelsOnlyRewritesLevelsAndOrderButNotChapters) {
    // The persistent pair is valid and would be kept without the flag, so the flag alone explains
    // why b1 and b2 replace p1.
    WritePersistentCopies();
    builtIn["LevelsLoadingConfiguration"] = R"({"UseLocalLevelsOnly": true})";
    UseBuiltIn();
    Install();
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(ChapterSet(), 5);
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
    EXPECT_TRUE(container->Resolve<LevelsLoadingConfiguration>()->UseLocalLevelsOnly);
}

TEST_F(GameConfigurationInstallerTest, AnOrderWithOnlyLevelsOrderIsReadInKeyOrder) {
    WritePersistentCopies();
    // The levels file must hold both a and b, otherwise the order would be rejected for naming a
    // missing level and the built-in one would be bound instead.
    Write(LevelsFile, LevelsJson({LevelJson("a"), LevelJson("b")}));
    Write(OrderFile, R"({"LevelsOrder": {"b": null, "a": null}})");
    Install();
    // The ids come out as they stand in the file, b before a. Sorting the keys or following the
    // levels file would both give a before b.
    EXPECT_EQ(OrderIds(), (Ids{"b", "a"}));
    // Converting the bound order back to JSON yields both keys although the input had only
    // LevelsOrder, so the entries read from it also fill Levels.
    const nlohmann::ordered_json written = *container->Resolve<LevelsOrderConfiguration>();
    EXPECT_TRUE(written.contains("Levels"));
    EXPECT_TRUE(written.contains("LevelsOrder"));
}

// A missing built-in resource: levels bind without a list; order and chapters stop the binding.
TEST_F(GameConfigurationInstallerTest, AMissingBuiltInIsLogged) {
    // The three flags tell which bindings exist after the install; providers covers the loading
    // configuration and the generic level provider. Read down the rows they show the sequence
    // levels, order, chapters, providers: a missing order leaves out everything after it, and
    // missing chapters leave out only the providers.
    struct Case {
        const char* resource;
        const char* logged;
        bool order, chapters, providers;
    };
    const Case cases[] = {
        {"LevelsConfiguration", "Failed to load JSON file: LevelsConfiguration.json", true, true, true},
        {"LevelsOrderConfiguration", "Failed to load JSON file: LevelsOrderConfiguration.json", false, false, false},
        {"ChaptersConfiguration", "Failed to load JSON file: ChaptersConfiguration.json", true, false, false},
    };
    // The complete map is kept aside because each case erases one entry and the next has to start
    // from all of them.
    const auto full = builtIn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        // The folder is emptied so that no copy written by the previous case can take the place of
        // the missing resource.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        container = std::make_shared<Engine::DiContainer>();
        log->Clear();
        builtIn = full;
        builtIn.erase(c.resource);
        UseBuiltIn();
        Install();
        EXPECT_TRUE(log->Contains(c.logged));
        // Asserted rather than expected, since the next line resolves the configuration and
        // dereferences it.
        ASSERT_TRUE(container->HasBinding<LevelsConfiguration>());
        // The levels configuration is bound in all three cases. Only when its own resource is
        // missing does it come without a list, so the comparison expects has_value() to be false
        // for that row and true for the others.
        EXPECT_EQ(container->Resolve<LevelsConfiguration>()->Levels.has_value(), std::string(c.resource) != "LevelsConfiguration");
        EXPECT_EQ(container->HasBinding<LevelsOrderConfiguration>(), c.order);
        EXPECT_EQ(container->HasBinding<ChaptersConfiguration>(), c.chapters);
        EXPECT_EQ(container->HasBinding<LevelsLoadingConfiguration>(), c.providers);
        EXPECT_EQ(container->HasBinding<GenericLevelConfigurationProvider>(), c.providers);
    }
}

// One binding of the installer: how to resolve it, and how to read it before its gate opens
// (none when it has no gate).
struct Bound {
    const char* name;
    // Returns the address as an untyped pointer, so providers of unrelated types fit in one table
    // and can still be compared for identity.
    std::function<const void*()> resolve;
    std::function<void()> read;
    std::string_view registered; // the type whose registration opens the gate; empty: another gate
};

template <typename P>
Bound Binding(const char* name, std::shared_ptr<Engine::DiContainer> c, std::function<void(P&)> read = {}) {
    // The container is captured by value, so the stored functions share ownership of it and stay
    // usable after this helper returns.
    Bound bound{name, [c] { return static_cast<const void*>(c->template Resolve<P>().get()); }, {}, {}};
    // An empty std::function stays empty in the result, and the test loop uses that to skip the
    // gate checks for bindings without a gate.
    if (read) bound.read = [c, read] { read(*c->template Resolve<P>()); };
    return bound;
}

// A provider behind the registry's gate for T.
template <typename P, typename T>
Bound OverRegistry(const char* name, std::shared_ptr<Engine::DiContainer> c) {
    // Configuration() serves as the gated read: it throws until the registry holds an entry for T.
    Bound bound = Binding<P>(name, c, [](P& provider) { provider.Configuration(); });
    bound.registered = T::TypeName;
    return bound;
}

// Past its gate the ad-break provider reads the platform facade: that is its own test.
Bound AdBreakGateOnly(std::shared_ptr<Engine::DiContainer> c) {
    Bound bound = OverRegistry<AdBreakConfigurationProvider, AdBreakConfiguration>("ad break", std::move(c));
    // Clearing the name makes the test loop stop after the check that an early read throws, so the
    // read past the gate never runs.
    bound.registered = {};
    return bound;
}

// Every binding is one shared instance; the registry's providers wait for the run's
// registry (so none stands alone), the live-operations ones for the bound ready state.
TEST_F(GameConfigurationInstallerTest, EveryProviderIsOneSharedInstanceOverTheRunsRegistry) {
    // The ready state starts as false, which keeps the streaks and race gates closed through the
    // whole loop. Registering types in the registry must not open them.
    auto registry = std::make_shared<DownloadedConfigurations>();
    auto liveOps = std::make_shared<LiveOpsReadyState>(false);
    // These instances are what the providers under test depend on, and the registry bound here has
    // to be the very object the test registers into later.
    container->BindInstance(registry);
    container->BindInstance(liveOps);
    container->BindInstance(std::make_shared<PlayerProfile>("Player 1"));
    container->BindInstance(std::make_shared<DailyChallengeDateState>());
    Install();

    const auto c = container;
    const std::vector<Bound> bindings = {
        Binding<StreaksConfigurationProvider>("streaks", c, [](auto& p) { p.GetStreaksConfiguration(); }),
        Binding<RaceConfigurationProvider>("race", c, [](auto& p) { p.ActiveConfiguration(); }),
        OverRegistry<InvisibleHandsConfigurationProvider, InvisibleHandsConfiguration>("invisible hands", c),
        OverRegistry<BankStackInjectionsConfigurationProvider, BankStackInjectionsConfiguration>("bank stacks", c),
        OverRegistry<WeeklyQuestsConfigurationProvider, WeeklyQuestsConfiguration>("weekly quests", c),
        OverRegistry<DailyRewardsConfigurationProvider, DailyRewardsConfiguration>("daily rewards", c),
        OverRegistry<GameConfigurationProvider, GameConfiguration>("game", c),
        OverRegistry<CellUnlockScoreTableConfigurationProvider, CellUnlockScoreTableConfiguration>("cell unlock", c),
        OverRegistry<StackGenerationConfigurationProvider, StackGenerationConfiguration>("stack generation", c),
        OverRegistry<NotificationsConfigurationProvider, NotificationsConfiguration>("notifications", c),
        Binding<GenericLevelConfigurationProvider>("generic level", c),
        AdBreakGateOnly(c),
        OverRegistry<AnalyticsConfigurationProvider, AnalyticsConfiguration>("analytics", c),
        OverRegistry<BotNamesConfigurationProvider, BotNamesConfiguration>("bot names", c),
        OverRegistry<BotNamesGenerationConfigurationProvider, BotNamesGenerationConfiguration>("bot-name generation", c),
        OverRegistry<BotsBehaviorConfigurationProvider, BotsBehaviorConfiguration>("bots behaviour", c),
        OverRegistry<RateUsConfigurationProvider, RateUsConfiguration>("rate us", c),
        OverRegistry<DailyChallengeConfigurationProvider, DailyChallengeConfiguration>("daily challenge", c),
        OverRegistry<DailyChallengeGeneralConfigurationProvider, DailyChallengeGeneralConfiguration>("dc general", c),
        Binding<IDailyChallengeLevelChoice>("daily-challenge level choice", c),
        OverRegistry<WinnersWheelConfigurationProvider, WinnersWheelConfiguration>("winners wheel", c),
        OverRegistry<HapticsConfigurationProvider, Haptic::HapticConfig>("haptics", c),
        OverRegistry<GameplayMechanicsConfigurationProvider, GameplayMechanicsConfiguration>("gameplay mechanics", c),
    };
    for (const Bound& bound : bindings) {
        SCOPED_TRACE(bound.name);
        const void* first = bound.resolve();
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(bound.resolve(), first) << "one shared instance";
        // Bindings without a read function, such as the generic level provider, are checked for
        // identity only.
        if (!bound.read) continue;
        // The type must still be unregistered at this point, so no two entries in the table may
        // share one gate type: the second would find its gate already open.
        EXPECT_THROW(bound.read(), Engine::InvalidOperationError) << "read before its gate opened";
        if (bound.registered.empty()) continue;
        // Registering the type name with a null configuration is enough to open the gate, so the
        // read that follows passes without any downloaded content.
        registry->Register(bound.registered, nullptr);
        EXPECT_NO_THROW(bound.read());
    }
    liveOps->SetValue(true);
    EXPECT_NO_THROW(container->Resolve<StreaksConfigurationProvider>()->GetStreaksConfiguration());
    EXPECT_NO_THROW(container->Resolve<RaceConfigurationProvider>()->ActiveConfiguration());
    // The interface and the concrete type must lead to the same object. The cast converts to the
    // interface pointer before comparing, because a base part may lie at another address than the
    // whole object.
    EXPECT_EQ(container->Resolve<IConfigurationProvider<StackGenerationConfiguration>>().get(),
              static_cast<IConfigurationProvider<StackGenerationConfiguration>*>(
                  container->Resolve<StackGenerationConfigurationProvider>().get()));
}

// The bound ad-break provider takes the "adBreak" value of the platform facade's remote
// configuration over its resource, and never the download.
TEST_F(GameConfigurationInstallerTest, TheAdBreakProviderReadsThePlatformsRemoteConfiguration) {
    // A runtime stays alive through the install and the read, ending with the test's scope.
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()}};
    SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
    // Three sources compete for the reward: 70 here, 5 in the built-in resource and a download
    // with 1, 999 and 1. The value read back therefore identifies its source.
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"adBreak": {"RewardCoinsAmount": 70, "IsEnabled": true}})");
    builtIn["AdBreakConfiguration"] = R"({"RewardCoinsAmount": 5})";
    UseBuiltIn();
    auto registry = std::make_shared<DownloadedConfigurations>();
    // This registration opens the provider's gate; without it the read would throw before reaching
    // the remote configuration.
    registry->Register(std::make_shared<const AdBreakConfiguration>(1, 999, 1, false));
    container->BindInstance(registry);
    Install();
    const auto configuration = container->Resolve<AdBreakConfigurationProvider>()->Configuration();
    // The facade is global, so it is reset before the first assertion: a failing ASSERT_NE returns
    // from the test at once and would leave the configuration in place for later tests. The value
    // was already taken above.
    SolVendar::SDKCore::SetRemoteConfig(nullptr);
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->RewardCoinsAmount(), 70);
    EXPECT_TRUE(configuration->IsEnabled());
}

TEST_F(GameConfigurationInstallerTest, LoadResourcesLevelsWritesAndParsesTheBuiltIn) {
    // Called without a container or an installer object. The second argument names the file to
    // write, here one outside the usual three names.
    const auto levels = GameConfigurationInstaller::LoadResourcesLevels("LevelsConfiguration.json", File("copy.json"));
    ASSERT_TRUE(levels && levels->Levels);
    EXPECT_EQ(levels->Levels->size(), 2u);
    EXPECT_EQ(Read("copy.json"), builtIn["LevelsConfiguration"]);
}

// The shipped copies: every order id has a level, every level of the order lies in a chapter.
TEST(BuiltInLevelFilesTest, ReadCleanlyAndAgree) {
    // Created before the files are parsed so that it captures whatever parsing logs, which the
    // final check counts.
    Engine::ScopedLogCapture log;
    const auto folder = Engine::DataFolders::DefaultResources();
    const auto text = [&](const char* name) { return Engine::AtomicFile::Read(folder / name).content; };
    const auto levels = LevelsConfiguration::Create(text("LevelsConfiguration.json"));
    const auto order = LevelsOrderConfiguration::Parse(text("LevelsOrderConfiguration.json"));
    const auto chapters = ChaptersConfiguration::Parse(text("ChaptersConfiguration.json"));
    ASSERT_TRUE(levels && order && chapters);
    // An empty order would let the loop below pass without checking anything.
    ASSERT_FALSE(order->Levels.empty());
    // The index plays the part of the player's level number, the same index that selects an entry
    // of the order during play.
    for (int index = 0; index < static_cast<int>(order->Levels.size()); ++index) {
        EXPECT_TRUE(LevelConfigurationExtensions::LevelConfiguration(*levels, *order, index));
        // A level outside every chapter would show as a negative index; the position is printed on
        // failure to find the entry.
        EXPECT_GE(ChapterConfigurationExtensions::GetChapterIndex(index, *chapters)->Value(), 0) << index;
    }
    // Warnings count as failures too, so shipped files must parse without even a recoverable
    // complaint.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Client::Runtime
