#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

// The world a person serves by hand to see the win streak in the game
// (docs/architecture/streak.md, "Seeing it by hand"), read as the game's client reads it.
namespace Fakes::Testing {
namespace {

using Json = nlohmann::ordered_json;
using SolVendar::LiveOpsSdk::EventModel;

const std::filesystem::path kSource = HEX_SOURCE_DIR;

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
        ASSERT_TRUE(parameters.is_object()) << event.ParametersModel.Payload;
        for (const char* key : {"streaksBreakInterval", "auto_show_number_exit_to_lobby", "auto_show_number_game_start", "version"})
            EXPECT_TRUE(parameters.contains(key) && parameters[key].is_number_integer()) << key;
        EXPECT_NE(parameters.value("auto_show_number_game_start", 0), 0) << "the lobby opens the popup by itself";
        const auto activities = event.Activities();
        ASSERT_FALSE(activities.empty());
        for (const auto& activity : activities) {
            ASSERT_TRUE(activity.Objective) << "a streak activity needs an objective";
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
                EXPECT_TRUE(targets.insert(goal.Target).second) << "repeated target " << goal.Target;
                EXPECT_FALSE(goal.Rewards.empty()) << "target " << goal.Target;
            }
            EXPECT_GE(targets.size(), 2u) << "a path of milestones";
        }
    }
    EXPECT_EQ(streaks, 1);
}

class QuietLogger final : public SolVendar::LiveOpsSdk::ILiveOpsLogger {
public:
    bool Enabled() const override { return false; }
    void SetEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};

// The world file on a loopback fake, asked through the game's own client and records.
struct StreakWorldTest : ::testing::Test {
    StreakWorldTest() {
        server.LoadWorld(ReadJson(kSource / "tools/fakes/liveops/streak_world.json"));
        server.Start();
        http = std::make_unique<SolVendar::LiveOpsSdk::EngineHttpClient>(client, server.BaseUrl(), std::make_shared<QuietLogger>());
    }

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
        if (!task.IsCompleted()) return Answer{};
        EXPECT_TRUE(task.Result().IsSuccessful()) << path;
        EXPECT_TRUE(task.Result().Data) << path;
        return task.Result().Data.value_or(Answer{});
    }

    FakeLiveOpsServer server;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::WebClient client;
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

} // namespace
} // namespace Fakes::Testing
