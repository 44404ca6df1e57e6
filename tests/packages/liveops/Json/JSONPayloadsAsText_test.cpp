/*
 * Runs one list of texts, partly read from folders and partly crafted here, through
 * JSON::Deserialize and JSON::SerializeToFile, and compares the results with a reference computed
 * in the test. Capture turns a read into an Outcome, so successes and failures are compared in the
 * same way. The write test reuses the texts that the reference reads without error and adds
 * records built in code. The last test puts bad payloads inside a good record and looks at the
 * file left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/StrictJsonReading.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "tests/packages/liveops/LiveOpsTest.h"

// The events records take the quick way through the JSON layer (payloads as text, records
// written straight to text); the reference is the tree: TryParseJson, the strict get<T>, and
// DumpJson of the record's Engine::Json. Both must give the same records, texts, errors and
// log lines.
namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Events = std::optional<EventsCurrentResponse>;

// Binary mode keeps the bytes as they are on disk, so comparisons see no newline translation. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a read gave: the record's text or the error, and the lines it logged.
struct Outcome {
    std::string record;
    // Empty after a successful read, which is how the write test picks its usable texts.
    std::string error;
    std::vector<std::string> lines;
};

// Runs the read with the log captured and turns its result into plain text, so records need no
// equality operator. Only FormatError becomes part of the Outcome; another exception leaves this
// function and fails the test. Writing the record back is inside the try too, so a FormatError
// from there is recorded as well.
template <typename Read>
Outcome Capture(Read read) {
    Outcome outcome;
    Engine::ScopedLogCapture log;
    try {
        outcome.record = Engine::DumpJson(Engine::Json(read()));
    } catch (const Engine::FormatError& error) {
        outcome.error = error.what();
    }
    for (const auto& entry : log->Entries()) outcome.lines.push_back(entry.message);
    return outcome;
}

Outcome Reference(const std::string& text) {
    return Capture([&] {
        Engine::JsonParseResult parsed = Engine::TryParseJson(text);
        // A syntax error is thrown with the parser's own message, so that Capture stores it in the
        // same field as an error thrown by the quick read.
        if (!parsed.Value) throw Engine::FormatError(parsed.Error);
        // Strict reading lasts as long as this object, so it must be alive while get runs on the
        // next line.
        const Engine::StrictJsonReading strict;
        return parsed.Value->get<Events>();
    });
}

std::vector<std::string> Texts() {
    // Five parent steps lead from this file through Json, liveops, packages and tests to the root.
    // Moving the file to another depth needs another count, or the folders below are not found.
    const std::filesystem::path root =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
    std::vector<std::string> texts;
    for (const char* folder : {"fuzz/corpus/liveops_events", "fuzz/corpus/liveops_init", "fuzz/corpus/liveops_json",
                               "fuzz/corpus/liveops_shop", "tests/packages/liveops/Network/Data/Fixtures"}) {
        // A missing folder is skipped without a failure; the crafted texts are then still checked.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder))
            if (entry.is_regular_file()) texts.push_back(ReadText(entry.path()));
    }
    const std::string reward = R"({"uuid":"u","item_type":"gacha_box","quantity":3,"payload":{"k": [1, 2.50, "\u0041"]},"backup":[{"quantity":1}]})";
    // Good and bad texts stand side by side with no expected result, since the reference decides
    // what is right. Several sit on number limits: 4294967296 is 2^32, one more than 32 unsigned
    // bits can hold, and 1e300 fits a double but not a float. The last one has a stray character
    // after a complete object.
    const std::vector<std::string> crafted = {
        "null",
        R"({"events":null})",
        R"({"events":[]})",
        R"({"events":[{"event_id":1,"start_at":5,"type_key":"race_stages","parameters":{"payload":{"b":1,"a":{"c":[true,null]}}},
            "activities":[{"type":"race","start_at":1,"race":{"id":2,"target":3,"ranked_rewards":[{"rank":1,"rewards":[)" + reward +
            R"(]}],"bots":[{"bot_number":1,"speeds":[{"target":1,"speed":0.1}]}],"activity_settings":{"key":"k","payload":{"x":1}}}},
            {"type":"no_such_type","start_at":2,"end_at":3,"objective":{"id":4,"rewards":[)" + reward + R"(],
            "objective_goals":[{"target":2,"localisation_keys":[{"key":"a","value":"b"}],"objective_settings":{"payload":null}}]}},
            {"type":"collection","collection":{"id":1,"chests":[{"tier":1,"min_rarities":[1,2]}],"cards":[{"asset_key":"c","new":1,
            "duplicate_conversion":[)" + reward + R"(]}]}},
            {"type":"client_leaderboard","client_leaderboard":{"id":1,"win_flow_animation":true,"bot_sets":[{"set_number":1,
            "bots_settings":{"payload":{"s":"t"}}}],"leaderboard_settings":{"payload":{}}}},
            {"type":"leagues","leagues":{"client_leaderboards":[{"tier":1,"client_leaderboard":{"id":2}}]}}]}]})",
        R"({"events":[{"event_id":1,"parameters":{"payload":{"a":1,"a":2}}}]})",           // a key twice in a payload
        R"({"events":[{"event_id":1,"parameters":{"payload":{"a":1},"payload":{"b":2}}}]})", // the payload twice
        R"({"events":[{"event_id":1,"parameters":{"payload":{"n":-0}}}]})",                 // nlohmann reads the text
        R"({"events":[{"event_id":1,"parameters":{"payload":"not an object"}}]})",
        R"({"events":[{"event_id":1,"parameters":{"payload":[1]}}]})",
        R"({"events":[{"event_id":"one"}]})",
        R"({"events":[{"event_id":4294967296}]})",
        R"({"events":[{"event_id":1.5,"start_at":99999999999999}]})",
        R"({"events":[{"event_id":1,"activities":[{"type":"race","race":{"bots":[{"speeds":[{"speed":1e300}]}]}}]}]})",
        R"({"events":[{"event_id":1,"activities":[{"type":7}]}]})",
        R"({"events":{"event_id":1}})",
        R"({"events":[{"event_id":1,"parameters":{"payload":{"a":1}}}]} x)",
    };
    texts.insert(texts.end(), crafted.begin(), crafted.end());
    return texts;
}

TEST(JSONPayloadsAsText, ReadsWhatTheTreeReads) {
    for (const auto& text : Texts()) {
        const Outcome reference = Reference(text);
        const Outcome quick = Capture([&] { return JSON::Deserialize<Events>(text); });
        // The text is cut to 300 characters in the message, enough to recognise the input without
        // printing a whole corpus file.
        EXPECT_EQ(quick.record, reference.record) << text.substr(0, 300);
        EXPECT_EQ(quick.error, reference.error) << text.substr(0, 300);
        EXPECT_EQ(quick.lines, reference.lines) << text.substr(0, 300);
    }
}

TEST(JSONPayloadsAsText, WritesWhatTheTreeWrites) {
    Engine::Testing::TemporaryFolder folder("liveops-payloads-as-text");
    RecordingLogger logger;
    const auto file = folder.path / "LiveOps" / "v2" / "eventsX.json";
    // The two smallest records: no response at all, and a response with nothing set.
    std::vector<Events> records = {std::nullopt, EventsCurrentResponse{}};
    // Texts with an error are left out, because Deserialize would throw on them and end the test.
    for (const auto& text : Texts())
        if (const Outcome read = Reference(text); read.error.empty()) records.push_back(JSON::Deserialize<Events>(text));
    // Made in code: payloads in any spelling of an object, and text nlohmann's writer replaces.
    EventModel made;
    // Byte 0xC3 opens a two-byte UTF-8 sequence and the space after it cannot continue one, so the
    // string is invalid UTF-8.
    made.TypeKey = "bad \xC3 text";
    // Key "b" appears twice, and the exponent, the escapes and the spaces all have another
    // spelling once written. The quick writer must give what the tree gives after parsing this
    // text, not the text itself.
    made.ParametersModel.Payload = R"({ "b" : 1E2, "a": "\u0041\/" , "b": [ ] })";
    ActivityModel activity;
    activity.Objective.emplace();
    activity.Objective->ObjectiveSettings.Payload = R"({"n":-0,"f":0.10})";
    made.ActivityModels.push_back(activity);
    records.push_back(EventsCurrentResponse{std::vector<EventModel>{made}});
    // The same payloads again under a valid key, so they are also checked in a record without
    // broken text.
    made.TypeKey = "good";
    records.push_back(EventsCurrentResponse{std::vector<EventModel>{made}});
    for (const Events& record : records) {
        // The same path is written again for each record, so a shorter record after a longer one
        // must not leave old bytes at the end.
        JSON::SerializeToFile(file, record, logger);
        const std::string written = ReadText(file);
        EXPECT_EQ(written, Engine::DumpJson(Engine::Json(record)));
        // The dumps are compared, not the payload strings: a payload made in code comes back in
        // its normal spelling and differs from the original text.
        EXPECT_EQ(Engine::DumpJson(Engine::Json(JSON::DeserializeFromFile<Events>(file, std::nullopt))),
                  Engine::DumpJson(Engine::Json(record)));
    }
    EXPECT_TRUE(logger.lines.empty());
}

// A payload that is no JSON object fails the whole write as before: the failure line, and
// the previous file whole.
TEST(JSONPayloadsAsText, APayloadThatIsNoObjectFailsTheWrite) {
    Engine::Testing::TemporaryFolder folder("liveops-payloads-as-text");
    RecordingLogger logger;
    Engine::ScopedLogCapture log;
    const auto file = folder.path / "eventsX.json";
    // The cache gets a logger of its own, so the lines counted below come from the direct
    // SerializeToFile calls.
    FileDataCache<Events> cache(std::make_shared<RecordingLogger>(), file);
    EventModel event;
    event.ParametersModel.Payload = R"({"a":1})";
    cache.CacheData(EventsCurrentResponse{std::vector<EventModel>{event}});
    const std::string before = ReadText(file);
    // An array, text that is not JSON, and a valid object followed by more text. The third shows
    // that a good beginning is not enough.
    for (const char* payload : {"[1]", "not json", R"({"a":1} tail)"}) {
        // The event's own payload stays valid and just the one inside the activity is bad, so the
        // failure comes from deep within the record. The list is reset to one fresh activity on
        // each pass.
        event.ActivityModels.assign(1, ActivityModel{});
        event.ActivityModels[0].Race.emplace();
        event.ActivityModels[0].Race->ActivitySettings.Payload = payload;
        JSON::SerializeToFile(file, Events(EventsCurrentResponse{std::vector<EventModel>{event}}), logger);
        EXPECT_EQ(ReadText(file), before) << payload;
    }
    EXPECT_EQ(logger.lines, std::vector<std::string>(3, "[SVDLiveOps] Exception during serialization to file."));
    // Each of the three failed writes also leaves its exception in the engine log, besides the
    // line given to the logger.
    EXPECT_EQ(log->ExceptionCount(), 3u);
    ASSERT_TRUE(cache.LoadData());
    EXPECT_EQ(cache.LoadData()->Events->at(0).ParametersModel.Payload, R"({"a":1})");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
