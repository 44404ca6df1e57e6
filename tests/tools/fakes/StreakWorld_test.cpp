/*
 * Checks that the streak world file and the sample profile folders agree with each other and with
 * what the game's client can read. One half serves the world from a local fake and reads the
 * answers through the real HTTP client into its own records, then tests the streak's dates, goals
 * and settings. The other half starts no server: it takes the event id, version and milestone
 * targets from the world file and compares them with each folder's stored profile and pinned
 * configuration. A change to the world's streak therefore has to be carried over to both sample
 * folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

// The world a person serves by hand to see the win streak in the game
// (docs/architecture/streak.md, "Seeing it by hand"), read as the game's client reads it.
namespace Fakes::Testing {
namespace {

using Json = nlohmann::ordered_json;
using SolVendar::LiveOpsSdk::EventModel;

const std::filesystem::path kSource = HEX_SOURCE_DIR;

// Parsing runs with exceptions off, so bad JSON gives a discarded value and a failed expectation
// that names the path. The expectations do not stop the test: the caller still receives that
// value.
Json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    Json json = Json::parse(file, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << path;
    return json;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The streak events of an answer's list, checked as the game's events service reads them:
// the parameters' and each objective's payload, an objective per activity, goal targets
// without repeats; every activity running at `now`.
void ExpectStreakRunning(const std::vector<EventModel>& events, std::int64_t now) {
    int streaks = 0;
    for (const EventModel& event : events) {
        if (event.TypeKey != "streak_event_type") continue;
        ++streaks;
        SCOPED_TRACE("event " + std::to_string(event.Id));
        const Json parameters = Json::parse(event.ParametersModel.Payload, nullptr, false);
        // A failed ASSERT returns from this function alone; the calling test goes on to its next
        // statement.
        ASSERT_TRUE(parameters.is_object()) << event.ParametersModel.Payload;
        for (const char* key : {"streaksBreakInterval", "auto_show_number_exit_to_lobby", "auto_show_number_game_start", "version"})
            EXPECT_TRUE(parameters.contains(key) && parameters[key].is_number_integer()) << key;
        // The fallback is 0, so a missing key fails just as a stored 0 does.
        EXPECT_NE(parameters.value("auto_show_number_game_start", 0), 0) << "the lobby opens the popup by itself";
        const auto activities = event.Activities();
        ASSERT_FALSE(activities.empty());
        for (const auto& activity : activities) {
            ASSERT_TRUE(activity.Objective) << "a streak activity needs an objective";
            // The caller reads `now` before it sends the request, so the activity must have begun
            // before the question was asked.
            EXPECT_LT(activity.StartAt, now);
            ASSERT_TRUE(activity.EndAt) << "a time-based streak needs an end";
            EXPECT_GT(*activity.EndAt, now + 7 * 86400) << "still running a week after the fake's start";
            const Json settings = Json::parse(activity.Objective->ObjectiveSettings.Payload, nullptr, false);
            ASSERT_TRUE(settings.is_object()) << activity.Objective->ObjectiveSettings.Payload;
            EXPECT_FALSE(settings.value("title", std::string()).empty());
            EXPECT_GT(settings.value("duration", 0), 0);
            EXPECT_EQ(settings.value("timeBased", false), true) << "installed while the activity runs";
            std::set<int> targets;
            for (const auto& goal : activity.Objective->ObjectiveGoals) {
                // Inserting a target already in the set returns false in `second`, which is how a
                // repeat is caught. The set then holds distinct targets, so goals of 5 and 5 would
                // count as one milestone below.
                EXPECT_TRUE(targets.insert(goal.Target).second) << "repeated target " << goal.Target;
                EXPECT_FALSE(goal.Rewards.empty()) << "target " << goal.Target;
            }
            EXPECT_GE(targets.size(), 2u) << "a path of milestones";
        }
    }
    // Events of other types are skipped, so this also fails when the list holds no streak at all.
    EXPECT_EQ(streaks, 1);
}

// The world file on a loopback fake, asked through the game's own client and records.
struct StreakWorldTest : ::testing::Test {
    StreakWorldTest() {
        // The world is loaded before the server starts, so no request can meet a fake without it.
        // The HTTP client is built last, from the base address of the running server.
        server.LoadWorld(ReadJson(kSource / "tools/fakes/liveops/streak_world.json"));
        server.Start();
        http = std::make_unique<SolVendar::LiveOpsSdk::EngineHttpClient>(client, server.BaseUrl(), std::make_shared<QuietLogger>());
    }

    // Sends a request and blocks until its task completes, for at most about 10 seconds. The test
    // thread does all the driving: each round waits up to 2 ms for the client, polls it, then
    // drains the dispatcher, so that completions handed to the main thread can run. Leaving out
    // either call could keep the task from finishing.
    template <typename Answer>
    Answer Send(const std::string& path) {
        auto task = http->SendAsync<Json, Answer, SolVendar::LiveOpsSdk::ErrorResponse>(path, SolVendar::LiveOpsSdk::HttpMethod::Post,
                                                                                     FakeLiveOpsServer::RequestBody());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            client.Wait(std::chrono::milliseconds(2));
            client.Poll();
            dispatcher.Drain();
        }
        EXPECT_TRUE(task.IsCompleted()) << path;
        // An unfinished task is not asked for its result; the caller gets a default-constructed
        // answer and meets the failure in its own checks.
        if (!task.IsCompleted()) return Answer{};
        EXPECT_TRUE(task.Result().IsSuccessful()) << path;
        EXPECT_TRUE(task.Result().Data) << path;
        return task.Result().Data.value_or(Answer{});
    }

    FakeLiveOpsServer server;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::WebClient client;
    // Declared last and so destroyed first, before the client it was built on; the server goes
    // last of all.
    std::unique_ptr<SolVendar::LiveOpsSdk::EngineHttpClient> http;
};

TEST_F(StreakWorldTest, ServesAStreakRunningNowOnTheInitAndEventsCalls) {
    const std::int64_t now = UnixNow();
    const auto current = Send<SolVendar::LiveOpsSdk::EventsCurrentResponse>("/api/v2/events/current");
    ASSERT_TRUE(current.Events);
    ExpectStreakRunning(*current.Events, now);
    const auto started = Send<SolVendar::LiveOpsSdk::InitResponse>("/api/v2/init");
    ASSERT_TRUE(started.EventModels);
    ExpectStreakRunning(*started.EventModels, now);
}

// What a day of the game's calendar writes ("2099-12-31T00:00:00.0000000Z"), to the second,
// for comparing with a stored date as text.
std::string UtcText(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // The fields are filled in UTC, so the text does not depend on the machine's time zone. The
    // result takes 19 characters plus the terminator, within the 32 of the buffer.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

// The sample data folders of tools/fakes/profiles: what the game keeps in --data-dir for the
// world's streak, so that a run with or without the fake shows it (an offered streak is
// installed afresh from the world at each run; a joined one keeps running).
TEST(StreakSampleFolders, HoldTheWorldsStreakAsTheGameReadsIt) {
    const Json world = ReadJson(kSource / "tools/fakes/liveops/streak_world.json");
    const Json& event = world["events"][0];
    // The world holds the id and the targets as numbers, while the profile has them as strings and
    // object keys, so both are turned into text before comparing.
    const std::string id = std::to_string(event["event_id"].get<int>());
    const Json& activity = event["activities"][0];
    std::vector<std::string> targets;
    for (const Json& goal : activity["objective"]["objective_goals"]) targets.push_back(std::to_string(goal["target"].get<int>()));
    const int version = event["parameters"]["payload"]["version"].get<int>();
    const int unlockLevel = ReadJson(kSource / "resources/GameConfiguration.json")["StreakUnlockLevel"].get<int>();
    const int builtInVersion = ReadJson(kSource / "resources/StreaksConfiguration.json")["Streaks"][0]["Version"].get<int>();
    EXPECT_EQ(version, builtInVersion) << "the start-up's version check drops the samples' streak when run without the fake";

    struct Case {
        const char* folder;
        bool joined;
    };
    for (const Case& c : {Case{"streak_offered", false}, Case{"streak_joined", true}}) {
        SCOPED_TRACE(c.folder);
        const std::filesystem::path folder = kSource / "tools/fakes/profiles" / c.folder;
        const Json profile = ReadJson(folder / "player_profile");
        EXPECT_GE(profile.value("CurrentLevel", 0), unlockLevel);
        EXPECT_EQ(profile.value("StreakTutorialStarted", false), true) << "the streak dispatcher waits for it";
        EXPECT_EQ(profile.value("StreakTutorialShown", false), true) << "else the lobby holds the tutorial";
        const Json& streak = profile["Streak"];
        EXPECT_EQ(streak.value("Unlocked", false), true) << "the lobby opens the popup by itself only then";
        EXPECT_EQ(streak.value("m_id", std::string()), id);
        // The fallback is the opposite of the expected value, so a missing key fails in both
        // cases: for the offered folder it would read true where false is wanted.
        EXPECT_EQ(streak.value("m_joined", !c.joined), c.joined);
        EXPECT_EQ(streak.value("m_finished", true), false);
        std::vector<std::string> milestones;
        // Ordered JSON yields keys in file order, so the comparison covers the order of milestones
        // too. A key-sorted object would put "10" before "5".
        for (const auto& [target, claimed] : streak["m_rewards"].items()) milestones.push_back(target);
        EXPECT_EQ(milestones, targets);
        const Json& started = streak["m_timeBasedEventsStarted"];
        const bool installed = std::find(started.begin(), started.end(), Json(id)) != started.end();
        if (c.joined) {
            const int progress = streak.value("m_progress", 0);
            EXPECT_GT(progress, 0) << "wins a loss would break";
            // With a first target of 5, for example, progress may be 1 to 4. This relies on the
            // world listing its lowest target first.
            EXPECT_LT(progress, std::stoi(targets.front())) << "before the first milestone: nothing to claim";
            // Comparing as text works because both dates run from year to second in zero-padded
            // fields. If they agree to the second, the stored one's fraction makes it longer and
            // therefore greater.
            EXPECT_GT(streak.value("m_endDate", std::string()), UtcText(UnixNow() + 365LL * 86400)) << "a sample that keeps running";
        } else {
            EXPECT_FALSE(installed) << "the game installs the world's event afresh, with its own end";
        }

        // The pinned configuration must repeat the id, version, reference and targets of the
        // world's event, in the same order of targets.
        const Json pinned = ReadJson(folder / "current_streak_configuration");
        EXPECT_EQ(pinned.value("Id", std::string()), id);
        EXPECT_EQ(pinned.value("Version", 0), version);
        EXPECT_EQ(pinned.value("ConfigRef", std::string()), activity["config_ref"]);
        std::vector<std::string> pinnedTargets;
        for (const auto& [target, rewards] : pinned["WinStreak"].items()) pinnedTargets.push_back(target);
        EXPECT_EQ(pinnedTargets, targets);
    }
}

} // namespace
} // namespace Fakes::Testing
