/*
 * Checks the start-up step that compares the version each feature last saved with the version now
 * in force and resets the feature's progress when they differ. A world object holds real
 * configuration providers and reset commands over a temporary folder, while the services behind
 * them only record their calls. A test writes snapshot files, changes what is in force, builds the
 * checker from the world and runs it, then compares the recorded calls, analytics events and error
 * lines. The changes have to come before the checker is built, because it is given the providers
 * the world holds at that moment.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationCoincidenceCheckerInstaller.h"
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationsVersionChecker.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetRaceProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetStreakProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetWeeklyQuestsProgressCommand.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"
#include "tests/game/Sources/Runtime/System/VersionCheck/StartupStandIns.h"

namespace Client::Runtime::Testing {
namespace {

// A JSON object that breaks off after its first member, so parsing fails although a version seems
// to be there.
constexpr const char* Damaged = "{\"Version\": 2,";

// The real providers and resets over a temporary folder, with recording services. Versions in
// force: streak 7, race configuration unset, league 2, weekly quests 3, daily rewards 5.
struct VersionCheckWorld : ProfileWorld {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> liveOpsReady = std::make_shared<LiveOpsReadyState>(true);
    Engine::ScopedResourceCatalogue resources;

    std::shared_ptr<StreaksConfigurationProvider> streaks =
        std::make_shared<StreaksConfigurationProvider>(profile, liveOpsReady, folder.path);
    std::shared_ptr<RaceConfigurationProvider> race =
        std::make_shared<RaceConfigurationProvider>(profile, liveOpsReady, [] { return 0; }, folder.path);
    // The provider's callback reads this member at each call, so a test can change the download
    // after the provider is made. The callback holds the address of the world, so a world must not
    // be copied or moved.
    std::shared_ptr<const LeaguesConfiguration> downloadedLeagues;
    std::shared_ptr<LeaguesConfigurationProvider> leagues =
        std::make_shared<LeaguesConfigurationProvider>(profile, folder.path, [this] { return downloadedLeagues; });
    std::shared_ptr<WeeklyQuestsConfigurationProvider> weekly = std::make_shared<WeeklyQuestsConfigurationProvider>();
    // Read through a callback in the same way as the leagues; the cases set it to null for a
    // failed download.
    std::shared_ptr<const DailyRewardsConfiguration> downloadedDaily;
    std::shared_ptr<DailyRewardsConfigurationProvider> daily =
        std::make_shared<DailyRewardsConfigurationProvider>(profile, folder.path, [this] { return downloadedDaily; });

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingStreakService> streakService = std::make_shared<RecordingStreakService>();
    std::shared_ptr<RecordingRaceService> raceService = std::make_shared<RecordingRaceService>();
    std::shared_ptr<RecordingCreateLeague> createLeague = std::make_shared<RecordingCreateLeague>();
    std::shared_ptr<RecordingWeeklyQuestsService> weeklyService = std::make_shared<RecordingWeeklyQuestsService>();
    // One list for all recording services: the constructor points the others at the streak
    // service's log, so the order of calls across features can be checked as well.
    std::shared_ptr<CallLog> calls = streakService->log;

    // Puts a version in force for every feature but the race, and leaves the weekly one equal to
    // the profile's. Without snapshot files a run of the checker therefore resets nothing, and
    // each test adds only the difference it is about.
    VersionCheckWorld() {
        raceService->log = createLeague->log = weeklyService->log = calls;
        StreakConfiguration streak;
        streak.Id = "s1";
        streak.Version = 7;
        streaks->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{streak}, 0));
        downloadedLeagues = Leagues(2);
        SetWeeklyVersion(3);
        // The weekly quests have no snapshot file here. Their saved version lives in the profile,
        // so a difference is made by changing the version in force.
        profile->WeeklyQuests()->SetVersion(3);
        downloadedDaily = Daily(5);
        // State that makes each reset visible: a joined streak, a running league with an
        // id, a completed rewarded-video item.
        profile->Streak()->Join();
        profile->SetLeagueId("bronze");
        // Begun an hour ago, the league is still running under the duration the snapshots give,
        // and only a running league has its reset reported.
        profile->SetLeagueStartDate(Engine::DateTime::UtcNow().AddHours(-1));
        profile->DailyRewards()->SetCompletedRvRewardId(2);
    }

    // The one league has the id the profile holds, "bronze".
    static std::shared_ptr<const LeaguesConfiguration> Leagues(int version) {
        LeaguesConfiguration configuration;
        LeaguesSetConfiguration set;
        set.Leagues.resize(1);
        set.Leagues[0].LeagueId = "bronze";
        configuration.LeaguesSet.Set("set", set);
        configuration.Version = version;
        return std::make_shared<const LeaguesConfiguration>(configuration);
    }
    static std::shared_ptr<const DailyRewardsConfiguration> Daily(int version) {
        DailyRewardsConfiguration configuration;
        configuration.Version = version;
        return std::make_shared<const DailyRewardsConfiguration>(configuration);
    }
    void SetWeeklyVersion(int version) {
        WeeklyQuestsConfiguration configuration;
        configuration.Version = version;
        weekly->SetDownloaded(std::make_shared<const WeeklyQuestsConfiguration>(configuration));
    }
    // Writes the text as it is, past the providers, which is how damaged or incomplete snapshots
    // get into the folder.
    void Snapshot(const char* name, const std::string& text) { WriteAll(folder.path / name, text); }

    // Builds the checker and new reset commands from the members as they are now. A provider
    // replaced after this call is not seen by the checker returned.
    ConfigurationsVersionChecker Checker() {
        ConfigurationsVersionChecker::Resets resets{
            std::make_shared<ResetStreakProgressCommand>(streaks, streakService, profile, analytics),
            std::make_shared<ResetRaceProgressCommand>(profile, raceService, analytics),
            std::make_shared<ResetLeagueProgressCommand>(leagues, createLeague, profile, analytics, folder.path),
            std::make_shared<ResetWeeklyQuestsProgressCommand>(weeklyService, analytics, profile),
            std::make_shared<ResetDailyQuestsProgressCommand>(profile, daily, analytics)};
        return ConfigurationsVersionChecker(profile, {streaks, race, leagues, weekly, daily}, std::move(resets), folder.path);
    }

    // The stand-ins' calls, with "daily.reset" for a ladder returned to its defaults.
    std::vector<std::string> Observed() const {
        std::vector<std::string> observed = *calls;
        // The daily reset calls no recording service, so it is recognised by the completed item
        // being back at 0. It is put last whatever the real order was, and a profile that never
        // completed an item would look reset too.
        if (profile->DailyRewards()->CompletedRvRewardId() == 0) observed.push_back("daily.reset");
        return observed;
    }
};

// The fixture is a world itself, used by the tests that need just one. The table tests make a new
// world for each row, so no progress, file or log line passes from one row to the next.
struct VersionCheckTest : ::testing::Test, VersionCheckWorld {};

TEST_F(VersionCheckTest, EachFeatureResetsExactlyWhenItsVersionsDiffer) {
    struct Case {
        const char* name;
        const char* file;                  // the snapshot written, none for the weekly rows
        std::optional<std::string> text;   // its text; none: no file
        // Changes the configurations in force before the run; null keeps those of the constructor.
        std::function<void(VersionCheckWorld&)> inForce;
        std::vector<std::string> calls;
        std::vector<std::string> events;
    };
    const char* S = StreaksConfigurationProvider::FileName;
    const char* R = RaceConfigurationProvider::FileName;
    const char* L = LeaguesConfigurationProvider::FileName;
    const char* D = DailyRewardsConfigurationProvider::FileName;
    const std::vector<std::string> streakReset = {"streak.FinishStreak"};
    const std::vector<std::string> raceReset = {"race.ResetEvent"};
    const std::vector<std::string> leagueReset = {"league.Create bronze"};
    const std::vector<std::string> dailyReset = {"daily.reset"};
    // The end of the league snapshots. Its duration is long enough for a league begun an hour ago
    // to be running still, so the reset sends its event.
    const std::string league = R"(,"LeagueTimeDuration":86400})";
    // A missing snapshot leaves nothing to compare and causes no reset, while one that is damaged
    // or has no Version counts as different. With no race configuration in force, a saved race
    // version of 4 passes and 3 resets. The changed weekly version starts a new week without an
    // event, as that week has neither progress nor a claim. When the daily download fails, a saved
    // version 4 is left alone although it differs from 5, but a snapshot without a Version still
    // resets.
    const std::vector<Case> cases = {
        {"streak: no snapshot", S, std::nullopt, nullptr, {}, {}},
        {"streak: no Version", S, R"({"Id":"s1"})", nullptr, streakReset, {"Streak"}},
        {"streak: equal", S, R"({"Version":7})", nullptr, {}, {}},
        {"streak: different", S, R"({"Version":6})", nullptr, streakReset, {"Streak"}},
        {"streak: damaged", S, Damaged, nullptr, streakReset, {"Streak"}},
        {"streak: not an object", S, "[7]", nullptr, streakReset, {"Streak"}},
        {"race: no snapshot", R, std::nullopt, nullptr, {}, {}},
        {"race: no Version", R, R"({"EventId":"r"})", nullptr, raceReset, {"Race"}},
        {"race: equal", R, R"({"Version":4})", nullptr, {}, {}},
        {"race: different", R, R"({"Version":3})", nullptr, raceReset, {"Race"}},
        {"race: damaged", R, Damaged, nullptr, raceReset, {"Race"}},
        {"race: provider differs", R, R"({"Version":4})",
         [](VersionCheckWorld& t) {
             RaceConfiguration configuration;
             configuration.Version = 3;
             // With a stage, version 3 counts as in force and differs from the saved 4. The next
             // row has no stage, and there version 0 causes no reset.
             configuration.FtueStage.emplace();
             t.race->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(configuration));
         },
         raceReset, {"Race"}},
        // An events answer without a race event puts an empty configuration (version 0) in force.
        {"race: provider has no stage", R, R"({"Version":4})",
         [](VersionCheckWorld& t) { t.race->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>()); }, {}, {}},
        {"race: provider equal", R, R"({"Version":4})",
         [](VersionCheckWorld& t) {
             RaceConfiguration configuration;
             configuration.Version = 4;
             t.race->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(configuration));
         },
         {}, {}},
        {"league: no snapshot", L, std::nullopt, nullptr, {}, {}},
        {"league: no Version", L, R"({"LeagueId":"bronze")" + league, nullptr, leagueReset, {"Leagues"}},
        {"league: equal", L, R"({"Version":2)" + league, nullptr, {}, {}},
        {"league: different", L, R"({"Version":3)" + league, nullptr, leagueReset, {"Leagues"}},
        {"league: damaged", L, Damaged, nullptr, leagueReset, {}}, // no configuration to tell a running league
        {"league: provider differs", L, R"({"Version":2)" + league,
         [](VersionCheckWorld& t) {
             // A download of another version is refused; the built-in one of version 3 is served.
             t.downloadedLeagues = Leagues(3);
             t.resources.Set("LeaguesConfiguration", R"({"LeaguesSet":{"set":{"Leagues":[{"LeagueId":"bronze"}]}},"Version":3})");
         },
         leagueReset, {"Leagues"}},
        {"weekly: equal", nullptr, std::nullopt, nullptr, {}, {}},
        {"weekly: different", nullptr, std::nullopt, [](VersionCheckWorld& t) { t.SetWeeklyVersion(4); }, {"weekly.GenerateNewWeek"}, {}},
        {"daily: no snapshot", D, std::nullopt, nullptr, {}, {}},
        {"daily: no Version", D, R"({"Items":[]})", nullptr, dailyReset, {"DailyRewards"}},
        {"daily: equal", D, R"({"Version":5})", nullptr, {}, {}},
        {"daily: different", D, R"({"Version":4})", nullptr, dailyReset, {"DailyRewards"}},
        {"daily: damaged", D, Damaged, nullptr, dailyReset, {"DailyRewards"}},
        {"daily: download failed", D, R"({"Version":4})", [](VersionCheckWorld& t) { t.downloadedDaily = nullptr; }, {}, {}},
        {"daily: download failed, no Version", D, R"({})", [](VersionCheckWorld& t) { t.downloadedDaily = nullptr; }, dailyReset,
         {"DailyRewards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionCheckWorld t;
        // The weekly rows have no file and the "no snapshot" rows have no text; neither writes
        // anything.
        if (c.file && c.text) t.Snapshot(c.file, *c.text);
        // Runs before Checker(), which takes over the providers as they are at that point.
        if (c.inForce) c.inForce(t);
        t.Checker().Execute();
        EXPECT_EQ(t.Observed(), c.calls);
        EXPECT_EQ(t.analytics->Resets(), c.events);
    }
}

// A new profile has no saved weekly version equal to the 3 in force, so the first week is
// generated. The other features have no snapshot and stay as they are.
TEST_F(VersionCheckTest, AFirstStartGeneratesTheFirstWeekWithoutAResetEvent) {
    profile = std::make_shared<PlayerProfile>("Player 1");
    // The streak and daily providers made by the world hold the earlier profile, so both are built
    // again on the new one.
    streaks = std::make_shared<StreaksConfigurationProvider>(profile, liveOpsReady, folder.path);
    daily = std::make_shared<DailyRewardsConfigurationProvider>(profile, folder.path, [this] { return downloadedDaily; });
    Checker().Execute();
    // The log is read directly, because Observed() would take a completed item of 0 for a daily
    // reset, and here it would only mean that nothing has been completed yet.
    EXPECT_EQ(*calls, std::vector<std::string>{"weekly.GenerateNewWeek"});
    EXPECT_TRUE(analytics->lines.empty());
    EXPECT_TRUE(Errors().empty());
}

// A failure ends only its own feature's part: one error line names it, the four other
// features (each set up to reset) are still checked, and Execute returns.
TEST_F(VersionCheckTest, AFailingFeatureIsLoggedAndTheOthersAreStillChecked) {
    struct Case {
        const char* name;
        const char* feature;
        std::function<void(VersionCheckWorld&)> fail;
        std::vector<std::string> calls; // of the features that went on
    };
    // The order in which the checker works through the features, with the daily entry at the end,
    // where Observed() puts it.
    const std::vector<std::string> all = {"streak.FinishStreak", "race.ResetEvent", "league.Create bronze", "weekly.GenerateNewWeek",
                                          "daily.reset"};
    // Leaves out the call of the failing feature and keeps the order of the rest, so a row also
    // fails if the others run in a different order.
    const auto without = [&](const std::string& call) {
        std::vector<std::string> rest;
        for (const auto& c : all)
            if (c != call) rest.push_back(c);
        return rest;
    };
    const std::vector<Case> cases = {
        {"streak service throws", "Streak", [](VersionCheckWorld& t) { t.streakService->fail = true; }, without("streak.FinishStreak")},
        {"streak provider not ready", "Streak",
         [](VersionCheckWorld& t) {
             // Overwrites the version 6 file that each row starts with. The saved version is now
             // the 7 of the world's streak, so this row doesn't need a version difference to fail.
             t.Snapshot(StreaksConfigurationProvider::FileName, R"({"Version":7})");
             t.liveOpsReady->SetValue(false);
         },
         without("streak.FinishStreak")},
        {"empty streak list", "Streak",
         [](VersionCheckWorld& t) {
             t.Snapshot(StreaksConfigurationProvider::FileName, R"({"Version":7})");
             t.streaks->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>());
         },
         without("streak.FinishStreak")},
        {"race service throws", "Race", [](VersionCheckWorld& t) { t.raceService->fail = true; }, without("race.ResetEvent")},
        {"league creation throws", "Leagues", [](VersionCheckWorld& t) { t.createLeague->fail = true; }, without("league.Create bronze")},
        {"weekly service throws", "WeeklyQuests", [](VersionCheckWorld& t) { t.weeklyService->fail = true; },
         without("weekly.GenerateNewWeek")},
        {"weekly provider not downloaded", "WeeklyQuests",
         [](VersionCheckWorld& t) {
             // Replaces the whole provider. This takes effect because Checker() reads the member
             // only after the row's fail function has run.
             t.weekly = std::make_shared<WeeklyQuestsConfigurationProvider>(std::make_shared<DownloadedConfigurations>());
         },
         without("weekly.GenerateNewWeek")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionCheckWorld t;
        // Every feature is given a difference: streak 6 against 7, race 3 where 4 would pass,
        // league 3 against 2, daily 4 against 5, and weekly 4 against the profile's 3. A call
        // missing from the result can then only be due to the failure.
        t.Snapshot(StreaksConfigurationProvider::FileName, R"({"Version":6})");
        t.Snapshot(RaceConfigurationProvider::FileName, R"({"Version":3})");
        t.Snapshot(LeaguesConfigurationProvider::FileName, R"({"Version":3})");
        t.Snapshot(DailyRewardsConfigurationProvider::FileName, R"({"Version":4})");
        t.SetWeeklyVersion(4);
        // Has to follow the snapshots, since two rows overwrite the streak file written above.
        c.fail(t);
        t.Checker().Execute();
        EXPECT_EQ(t.Observed(), c.calls);
        const std::vector<std::string> errors = t.Errors();
        // An assertion that ends the test, because the next line reads the first error and needs
        // one to exist.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
        EXPECT_NE(errors.front().find(std::string("version check of ") + c.feature), std::string::npos) << errors.front();
    }
}

TEST_F(VersionCheckTest, TheInstallerBindsTheCheckerAndTheResetsOnce) {
    Engine::DiContainer container;
    container.BindInstance(profile);
    container.BindInstance(streaks);
    container.BindInstance(race);
    container.BindInstance(leagues);
    container.BindInstance(weekly);
    container.BindInstance(daily);
    // The recording services are bound under their interfaces, so the commands the installer binds
    // receive them in place of real ones.
    container.Bind<IStreakService>().FromInstance(streakService);
    container.Bind<IRaceService>().FromInstance(raceService);
    container.Bind<ICreateLeagueCommand>().FromInstance(createLeague);
    container.Bind<IWeeklyQuestsService>().FromInstance(weeklyService);
    container.Bind<IProfileAnalytics>().FromInstance(analytics);
    container.Install<ConfigurationCoincidenceCheckerInstaller>(folder.path);

    const auto checker = container.Resolve<ConfigurationsVersionChecker>();
    // Resolving twice must give the same object, for the checker and for a reset command alike.
    EXPECT_EQ(checker, container.Resolve<ConfigurationsVersionChecker>());
    EXPECT_EQ(container.Resolve<ResetLeagueProgressCommand>(), container.Resolve<ResetLeagueProgressCommand>());
    // Version 1 against the 2 in force makes the league the only feature to reset. The leaderboard
    // file written next is deleted by that reset only if the folder passed to the installer
    // reaches the command.
    Snapshot(LeaguesConfigurationProvider::FileName, R"({"Version":1})");
    WriteAll(folder.path / LeaderboardSave::FileName, "{}");
    checker->Execute();
    EXPECT_EQ(*calls, (std::vector<std::string>{"league.Create bronze"}));
    EXPECT_FALSE(std::filesystem::exists(folder.path / LeaderboardSave::FileName)); // the folder given
}

} // namespace
} // namespace Client::Runtime::Testing
