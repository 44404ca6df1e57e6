/*
 * Checks how a daily challenge month is chosen from an event list, where its levels come from, and
 * how the player's data follows the days and months. DailyChallengeWorld fills the built-in
 * resources and the URL table; a test then sets the clock, publishes an event list and calls
 * Download, which runs the command to its end and returns the month or null. The clock and the
 * list have to be in place before Download, since the choice depends on both. The later tests work
 * without the command: they feed parsed records straight to the provider, the level choice, the
 * day and milestone data and the property wrappers.
 */
#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadDailyChallengeFromGameServerCommand.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "tests/game/Sources/Runtime/Activities/GameServer/ConfigurationDownloadTest.h"

namespace Client::Runtime::Testing {
namespace {

// Builds a month's JSON whose level ids count from 1, so that a level's number equals its day:
// Month("may", 31) holds may_1 to may_31. The id prefix tells a test which source the levels came
// from.
std::string Month(const std::string& id, int levels) {
    Engine::Json list = Engine::Json::array();
    for (int i = 1; i <= levels; ++i) list.push_back({{"Id", id + "_" + std::to_string(i)}, {"Colors", {"a", "b"}}});
    return Engine::Json{{"Id", id}, {"LevelsConfiguration", {{"Levels", list}}}}.dump();
}

// The start stays a plain string so that cases can pass a UTC time, an offset, a time without a
// zone, or text that is no date at all.
Engine::Json Event(int id, std::string url, std::string start, int priority = 0) {
    return {{"id", id}, {"daily_challenge_levels_url", std::move(url)}, {"start_time", std::move(start)}, {"priority", priority}};
}

// The built-in URLs point at the host, so that a request for built-in content would show.
struct DailyChallengeWorld : ConfigurationDownloadWorld {
    DailyChallengeWorld() {
        catalogue.Set("GameServerConfigurationURLs", Engine::Json{{"DailyChallengeEvents", host.Url("/dc/builtin_events.json")},
                                                                  {"DailyChallengeConfigurations",
                                                                   {{"5", MayUrl()}, {"6", host.Url("/dc/builtin_6.json")}}}}
                                                         .dump());
        // Id 500 occurs only in the built-in list, so a month carrying it can't have come from a
        // published list.
        catalogue.Set("DailyChallengeEvents", Engine::Json{{"events", {Event(500, MayUrl(), "2026-05-01T00:00:00")}}}.dump());
        catalogue.Set("DailyChallengeMonth5Configuration", Month("may", 31));
        catalogue.Set("DailyChallengeMonth6Configuration", Month("june", 30));
        catalogue.Set("DailyChallengeMonthDefaultConfiguration", Month("default", 1));
        // Comes after the catalogue entries, so that the URL table set above is the one that gets
        // loaded.
        urls = GameServerConfigurationURLs::LoadBuiltIn();
    }
    // The same address stands in the built-in table for month 5. An event that carries it means
    // the built-in May levels, and nothing is published there.
    std::string MayUrl() const { return host.Url("/dc/builtin_5.json"); }

    // The path has to match the one Download puts into its response under dc_events.
    void PublishEvents(const Engine::Json& events) { host.Publish("/dc/events.json", Engine::Json{{"events", events}}.dump()); }

    // Runs one download to its end. Without a response the command gets null, as on an offline
    // start. A task that doesn't finish in time is recorded as a failure and gives null, so Result
    // is not asked of an unfinished task.
    std::shared_ptr<const DailyChallengeConfiguration> Download(bool withResponse = true) {
        DownloadDailyChallengeFromGameServerCommand command(downloader, *settings, data.path);
        auto response = withResponse ? Response({{"dc_events", "/dc/events.json"}}) : nullptr;
        auto task = command.Execute(response, "dc_events", urls);
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.IsCompleted() ? task.Result() : nullptr;
    }

    std::shared_ptr<const GameServerConfigurationURLs> urls;
};

struct DailyChallengeDownload : ::testing::Test, DailyChallengeWorld {};

// Every case builds its own world, so stored settings, cached files and request counts of one case
// can't influence the next.
TEST_F(DailyChallengeDownload, ChoosesTheEventOfTheLocalMonth) {
    struct Case {
        const char* name;
        Engine::DateTime utcNow;
        int offsetHours;
        // A function instead of a ready list, because the URLs depend on the host of the case's
        // own world, which doesn't exist yet when the table is built.
        std::function<Engine::Json(DailyChallengeWorld&)> events;
        std::optional<int> chosenId; // none: no configuration
        const char* configId;
        // Null means that the log is not checked for this case.
        const char* logged;
    };
    const Engine::DateTime may14(2026, 5, 14, 9, 0, 0, Engine::DateTimeKind::Utc);
    const std::vector<Case> cases = {
        {"a UTC start on the 1st while the device is still in the previous month", Engine::DateTime(2026, 6, 1, 2, 0, 0, Engine::DateTimeKind::Utc), -5,
         [](DailyChallengeWorld& w) {
             // At offset -5 the clock's 02:00 UTC on 1 June is 21:00 on 31 May, so the device's
             // month is May. Event 1 would also start on 31 May in local time, yet event 2 is
             // expected: a start's month is taken as written, here June, and priority 9 doesn't
             // help an event of another month.
             return Engine::Json::array({Event(1, w.host.Url("/dc/builtin_6.json"), "2026-06-01T00:30:00Z", 9),
                                 Event(2, w.MayUrl(), "2026-05-03T00:00:00Z")});
         },
         2, "may", nullptr},
        {"equal priorities take the later", may14, 2,
         [](DailyChallengeWorld& w) {
             // Events 3 and 4 tie on priority 3. Event 4 starts at 22:00 UTC on 1 May, 22 hours
             // after event 3, and wins. Event 5 has only priority 1, so its start on 2 May doesn't
             // matter.
             return Engine::Json::array({Event(3, w.MayUrl(), "2026-05-01T00:00:00Z", 3), Event(4, w.MayUrl(), "2026-05-02T00:00:00+02:00", 3),
                                 Event(5, w.MayUrl(), "2026-05-02T00:00:00", 1)});
         },
         4, "may", nullptr},
        {"no event of the month", may14, 2,
         [](DailyChallengeWorld& w) { return Engine::Json::array({Event(6, w.MayUrl(), "2026-06-01T00:00:00Z")}); }, {}, nullptr,
         "No Daily challenge config!"},
        {"an empty level URL", may14, 2, [](DailyChallengeWorld&) { return Engine::Json::array({Event(7, "", "2026-05-01T00:00:00Z")}); },
         7, "may", nullptr},
        {"an unparsable start is skipped", may14, 2,
         [](DailyChallengeWorld& w) {
             // Event 8 has the higher priority and would win if its start could be read. Getting
             // event 9 shows that one bad entry doesn't spoil the rest of the list.
             return Engine::Json::array({Event(8, w.MayUrl(), "the first of May", 5), Event(9, w.MayUrl(), "2026-05-01T00:00:00Z")});
         },
         9, "may", "cannot be read; the event is skipped"},
        {"a remote month", may14, 2,
         [](DailyChallengeWorld& w) {
             // This address differs from the built-in one for May, so the levels have to be
             // fetched from the host and bring the id "remote".
             w.host.Publish("/dc/remote_may.json", Month("remote", 31));
             return Engine::Json::array({Event(10, w.host.Url("/dc/remote_may.json"), "2026-05-01T00:00:00Z")});
         },
         10, "remote", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyChallengeWorld w;
        w.clock->SetLocalOffset(Engine::TimeSpan::FromHours(c.offsetHours));
        w.clock->SetUtcNow(c.utcNow);
        // The case's function may also publish a month on the host, so it has to run before the
        // download.
        w.PublishEvents(c.events(w));
        const auto month = w.Download();
        // An event on the built-in address is served from the resource, so the host sees no
        // request for it in any case.
        EXPECT_EQ(w.host.Count("/dc/builtin_5.json"), 0u);
        if (!c.chosenId) {
            EXPECT_EQ(month, nullptr);
        } else {
            ASSERT_NE(month, nullptr);
            // The variant id is the id of the chosen event. It tells the winner apart where
            // several events share the May address and would give the same levels.
            EXPECT_EQ(month->GameServerVariantId, *c.chosenId);
            EXPECT_EQ(month->Id(), c.configId);
        }
        if (c.logged) {
            EXPECT_TRUE(w.Logged(c.logged)) << c.logged;
        }
    }
}

// Leaves both cache files cut off in the middle, then expects a usable month and a month file that
// parses again.
TEST_F(DailyChallengeDownload, ADamagedCacheFileIsWrittenAgain) {
    PublishEvents(Engine::Json::array({Event(1, MayUrl(), "2026-05-01T00:00:00Z")}));
    ASSERT_TRUE(Engine::AtomicFile::Write(data.path / "DailyChallengeMonthConfiguration.json", "{broken"));
    ASSERT_TRUE(Engine::AtomicFile::Write(data.path / "DailyChallengeEventsConfiguration.json", "[1,"));
    // The stored address equals the event's, as after an earlier download. An unchanged address
    // must therefore not be taken as proof that the cached file can be read.
    settings->SetString("dc_month5_url", MayUrl());
    const auto month = Download();
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->Id(), "may");
    // Reads the file from disk, because a good result in memory would not show that the damaged
    // copy was replaced.
    const auto file = Engine::AtomicFile::Read(data.path / "DailyChallengeMonthConfiguration.json");
    ASSERT_TRUE(file.Ok());
    EXPECT_TRUE(DailyChallengeConfiguration::Parse(file.content));
}

// Fault mended: the month's URL was stored under "dc_month5_url" before it was checked, so
// a refused address stayed the key's setting.
TEST_F(DailyChallengeDownload, ARefusedMonthUrlIsNeverStored) {
    // Another scheme, another host and a relative path: the three are refused alike, and no month
    // results.
    for (const char* url : {"file:///etc/passwd", "http://example.com/month.json", "../../profile.json"}) {
        SCOPED_TRACE(url);
        DailyChallengeWorld w;
        w.PublishEvents(Engine::Json::array({Event(1, url, "2026-05-01T00:00:00Z")}));
        EXPECT_EQ(w.Download(), nullptr);
        EXPECT_TRUE(w.Logged("is refused")) << "the refusal is logged";
        // The number in the key is the month, 5 for the event's May start. The list's address and
        // the month's address are judged separately, so refusing one leaves the other stored.
        EXPECT_EQ(w.settings->GetString("dc_month5_url"), "");
        EXPECT_EQ(w.settings->GetString("dc_events_url"), w.host.Url("/dc/events.json")) << "the accepted list URL is kept";
    }
}

// Three starts share one world, so what the May start left behind must not be served in June, nor
// June's levels in the following May.
TEST_F(DailyChallengeDownload, EachMonthOnItsBuiltInUrlGetsItsOwnLevels) {
    PublishEvents(Engine::Json::array({Event(1, MayUrl(), "2026-05-01T00:00:00Z"), Event(2, host.Url("/dc/builtin_6.json"), "2026-06-01T00:00:00Z")}));
    const std::vector<std::pair<Engine::DateTime, const char*>> starts = {
        {Engine::DateTime(2026, 5, 10, 12, 0, 0, Engine::DateTimeKind::Utc), "may"},
        {Engine::DateTime(2026, 6, 10, 12, 0, 0, Engine::DateTimeKind::Utc), "june"},
        {Engine::DateTime(2027, 5, 10, 12, 0, 0, Engine::DateTimeKind::Utc), "may"},
    };
    // The list has no event for 2027, yet the last start still gets "may": an event matches by its
    // month, and the year need not agree.
    for (const auto& [now, id] : starts) {
        clock->SetUtcNow(now);
        const auto month = Download();
        ASSERT_NE(month, nullptr) << id;
        EXPECT_EQ(month->Id(), id);
    }
    EXPECT_EQ(host.Count("/dc/builtin_5.json") + host.Count("/dc/builtin_6.json"), 0u);
}

// With no response there is no address for the event list, so the built-in list decides, and its
// only event is 500.
TEST_F(DailyChallengeDownload, AFirstStartOfflineChoosesFromTheBuiltInEventList) {
    const auto month = Download(false);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->GameServerVariantId, 500);
    EXPECT_EQ(month->Id(), "may");
}

// Being registered and having a value are separate: the general configuration is registered but
// null, while the daily challenge still gets its month from the built-in event list.
TEST_F(DailyChallengeDownload, AStartupWithoutResponseRegistersTheDailyChallengeOnly) {
    auto registry = Start(nullptr);
    ASSERT_NE(registry->Get<DailyChallengeConfiguration>(), nullptr);
    EXPECT_EQ(registry->Get<DailyChallengeConfiguration>()->GameServerVariantId, 500);
    EXPECT_TRUE(registry->IsRegistered<DailyChallengeGeneralConfiguration>());
    EXPECT_EQ(registry->Get<DailyChallengeGeneralConfiguration>(), nullptr);
}

// Walks through the provider's order: a downloaded month first, then the resource for the clock's
// month, then the default resource.
TEST_F(DailyChallengeDownload, TheProviderFallsBackToTheMonthThenTheDefault) {
    auto registry = std::make_shared<DownloadedConfigurations>();
    registry->Register<DailyChallengeConfiguration>(nullptr);
    EXPECT_EQ(DailyChallengeConfigurationProvider(registry).Configuration()->Id(), "may");
    // The catalogue has no resource for month 8, so the lookup fails with a log entry and the
    // default month is served.
    clock->SetUtcNow(Engine::DateTime(2026, 8, 10, 12, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(DailyChallengeConfigurationProvider(registry).Configuration()->Id(), "default");
    EXPECT_TRUE(Logged("Failed to load JSON file: DailyChallengeMonth8Configuration"));
    // Registering the type again replaces the null from above, and the downloaded month then wins
    // over the resources.
    registry->Register(std::make_shared<const DailyChallengeConfiguration>(*DailyChallengeConfiguration::Parse(Month("got", 2))));
    EXPECT_EQ(DailyChallengeConfigurationProvider(registry).Configuration()->Id(), "got");
}

TEST(DailyChallengeConfiguration, GetLevelConfigurationGivesTutorialsFirstThenTheDaysLevel) {
    const auto month = DailyChallengeConfiguration::Parse(Month("m", 30));
    // Borrows only the level list of a generated month, which gives the tutorial levels t_1 to
    // t_3.
    auto general = DailyChallengeGeneralConfiguration::Parse(
        Engine::Json{{"TutorialLevelsConfiguration", Engine::Json::parse(Month("t", 3))["LevelsConfiguration"]}}.dump());
    ASSERT_TRUE(month && general);
    DailyChallengeData data;
    // The time of day is set on purpose: the entry replaced further down is stored under the bare
    // date, and both have to mean the same day.
    const auto day = [](int d) { return Engine::DateTime(2026, 4, d, 15, 30, 0, Engine::DateTimeKind::Local); };
    const auto level = [&](int d) {
        auto l = DailyChallengeConfiguration::GetLevelConfiguration(*month, *general, data, day(d));
        return l ? l->Id().value_or("?") : std::string("none");
    };
    // Tutorials are handed out in the order in which days are first asked for, not by day number:
    // 12 takes t_1, 5 takes t_2, 20 takes t_3. The choice is kept in data, so asking for 12 again
    // gives t_1. With none left, day 21 gets the month's own level 21.
    EXPECT_EQ(level(12), "t_1");
    EXPECT_EQ(level(5), "t_2");
    EXPECT_EQ(level(12), "t_1");
    EXPECT_EQ(level(20), "t_3");
    EXPECT_EQ(level(21), "m_21");
    EXPECT_EQ(data.TutorialLevels.size(), 3u);

    // Starts here so that the count below covers only the two fallbacks that follow.
    Engine::ScopedLogCapture log;
    data.TutorialLevels.Set(day(5).Date(), "gone");
    EXPECT_EQ(level(5), "m_5"); // a tutorial id that names no tutorial level
    // The month has 30 levels but May has 31 days, so day 31 gets the last level, short_30.
    const auto longMonth = DailyChallengeConfiguration::Parse(Month("short", 30));
    DailyChallengeGeneralConfiguration noTutorials;
    DailyChallengeData fresh;
    EXPECT_EQ(DailyChallengeConfiguration::GetLevelConfiguration(*longMonth, noTutorials, fresh,
                                                                 Engine::DateTime(2026, 5, 31, Engine::DateTimeKind::Local))
                  ->Id(),
              "short_30");
    EXPECT_EQ(log->Entries().size(), 2u);
    // A month without levels is refused when parsed, so a parsed month has at least one level to
    // fall back on.
    EXPECT_FALSE(DailyChallengeConfiguration::Parse(R"({"Id": "empty", "LevelsConfiguration": {"Levels": []}})"));
}

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

struct DailyChallengeDataOperations : ::testing::Test, ConfigurationDownloadWorld {
    // The two tracks differ in their first target, 2 and 5, so the target alone shows which track
    // is in use.
    DailyChallengeGeneralConfiguration General() {
        return *DailyChallengeGeneralConfiguration::Parse(
            R"({"RegularMilestones": [{"Target": 5, "Rewards": {"coins": 1}}], "RegularFTUEMilestones": [{"Target": 2, "Rewards": {"coins": 9}}]})");
    }
    static Engine::DateTime Day(int d) { return Engine::DateTime(2026, 5, d, 0, 0, 0, Engine::DateTimeKind::Local); }
};

// Once a day is completed, later updates change neither its status nor its save time, and
// completing it again doesn't count twice.
TEST_F(DailyChallengeDataOperations, ACompletedDayKeepsItsStatus) {
    DailyChallengeData data;
    data.UpdateDayStatus(Day(3), DailyChallengeDayStatus::Unlocked);
    EXPECT_EQ(data.SaveTime().size(), 1u);
    data.UpdateDayStatus(Day(3), DailyChallengeDayStatus::Completed);
    // Moves the clock on so that a save time written again in the loop would differ from the first
    // one.
    clock->Advance(Engine::TimeSpan::FromHours(1));
    const Engine::DateTime started = *data.SaveTime().Find(Day(3));
    for (DailyChallengeDayStatus again : {DailyChallengeDayStatus::Unlocked, DailyChallengeDayStatus::Completed,
                                          DailyChallengeDayStatus::Default}) {
        // The update comes at 18:00 while the lookups use midnight, so entries have to be kept by
        // date.
        data.UpdateDayStatus(Engine::DateTime(2026, 5, 3, 18, 0, 0, Engine::DateTimeKind::Local), again);
        EXPECT_EQ(*data.ProgressionStatus().Find(Day(3)), DailyChallengeDayStatus::Completed);
        EXPECT_EQ(data.RewardProgress(), 1);
        EXPECT_EQ(*data.SaveTime().Find(Day(3)), started);
    }
    data.RemoveProgression(Day(3));
    // Day 4 was never recorded; removing it has to be harmless.
    data.RemoveProgression(Day(4));
    EXPECT_TRUE(data.ProgressionStatus().empty());
    EXPECT_TRUE(data.SaveTime().empty());
}

TEST_F(DailyChallengeDataOperations, TracksGoFirstThenRegular) {
    DailyChallengeData data;
    // The flag is set as soon as the first track is handed out, not when it is finished. That is
    // why the next assignment moves on to the regular track.
    data.SetMilestonesRewards(General());
    ASSERT_TRUE(data.Milestones());
    EXPECT_EQ(data.Milestones()->front().Target, 2);
    EXPECT_TRUE(data.IsFTUEMilestonesPassed);
    data.UpdateDayStatus(Day(1), DailyChallengeDayStatus::Completed);
    // Both counters get a value other than zero, so that the reset by AssignNewRewards can be
    // seen.
    data.ReceivedRewardsNum = 1;
    data.PreviousRewardProgress = 1;
    data.AssignNewRewards(General());
    EXPECT_EQ(data.Milestones()->front().Target, 5);
    EXPECT_EQ(data.RewardProgress(), 0);
    EXPECT_EQ(data.ReceivedRewardsNum, 0);
    EXPECT_EQ(data.PreviousRewardProgress, 0);
}

// A new month drops the started days' save files and times but carries the milestone track, the
// day statuses and the reward progress over.
TEST_F(DailyChallengeDataOperations, StartNewMonthKeepsTheTrackAndDeletesTheStartedDaysFiles) {
    DailyChallengeData data;
    data.AssignNewRewards(General());
    const auto track = data.Milestones();
    data.UpdateDayStatus(Day(2), DailyChallengeDayStatus::Unlocked);
    data.UpdateDayStatus(Day(9), DailyChallengeDayStatus::Unlocked);
    data.UpdateDayStatus(Day(9), DailyChallengeDayStatus::Completed);
    // Day 2 is unlocked, day 9 completed and day 10 never started, yet each gets a file. Day 10's
    // file has to survive, which shows that deletion follows the recorded days and not whatever
    // lies in the folder.
    for (int d : {2, 9, 10}) ASSERT_TRUE(Engine::AtomicFile::Write(DailyChallengeExtensions::DailyChallengeSavePath(Day(d)), "{}"));
    EXPECT_EQ(DailyChallengeExtensions::DailyChallengeSavePath(Day(2)).filename(), "02-05-26_saved_level_dc.json");

    // The June record holds no date, so the clock has to be in June before StartNewMonth for the
    // active month to become 6.
    clock->SetUtcNow(Engine::DateTime(2026, 6, 1, 8, 0, 0, Engine::DateTimeKind::Utc));
    const auto june = DailyChallengeConfiguration::Parse(Month("june", 30));
    data.StartNewMonth(*june, General());
    EXPECT_EQ(data.Milestones(), track);
    EXPECT_EQ(data.CurrentConfigId(), "june");
    EXPECT_FALSE(std::filesystem::exists(DailyChallengeExtensions::DailyChallengeSavePath(Day(2))));
    EXPECT_FALSE(std::filesystem::exists(DailyChallengeExtensions::DailyChallengeSavePath(Day(9))));
    EXPECT_TRUE(std::filesystem::exists(DailyChallengeExtensions::DailyChallengeSavePath(Day(10))));
    EXPECT_TRUE(data.SaveTime().empty());
    ASSERT_TRUE(data.LevelsAttempts);
    EXPECT_TRUE(data.LevelsAttempts->empty());
    EXPECT_EQ(data.LastPlayedDayNum, -1);
    EXPECT_EQ(data.ActiveMonth().Month(), 6);
    EXPECT_EQ(data.ProgressionStatus().size(), 2u);
    EXPECT_EQ(data.RewardProgress(), 1);
}

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

TEST(DailyChallengeExtensions, PropertiesForwardToTheData) {
    auto data = std::make_shared<DailyChallengeData>();
    DailyChallengeExtensions::LastPlayedDayNum(data)->SetValue(12);
    DailyChallengeExtensions::IsNotificationsEnabled(data)->SetValue(false);
    DailyChallengeExtensions::ReceivedRewardsNum(data)->SetValue(2);
    EXPECT_EQ(data->LastPlayedDayNum, 12);
    EXPECT_FALSE(data->IsNotificationsEnabled);
    EXPECT_EQ(data->ReceivedRewardsNum, 2);
    // The property is taken before the day is completed and still gives 1 afterwards, so it reads
    // the data at each call and keeps no copy.
    const auto progress = DailyChallengeExtensions::RewardProgress(data);
    data->UpdateDayStatus(Engine::DateTime(2026, 5, 1, Engine::DateTimeKind::Local), DailyChallengeDayStatus::Completed);
    EXPECT_EQ(progress->Value(), 1);
    data->Unlocked = true;
    EXPECT_TRUE(DailyChallengeExtensions::Unlocked(data)->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
