/*
 * Checks how an events answer in JSON becomes records, which activities those records give out,
 * and how they come through a trip to disk. The tests get their records through Read, and all but
 * the malformed-event test start from the events.json fixture, so an edit to that fixture moves
 * the expectations of several tests at once. The cache test writes an answer with CacheData, looks
 * at the raw file, then loads it again and compares the two records by their dumped JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Network/Data/DataFixtures.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

EventsCurrentResponse Read(const std::string& text) { return JSON::Deserialize<EventsCurrentResponse>(text); }

TEST(EventRecords, PayloadsAreHeldCompactInMemberOrder) {
    const auto answer = Read(DataFixture("events.json"));
    ASSERT_TRUE(answer.Events);
    const EventModel& event = answer.Events->at(0);
    // Compared as text, so spacing and member order both count: "z" must stay ahead of "a", which
    // a parser that sorts its keys would swap.
    EXPECT_EQ(event.ParametersModel.Payload, R"({"version":4,"name":"a b","nested":{"z":1,"a":[1,2]}})");
    const auto activities = event.Activities();
    ASSERT_TRUE(activities[0].Race);
    EXPECT_EQ(activities[0].Race->ActivitySettings.Key, "race");
    EXPECT_EQ(activities[0].Race->ActivitySettings.Payload, R"({"stage_duration":3600})");
}

TEST(EventRecords, ActivitiesDropUnknownTypesAndKeepOrder) {
    const auto answer = Read(DataFixture("events.json"));
    const EventModel& event = answer.Events->at(0);
    EXPECT_EQ(event.Id, 9);
    EXPECT_EQ(event.StartAt, 1700000000);
    EXPECT_FALSE(event.EndAt);
    ASSERT_EQ(event.ActivityModels.size(), 3u); // the unknown one is kept in the record
    // A type the enum does not know reads as None instead of throwing. Activities() then leaves
    // that entry out, so index 1 is the unknown record here but the collection in the filtered
    // list: three kept, two returned.
    EXPECT_EQ(event.ActivityModels[1].Type, ActivityType::None);
    const auto activities = event.Activities();
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0].Type, ActivityType::Race);
    EXPECT_EQ(activities[0].ConfigRef, "r");
    EXPECT_EQ(activities[0].EndAt, 1700086400);
    EXPECT_EQ(activities[1].Type, ActivityType::Collection);

    const RaceModel& race = *activities[0].Race;
    EXPECT_EQ(race.Target, 20);
    EXPECT_FALSE(race.PlayerSpeedReference);
    ASSERT_EQ(race.RankedRewards.size(), 1u);
    EXPECT_EQ(race.RankedRewards[0].Rewards[0].Quantity, 50);
    ASSERT_EQ(race.Bots.size(), 1u);
    EXPECT_EQ(race.Bots[0].MaximumRange, 5);
    EXPECT_FLOAT_EQ(race.Bots[0].Speeds[0].Speed, 1.5f);

    const CollectionModel& collection = *activities[1].Collection;
    EXPECT_EQ(collection.Chests[0].MinRarities, (std::vector<std::uint32_t>{1, 3}));
    const auto cards = collection.GetNewCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].AssetKey, "c2");
    EXPECT_EQ(cards[1].AssetKey, "c3");
}

TEST(EventRecords, AMalformedEventFailsTheWholeAnswer) {
    // Each string is one event that must not read. The objective target 2147483648, for example,
    // is one more than a signed 32-bit integer can hold.
    const char* events[] = {
        R"({"parameters":{"payload":"{\"version\":4}"}})", // a payload as a string
        R"({"parameters":{"payload":[1]}})",
        R"({"start_at":1000000000000000})",
        R"({"end_at":-1000000000000000})",
        R"({"activities":[{"start_at":"today"}]})",
        R"({"activities":[{"end_at":"later"}]})",
        R"({"activities":[{"type":["race"]}]})",
        R"({"activities":[{"race":{"bots":[{"speeds":[{"speed":"fast"}]}]}}]})",
        R"({"activities":[{"collection":{"chests":[{"min_rarities":[-1]}]}}]})",
        R"({"activities":[{"objective":{"objective_goals":[{"target":2147483648}]}}]})",
        R"({"event_id":"9"})",
    };
    // The bad event is placed second, behind a valid one with id 1. A throw therefore shows that
    // the good event is not returned alone with the bad one skipped.
    for (const char* event : events)
        EXPECT_THROW(Read(std::string(R"({"events":[{"event_id":1},)") + event + "]}"), Engine::FormatError) << event;
}

// Members are built in the order they are declared. The cache takes both the logger and the
// folder's path, so it has to stay last.
struct EventsCacheTest : ::testing::Test {
    Engine::Testing::TemporaryFolder folder{"liveops-events"};
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    FileDataCache<std::optional<EventsCurrentResponse>> cache{logger, folder.path / "LiveOps" / "v2" / "eventsX.json"};
};

TEST_F(EventsCacheTest, TheCacheHoldsTheAnswerAsTheSameJson) {
    const auto answer = Read(DataFixture("events.json"));
    cache.CacheData(answer);
    // Parses the file itself instead of going through LoadData, so that a mistake made alike in
    // writing and loading cannot cancel out.
    const Json file = Engine::ParseJson(Engine::AtomicFile::Read(folder.path / "LiveOps" / "v2" / "eventsX.json").content).value();
    // The right side is a parsed object, so a payload written as a quoted string of JSON would not
    // be equal to it.
    EXPECT_EQ(file["events"][0]["parameters"]["payload"], Json::parse(R"({"version":4,"name":"a b","nested":{"z":1,"a":[1,2]}})"));
    EXPECT_TRUE(file["events"][0]["end_at"].is_null());

    const auto loaded = cache.LoadData();
    ASSERT_TRUE(loaded && loaded->Events);
    const EventModel& event = loaded->Events->at(0);
    EXPECT_FALSE(event.EndAt);
    EXPECT_EQ(event.ParametersModel.Payload, answer.Events->at(0).ParametersModel.Payload);
    EXPECT_EQ(event.Activities().size(), 2u);
    // Dumping both records compares every field that is written, including those the checks above
    // do not name.
    EXPECT_EQ(Engine::DumpJson(Json(*loaded)), Engine::DumpJson(Json(answer)));

    // A later answer that does not read leaves the cached one to serve.
    EXPECT_THROW(Read(R"({"events":[{"parameters":{"payload":"{}"}}]})"), Engine::FormatError);
    // The failed Read throws before anything is handed to CacheData, so the file is untouched.
    // This is also a second load, which shows that the first did not use the file up.
    EXPECT_EQ(cache.LoadData()->Events->size(), 1u);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
