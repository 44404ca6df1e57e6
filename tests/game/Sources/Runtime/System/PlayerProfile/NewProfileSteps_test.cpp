/*
 * Tests the start-up steps that seed a new player profile from the configuration and convert an
 * old no-ads flag. The seeding command reads the game and leagues providers, writes to the profile
 * and reports to an analytics sender, so the tests compare profile values, change events,
 * analytics lines and the error log. The conversion is checked on profiles parsed from text and
 * written back. At the end the same steps are bound in a container and run by the start-up tree,
 * where SessionsCount decides whether seeding happens.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Bootstrap/PlayerProfileInstaller.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/InitNewPlayerProfileCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/UpdateOldProfileValuesCommand.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"
#include "tests/game/Sources/Runtime/System/VersionCheck/StartupStandIns.h"

namespace Client::Runtime::Testing {
namespace {

// Each value a step reads is different, so a mix-up between fields shows in the result. The owl
// comes before the cat although it sorts after it, which makes the chosen avatar prove that the
// listed order counts.
GameConfiguration SeedConfiguration() {
    GameConfiguration configuration;
    configuration.AvatarsUnlock = OrderedMap<std::string, int>{{"owl", 0}, {"cat", 0}, {"fox", 5}};
    configuration.PlayerConfiguration = PlayerConfiguration(5, 4, 300, 1800, 10);
    // Listed out of the order in which the steps read them.
    configuration.BoostersConfiguration =
        OrderedMap<std::string, BoosterConfiguration>{{"Hand", {3, 0, 0}}, {"Hammer", {2, 0, 0}}, {"Shuffle", {1, 0, 0}}};
    configuration.NoAdsDays = 14;
    return configuration;
}

// set_b is added before set_a, so taking the first set as listed gives bronze, while taking the
// first by name would give gold.
LeaguesConfiguration SeedLeagues() {
    LeaguesConfiguration leagues;
    LeaguesSetConfiguration first;
    first.Leagues.resize(2);
    first.Leagues[0].LeagueId = "bronze";
    first.Leagues[1].LeagueId = "silver";
    LeaguesSetConfiguration second;
    second.Leagues.resize(1);
    second.Leagues[0].LeagueId = "gold";
    leagues.LeaguesSet.Set("set_b", first);
    leagues.LeaguesSet.Set("set_a", second);
    leagues.Version = LeaguesConfiguration::AcceptedVersion;
    return leagues;
}

// Listed in the order of sending. The table of missing elements drops entries by index, so moving
// a line here means changing the indices there.
const std::vector<std::string> AllSeedEvents = {
    "booster 2 Loading Hammer Journey seed -1",
    "booster 1 Loading Shuffle Journey seed -1",
    "booster 3 Loading Hand Journey seed -1",
    "lives 4 Loading seed -1",
    "currency 300 Loading initial_balance none seed Journey",
};

// The provider calls its lambda when it needs the download, so a test may set downloadedLeagues
// after the fixture is built. The provider was also given the profile that existed at that time: a
// test that replaces profile has to rebuild leagues too.
struct NewProfileTest : ProfileTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<GameConfigurationProvider> game = std::make_shared<GameConfigurationProvider>();
    std::shared_ptr<const LeaguesConfiguration> downloadedLeagues;
    std::shared_ptr<LeaguesConfigurationProvider> leagues = std::make_shared<LeaguesConfigurationProvider>(
        profile, folder.path, [this] { return downloadedLeagues; });
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Engine::ScopedResourceCatalogue resources;

    NewProfileTest() {
        // The built-in leagues configuration, served when the download is refused.
        resources.Set("LeaguesConfiguration", R"({"LeaguesSet":{"builtin":{"Leagues":[{"LeagueId":"wood"}]}}})");
    }

    // Creates a new command each time from the current members, so a profile, provider or sender
    // swapped in by a test is the one used.
    void Run(const GameConfiguration& configuration) {
        game->SetDownloaded(std::make_shared<const GameConfiguration>(configuration));
        InitNewPlayerProfileCommand(profile, game, leagues, analytics).Execute();
    }
};

TEST_F(NewProfileTest, SeedsEveryValueThroughItsSetterAndSendsTheFiveSeedEvents) {
    downloadedLeagues = std::make_shared<const LeaguesConfiguration>(SeedLeagues());
    // Attached before the run so that it hears every change the setters announce.
    EventLog events(*profile);
    Run(SeedConfiguration());

    // The order differs from that of the analytics: here the avatar, lives and currency come
    // before the boosters, while the analytics lines start with the boosters. The league is set as
    // well but adds no line to this log.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"AvatarId owl", "PlayerLives 4", "SoftCurrency 300", "Hammer 2", "Shuffle 1", "Hand 3"}));
    EXPECT_EQ(profile->AvatarId(), "owl");
    EXPECT_EQ(profile->PlayerLives(), 4);
    EXPECT_EQ(profile->SoftCurrency(), 300);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 2);
    EXPECT_EQ(profile->ShufflePowerupsNumber(), 1);
    EXPECT_EQ(profile->HandPowerupsNumber(), 3);
    EXPECT_EQ(profile->LeagueId(), "bronze"); // the first league of the first set in file order
    EXPECT_EQ(profile->LeagueSetId, std::nullopt);
    // The fox is configured with 5 where the others have 0. It gets no entry at all, rather than
    // one set to false.
    EXPECT_EQ(profile->AvatarsUnlockStatus, (OrderedMap<std::string, bool>{{"owl", true}, {"cat", true}}));
    EXPECT_EQ(analytics->lines, AllSeedEvents);
    EXPECT_TRUE(Errors().empty());
}

// A configuration missing what one step reads: that value keeps its new-profile value, one
// line names what is missing, the other steps and their events still run.
TEST_F(NewProfileTest, AMissingElementLeavesItsValueUnsetAndTheOtherStepsRun) {
    // changeGame is null for rows where just the leagues are lacking, and a null leaguesResource
    // leaves the good download in place.
    struct Case {
        const char* name;
        std::function<void(GameConfiguration&)> changeGame;
        const char* leaguesResource; // the built-in leagues text; the download is refused
        const char* logged;
        std::function<void(const PlayerProfile&)> check;
        std::vector<std::string> events;
    };
    const auto without = [](std::vector<std::string> events, std::vector<std::size_t> drop) {
        // Erases from the highest index down, since each erase shifts the entries after it: for
        // {3, 4}, entry 4 goes first and 3 is still where it was. The drop list must therefore be
        // ascending and within range. The events are a copy, so AllSeedEvents is not changed.
        for (auto it = drop.rbegin(); it != drop.rend(); ++it) events.erase(events.begin() + static_cast<long>(*it));
        return events;
    };
    // A missing avatar or league costs no analytics line, as neither has one. Without
    // PlayerConfiguration the lives and currency lines go, indices 3 and 4; without any boosters
    // the first three go, and the log is searched for Hammer, the first one read.
    const std::vector<Case> cases = {
        {"empty AvatarsUnlock", [](GameConfiguration& c) { c.AvatarsUnlock = OrderedMap<std::string, int>{}; }, nullptr, "AvatarsUnlock",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.AvatarId(), std::nullopt);
             EXPECT_TRUE(p.AvatarsUnlockStatus.empty());
             EXPECT_EQ(p.PlayerLives(), 4);
         },
         AllSeedEvents},
        {"no AvatarsUnlock", [](GameConfiguration& c) { c.AvatarsUnlock.reset(); }, nullptr, "AvatarsUnlock",
         [](const PlayerProfile& p) { EXPECT_EQ(p.AvatarId(), std::nullopt); }, AllSeedEvents},
        {"no PlayerConfiguration", [](GameConfiguration& c) { c.PlayerConfiguration.reset(); }, nullptr, "PlayerConfiguration",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.PlayerLives(), 0);
             EXPECT_EQ(p.SoftCurrency(), 0);
             EXPECT_EQ(p.HandPowerupsNumber(), 3);
         },
         without(AllSeedEvents, {3, 4})},
        {"no Shuffle entry",
         [](GameConfiguration& c) { c.BoostersConfiguration = OrderedMap<std::string, BoosterConfiguration>{{"Hand", {3, 0, 0}}, {"Hammer", {2, 0, 0}}}; },
         nullptr, "Shuffle",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.ShufflePowerupsNumber(), 0);
             EXPECT_EQ(p.HammerPowerupsNumber(), 2);
         },
         without(AllSeedEvents, {1})},
        {"no BoostersConfiguration", [](GameConfiguration& c) { c.BoostersConfiguration.reset(); }, nullptr, "Hammer",
         [](const PlayerProfile& p) { EXPECT_EQ(p.HammerPowerupsNumber(), 0); }, without(AllSeedEvents, {0, 1, 2})},
        {"leagues without a set", nullptr, R"({"LeaguesSet":{}})", "no set",
         [](const PlayerProfile& p) {
             EXPECT_EQ(p.LeagueId(), std::nullopt);
             EXPECT_EQ(p.AvatarId(), "owl");
         },
         AllSeedEvents},
        {"a set without a league", nullptr, R"({"LeaguesSet":{"empty":{"Leagues":[]}}})", "has no league",
         [](const PlayerProfile& p) { EXPECT_EQ(p.LeagueId(), std::nullopt); }, AllSeedEvents},
        {"no leagues configuration at all", nullptr, "[]", "no leagues configuration",
         [](const PlayerProfile& p) { EXPECT_EQ(p.LeagueId(), std::nullopt); }, AllSeedEvents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise an error logged by an earlier row could satisfy the check of this one.
        log->Clear();
        profile = std::make_shared<PlayerProfile>("Player 1");
        analytics = std::make_shared<RecordingAnalytics>();
        // Scoped to the row, so that one row's built-in leagues text is gone before the next
        // begins.
        Engine::ScopedResourceCatalogue inner;
        if (c.leaguesResource) inner.Set("LeaguesConfiguration", c.leaguesResource);
        // A null download makes the provider fall back on the built-in text set just above.
        downloadedLeagues = c.leaguesResource ? nullptr : std::make_shared<const LeaguesConfiguration>(SeedLeagues());
        // Has to follow the replacement of profile, because the provider is handed the pointer
        // here and would otherwise stay with the profile of the row before.
        leagues = std::make_shared<LeaguesConfigurationProvider>(profile, folder.path, [this] { return downloadedLeagues; });
        GameConfiguration configuration = SeedConfiguration();
        if (c.changeGame) c.changeGame(configuration);
        Run(configuration);
        c.check(*profile);
        EXPECT_EQ(analytics->lines, c.events);
        EXPECT_TRUE(Logged(Errors(), c.logged)) << c.logged;
    }
}

TEST_F(NewProfileTest, WithoutAGameConfigurationOnlyTheLeagueIsSeeded) {
    downloadedLeagues = std::make_shared<const LeaguesConfiguration>(SeedLeagues());
    Engine::ScopedResourceCatalogue inner;
    inner.Set("GameConfiguration", "[]"); // the built-in text does not read either
    // Run is not used, since it would put a downloaded game configuration in place.
    InitNewPlayerProfileCommand(profile, game, leagues, analytics).Execute();
    EXPECT_EQ(profile->AvatarId(), std::nullopt);
    EXPECT_EQ(profile->PlayerLives(), 0);
    // The league comes from its own provider, so it is seeded even though every step that needs
    // the game configuration has nothing to read.
    EXPECT_EQ(profile->LeagueId(), "bronze");
    EXPECT_TRUE(analytics->lines.empty());
    EXPECT_TRUE(Logged(Errors(), "no game configuration"));
}

struct OldValuesTest : NewProfileTest {
    // Saves through the real command and reads the file back, so the checks see what is stored and
    // not just what is in memory. The wait is needed because the file may not be written yet when
    // Execute returns.
    std::string SavedText() {
        SavePlayerProfileCommand save(profile, folder.path);
        save.Execute();
        save.WaitUntilWritten(std::chrono::seconds(5));
        return ReadAll(Main());
    }
    void RunOldValues() {
        game->SetDownloaded(std::make_shared<const GameConfiguration>(SeedConfiguration()));
        UpdateOldProfileValuesCommand(profile, game).Execute();
    }
};

// The clock's local day is 2024-03-10 (+01:00).
TEST_F(OldValuesTest, ThePermanentFlagBecomesADatedPeriodFromToday) {
    auto old = PlayerProfileJson::Parse(R"({"PlayerName":"Old","HasNoAds":true,"m_noAdsEndDate":"2023-01-01T00:00:00"})");
    ASSERT_TRUE(old.Profile) << old.Error;
    // RunOldValues works on the fixture's profile, so the parsed one has to take its place first.
    profile = std::move(old.Profile);
    RunOldValues();
    const std::string text = SavedText();
    EXPECT_NE(text.find(R"("HasNoAds":false)"), std::string::npos) << text;
    // 10 March plus the 14 days of NoAdsDays is 24 March, counted from midnight and not from the
    // time of day. The searched text ends at the seconds, so whatever offset follows is not
    // compared.
    EXPECT_NE(text.find(R"("m_noAdsEndDate":"2024-03-24T00:00:00)"), std::string::npos) << text;
    // The stored flag is now false, yet HasNoAds() answers true: the running period alone is
    // enough.
    EXPECT_TRUE(profile->HasNoAds());
    EXPECT_EQ(profile->NoAdsEndDate(), Engine::DateTime(2024, 3, 24, 0, 0, 0, 0, Engine::DateTimeKind::Local));
}

TEST_F(OldValuesTest, ARunningPeriodAndAProfileWithoutTheFlagAreLeftAlone) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The test above has the flag together with an ended period; each row here lacks at least one
    // of the two. With the clock at 10 March 2024, a period to 12 March is still running and one
    // to 1 January 2023 is over.
    const std::vector<Case> cases = {
        {"flag with a running period", R"({"HasNoAds":true,"m_noAdsEndDate":"2024-03-12T00:00:00+01:00"})"},
        {"running period without the flag", R"({"HasNoAds":false,"m_noAdsEndDate":"2024-03-12T00:00:00+01:00"})"},
        {"ended period without the flag", R"({"HasNoAds":false,"m_noAdsEndDate":"2023-01-01T00:00:00+01:00"})"},
        {"new profile", R"({})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile = PlayerProfileJson::Parse(c.text).Profile;
        ASSERT_TRUE(profile);
        // Taken from the parsed profile and not from the input text, so that differences in how
        // the writer formats things do not count. Comparing the full text catches a change in any
        // saved field.
        const std::string before = PlayerProfileJson::ToText(*profile);
        RunOldValues();
        EXPECT_EQ(PlayerProfileJson::ToText(*profile), before);
    }
}

// The bindings of the profile steps, and the one receiver of the first-start command.
TEST_F(NewProfileTest, OnlyTheStartUpTreeReceivesTheFirstStartCommand) {
    downloadedLeagues = std::make_shared<const LeaguesConfiguration>(SeedLeagues());
    game->SetDownloaded(std::make_shared<const GameConfiguration>(SeedConfiguration()));
    Engine::DiContainer container;
    container.BindInstance(game);
    // Bound ahead of the installer, so the check below can tell whether the installer leaves an
    // existing sender alone.
    container.Bind<IProfileAnalytics>().FromInstance(analytics);
    container.Install<PlayerProfileInstaller>(folder.path);
    // The fixture's own provider is tied to the fixture's profile. This one is built from the
    // profile in the container, which is the one the steps will change.
    container.Bind<LeaguesConfigurationProvider>().FromMethod([this](Engine::DiContainer& c) {
        return std::make_shared<LeaguesConfigurationProvider>(c.Resolve<PlayerProfile>(), folder.path, [this] { return downloadedLeagues; });
    });
    container.ResolveNonLazy();

    EXPECT_TRUE(container.Resolve<UpdateOldProfileValuesCommand>());
    EXPECT_EQ(container.Resolve<IProfileAnalytics>(), analytics); // a bound sender is kept
    // A plain Resolve names no receiver, so the binding refuses it, and the error has to say which
    // type may receive the command.
    try {
        container.Resolve<InitNewPlayerProfileCommand>();
        ADD_FAILURE() << "resolved outside the start-up tree";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("Client::Runtime::BootstrapBehaviorTree"), std::string::npos) << error.what();
    }

    // The tree is created by hand and then injected, which makes it the receiver that the binding
    // asks for.
    auto tree = std::make_shared<BootstrapBehaviorTree>();
    container.Inject(*tree);
    ASSERT_TRUE(tree->NewProfileCommand());
    // The same instance must come back for both requests. The extra parentheses keep the macro
    // from splitting its arguments at the comma between the template arguments.
    EXPECT_EQ(tree->NewProfileCommand(), (container.ResolveFor<BootstrapBehaviorTree, InitNewPlayerProfileCommand>()));

    // A returning player (SessionsCount above 0) is not seeded again.
    auto profileInUse = container.Resolve<PlayerProfile>();
    profileInUse->SessionsCount = 1;
    tree->RunProfileSteps();
    EXPECT_EQ(profileInUse->AvatarId(), std::nullopt);
    profileInUse->SessionsCount = 0;
    tree->RunProfileSteps();
    EXPECT_EQ(profileInUse->AvatarId(), "owl");
    // Exactly one set of seed lines after two runs: the run with SessionsCount 1 sent nothing.
    EXPECT_EQ(analytics->lines, AllSeedEvents);
}

} // namespace
} // namespace Client::Runtime::Testing
