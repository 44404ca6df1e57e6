/*
 * Drives the tracker along its upload path on a clock that the tests step by hand: events are
 * logged, kept in memory and in a queue file, posted in batches to a fake server and dropped once
 * accepted. TrackerTest owns the shared server, settings, device facts and folder, and its helpers
 * move time, count uploads and reopen the file. Most tests start the tracker, log, and wait with
 * Until for the list in memory to empty. Records that the tracker makes about itself, such as
 * "BinaryQueueLoaded", stay out of the file, so memory and file counts differ by them.
 */
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"

#include <signal.h>
#include <sys/resource.h>

#include <chrono>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"
#include "engine/Time/Clock.h"
#include "engine/Time/IClock.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/GameServer/GameServer.h"
#include "tests/packages/platform/Analytics/AnalyticsTestSupport.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace SolVendar::Analytics {
namespace {

using namespace std::chrono_literals;

struct TestGameServer final : SolVendar::GameServer::GameServer {
    using SolVendar::GameServer::GameServer::GameServer;
    // Sets the result on the inherited completion source directly, so no init request has to go
    // over the network and a test picks the moment at which uploads may begin.
    void CompleteInitCall() { m_initCallTcs.TrySetResult(SolVendar::GameServer::InitCallResponse{}); }
};

// Declared first, so the server stops after the runtime's web client let its connections go.
struct FakeServerFirst {
    Fakes::FakeGameServer fake;
};

// The own tracker in virtual time over a temporary persistent-data folder, uploading to the
// fake game server on loopback through a game-server client whose init call the test
// completes by hand.
struct TrackerTest : FakeServerFirst, SolVendar::Testing::RuntimeTest {
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    std::unique_ptr<TestGameServer> server;
    std::shared_ptr<SolVendarAnalyticsTracker> tracker;
    std::filesystem::path file = folder.path / "svd_analytics_binary_queue";
    Engine::ScopedDeviceFacts device;

    // The fake has to be started before its base URL is handed to the client. The token it issues
    // goes under the settings key that the tracker reads when it builds a request, so uploads are
    // accepted by default.
    TrackerTest() {
        fake.Start();
        device.reachability = Engine::NetworkReachability::LocalNetwork;
        auto client = std::make_shared<Engine::EngineHttpClient>(web);
        client->baseUri = fake.BaseUrl();
        server = std::make_unique<TestGameServer>(*settings, client);
        settings->SetString("SVD_GameServer_Token", fake.IssueToken());
    }
    // The tracker goes before the server because its services hold a lambda that reads `server`.
    // The frames afterwards give work still under way a chance to finish while the fixture is
    // alive.
    ~TrackerTest() override {
        tracker.reset();
        server.reset();
        Frames(20);
    }

    AnalyticsServices Services() {
        AnalyticsServices services;
        services.settings = settings.get();
        services.persistentDataPath = folder.path;
        // Looks the server up at call time instead of capturing the pointer, so a test may replace
        // `server` and a tracker started later gets the new one.
        services.gameServer = [this]() -> GameServer::GameServer* { return server.get(); };
        services.appVersion = "2.3.4";
        return services;
    }
    // A new process: a new tracker started on the same folder.
    void StartTracker() {
        // The new tracker is constructed before the assignment lets go of the old one, and Init
        // runs after that. A test that needs the old tracker gone before the new one is built
        // resets the pointer first.
        tracker = std::make_shared<SolVendarAnalyticsTracker>(Services());
        tracker->Init();
    }
    void Log(std::string name, std::shared_ptr<ObjectPayload> payload = nullptr) {
        Event e;
        e.Name = std::move(name);
        e.Payload = std::move(payload);
        tracker->LogEvent(e);
    }
    // Each round polls the network and then steps one frame of 10 ms, so Frames(20) moves virtual
    // time by 200 ms. Timestamps depend on this: two single frames after the start give a time
    // ending in .02 seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            web.Wait(1ms);
            driver.Step(1, 10ms);
        }
    }
    // Virtual time in frames of 100 ms, the network polled on each.
    void Advance(std::chrono::milliseconds duration) {
        // A duration that is no multiple of 100 ms is rounded up: 250 ms takes three frames and
        // moves the clock 300 ms. The poll does not wait, so a test that expects an answer from
        // the server still needs Until afterwards.
        for (auto left = duration; left > 0ms; left -= 100ms) {
            web.Wait(0ms);
            driver.Step(1, 100ms);
        }
    }
    // Frames of 10 ms until `done` (bounded in real time).
    bool Until(const std::function<bool()>& done) {
        // The limit uses the real steady clock, since virtual time moves only with the frames and
        // says nothing about how long loopback traffic takes.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        // Asks once more, so a condition met by the very last frame still counts as success.
        return done();
    }
    std::size_t Posts() { return fake.Http().Count("/api/v4/events/log"); }
    std::vector<Engine::Json> PostedBodies() {
        std::vector<Engine::Json> bodies;
        for (const auto& request : fake.Http().Requests("/api/v4/events/log")) bodies.push_back(Engine::Json::parse(request.body));
        return bodies;
    }
    std::int64_t FileCount() {
        // Initialize also works where no file exists, so a missing file has to be caught before
        // the queue is opened.
        EXPECT_TRUE(std::filesystem::exists(file));
        // Opens a second queue on the same path, even while the tracker is running, so the count
        // comes from what was written to disk and not from the tracker's memory.
        BinaryQueue queue(true, file);
        queue.Initialize();
        return queue.ElementCount();
    }
    double Seconds() const { return std::chrono::duration<double>(clock->Monotonic()).count(); }
};

TEST_F(TrackerTest, SeventyRecordsLeaveAsFiftyThenAtOnceTwenty) {
    StartTracker();
    server->CompleteInitCall();
    for (int i = 0; i < 69; ++i) Log("Level_Step"); // and "BinaryQueueLoaded": 70 waiting
    EXPECT_EQ(FileCount(), 69);
    ASSERT_TRUE(Until([&] { return Posts() == 1; }));
    const double first = Seconds();
    // A request is counted when the fake receives it, but the records leave memory only after its
    // answer was handled. Waiting for both keeps the checks below from running in between.
    ASSERT_TRUE(Until([&] { return Posts() == 2 && tracker->Events().empty(); }));
    EXPECT_LT(Seconds() - first, 1.0); // no pause between batches
    const std::vector<Engine::Json> bodies = PostedBodies();
    EXPECT_EQ(bodies[0]["events"].size(), 50u);
    EXPECT_EQ(bodies[1]["events"].size(), 20u);
    EXPECT_EQ(bodies[0]["events"][0]["name"], "BinaryQueueLoaded");
    // The diagnostic record takes the first place, so the first batch carries ids 1 to 49 and the
    // second 50 to 69, which puts id 69 at index 19.
    EXPECT_EQ(bodies[0]["events"][1]["id"], 1);
    EXPECT_EQ(bodies[1]["events"][19]["id"], 69);
    EXPECT_FALSE(tracker->SendLoopIsActive());
    EXPECT_NE(tracker->Queue(), nullptr); // no dequeue failed
    EXPECT_EQ(FileCount(), 0); // 49 and 20 dequeued: the diagnostic record was never in the file
    // The last id given out is kept in the settings, which lets a later tracker continue the
    // numbering.
    EXPECT_EQ(settings->GetInt(SolVendarAnalyticsTracker::EventCounterPrefsKey), 69);
}

// A wall clock that moves 150 ms at every reading: every save looks slow.
struct SlowWallClock final : Engine::IClock {
    explicit SlowWallClock(std::shared_ptr<Engine::FakeClock> inner) : inner(std::move(inner)) {}
    // Two readings in a row differ by 150 ms even if the inner clock stands still: the first adds
    // 150 ms, the second 300 ms. The monotonic clock is passed through unchanged, so frame timing
    // is not affected.
    Engine::DateTime UtcNow() const override { return inner->UtcNow() + Engine::TimeSpan::FromMilliseconds(150.0 * ++readings); }
    Engine::DateTime Now() const override { return inner->Now(); }
    std::chrono::nanoseconds Monotonic() const override { return inner->Monotonic(); }
    std::shared_ptr<Engine::FakeClock> inner;
    mutable int readings = 0;
};

TEST_F(TrackerTest, ASlowSaveIsReportedOnceAndDiagnosticRecordsLeaveTheFileAlone) {
    StartTracker();
    {
        // The slow clock is in place for these two saves only; the saves and uploads after the
        // block are timed normally.
        Engine::ScopedClock slow(std::make_shared<SlowWallClock>(clock));
        Log("A");
        Log("B");
    }
    std::vector<std::string> names;
    for (const Stat& record : tracker->Events()) names.push_back(record.Name);
    // The report follows the event whose save was slow. B is saved just as slowly but adds no
    // second report.
    EXPECT_EQ(names, (std::vector<std::string>{"BinaryQueueLoaded", "A", "Analytics_SaveQueue_TooMuchTime", "B"}));
    const Stat& slowSave = tracker->Events()[2];
    EXPECT_EQ((*slowSave.Payload)["ms"], "150");
    // Counts the records in memory at the time of the save: "BinaryQueueLoaded" and A.
    EXPECT_EQ((*slowSave.Payload)["event_count"], "2");
    // With A and B this makes 48 records in the file. The two diagnostic records bring the list in
    // memory to 50, exactly one full batch.
    for (int i = 0; i < 46; ++i) Log("Level_Step");
    EXPECT_EQ(FileCount(), 48);
    server->CompleteInitCall();
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    EXPECT_EQ(Posts(), 1u); // one batch of 50: two diagnostic records and 48 others
    // The queue is still in use, so removing the batch took 48 entries from the file and not 50,
    // which it did not hold.
    EXPECT_NE(tracker->Queue(), nullptr);
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(TrackerTest, ARefusedUploadResendsTheSameRecordsAfterThirtySeconds) {
    StartTracker();
    server->CompleteInitCall();
    // The scripted error answers the first upload; the repeated one gets the fake's normal reply.
    fake.Http().Script("POST", "/api/v4/events/log", Fakes::Answer::Reply(500, "{}"));
    Log("A");
    Log("B");
    ASSERT_TRUE(Until([&] { return Posts() == 1; }));
    // Stops one second short of the 30-second pause, and the next step ends one second past it, so
    // the retry is pinned down from both sides.
    Advance(29s);
    EXPECT_EQ(Posts(), 1u);
    Advance(2s);
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    const std::vector<Engine::Json> bodies = PostedBodies();
    ASSERT_EQ(bodies.size(), 2u);
    // The whole event arrays are compared: the retry keeps ids, order and creation times and adds
    // nothing to the batch.
    EXPECT_EQ(bodies[0]["events"], bodies[1]["events"]);
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(TrackerTest, ALoneBannerImpressionStartsNoLoop) {
    StartTracker();
    server->CompleteInitCall();
    Log("Ad_Impression_Banner");
    // Long enough for either batching delay to run out, so the missing upload shows that no loop
    // was started and not that one was still waiting.
    Advance(20s);
    EXPECT_EQ(Posts(), 0u);
    EXPECT_FALSE(tracker->SendLoopIsActive());
    // The impression is stored like other events; it just does not trigger an upload itself.
    EXPECT_EQ(FileCount(), 1);
    // An ordinary event starts the loop, and the batch then takes along what was already waiting,
    // in the order of logging.
    Log("Level_Won");
    Advance(15s); // past the start-up window: the later batching delay
    ASSERT_TRUE(Until([&] { return Posts() == 1; }));
    std::vector<std::string> names;
    const std::vector<Engine::Json> bodies = PostedBodies();
    for (const auto& e : bodies[0]["events"]) names.push_back(e["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"BinaryQueueLoaded", "Ad_Impression_Banner", "Level_Won"}));
}

TEST_F(TrackerTest, TheFirstRecordWaitsForTheInitCallAndTheBatchingDelay) {
    struct Case {
        // Virtual time between the tracker's start and the logged event. Events within the first
        // 20 seconds wait 2 seconds for their batch, later ones 15.
        std::chrono::milliseconds logAt;
        double expectedWait;
    };
    for (const Case c : {Case{5000ms, 2.0}, Case{60000ms, 15.0}}) {
        fake.Http().ClearRequests();
        // Records found in the file would start an upload without waiting for the init call, so
        // each round begins with no file. In the first round there is none, and remove then simply
        // returns false.
        std::filesystem::remove(file);
        // Gives the round a server whose init call is still open. The HTTP client is taken from
        // the old server before the assignment destroys it.
        server = std::make_unique<TestGameServer>(*settings, server->HttpClient());
        StartTracker();
        const double start = Seconds();
        Advance(3s);
        server->CompleteInitCall();
        Advance(std::chrono::milliseconds(c.logAt - 3s));
        const double loggedAt = Seconds();
        const bool early = loggedAt - start < 20.0;
        // Checks the test's own timing: the event must really fall on the side of the 20-second
        // border that its case stands for.
        EXPECT_EQ(early, c.logAt < 20s);
        Log("Level_Won");
        // Stops 200 ms before the expected upload, at 1800 ms or 14800 ms after logging, to show
        // that nothing leaves early.
        Advance(std::chrono::milliseconds(static_cast<int>(c.expectedWait * 1000) - 200));
        EXPECT_EQ(Posts(), 0u) << c.logAt.count();
        ASSERT_TRUE(Until([&] { return Posts() == 1; })) << c.logAt.count();
        EXPECT_NEAR(Seconds() - loggedAt, c.expectedWait, 0.4) << c.logAt.count();
        // Lets the upload finish, so the next round does not begin with a request under way.
        ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    }
}

TEST_F(TrackerTest, RecordsLeftInTheFileGoOutAtStartBeforeTheInitCall) {
    StartTracker(); // the init call never completes in this run
    Log("A");
    Log("B");
    Advance(10s);
    EXPECT_EQ(Posts(), 0u);
    // The loop is running but held back by the open init call, although the batching delay is long
    // over.
    EXPECT_TRUE(tracker->SendLoopIsActive());
    tracker.reset();
    StartTracker();
    // The init call is still open here. Records found in the file at start are enough to let the
    // batch go.
    ASSERT_TRUE(Until([&] { return Posts() == 1; }));
    std::vector<std::int64_t> ids;
    const std::vector<Engine::Json> bodies = PostedBodies();
    for (const auto& e : bodies[0]["events"]) ids.push_back(e["id"]);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 0})); // the stored records, then "BinaryQueueLoaded"
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    EXPECT_EQ(FileCount(), 0);
    Log("C");
    EXPECT_EQ(tracker->Events().back().Id, 3); // ids go on across starts
}

TEST_F(TrackerTest, TooLongFieldsDropTheEventWithTheirMessage) {
    StartTracker();
    struct Case {
        std::function<void(Event&)> fill;
        const char* message; // empty: the event is kept
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    std::string emojis;
    // Makes 256 UTF-16 units out of 128 characters, one unit over the limit of 255. A check that
    // counted characters would let this name pass.
    for (int i = 0; i < 128; ++i) emojis += emoji;
    const std::vector<Case> cases = {
        {[](Event& e) { e.Name = std::string(255, 'n'); }, ""},
        {[](Event& e) { e.Name = std::string(256, 'n'); },
         "[SVDSDK][Analytics] Event Name \"nnn\" is exceeding 255 characters limit. Event will not be logged"},
        {[&](Event& e) { e.Name = emojis; }, "[SVDSDK][Analytics] Event Name \"nnn\" is exceeding 255 characters limit. Event will not be logged"},
        {[](Event& e) { e.GameType = std::string(33, 'g'); }, "[SVDSDK][Analytics] Event GameType \"nnn\" is exceeding 32 characters limit. Event will not be logged"},
        {[](Event& e) { e.ScreenName = std::string(32, 's'); }, ""},
        {[](Event& e) { e.ScreenName = std::string(33, 's'); }, "[SVDSDK][Analytics] Event ScreenName \"nnn\" is exceeding 32 characters limit. Event will not be logged"},
        {[](Event& e) { e.ArgumentType = std::string(33, 't'); }, "[SVDSDK][Analytics] Event ArgumentType \"nnn\" is exceeding 32 characters limit. Event will not be logged"},
        {[](Event& e) { e.ArgumentValue = std::string(256, 'v'); }, "[SVDSDK][Analytics] Event ArgumentValue \"nnn\" is exceeding 255 characters limit. Event will not be logged"},
        {[](Event& e) { e.Subgame = std::string(24, 'b'); }, ""},
        {[](Event& e) { e.Subgame = std::string(25, 'b'); }, "[SVDSDK][Analytics] Event Subgame \"nnn\" is exceeding 24 characters limit. Event will not be logged"},
    };
    for (const Case& c : cases) {
        Event e;
        e.Name = "Ok";
        c.fill(e);
        const std::size_t before = tracker->Events().size();
        // Empties the captured log, so the single line expected below can only come from this
        // event.
        log->Clear();
        tracker->LogEvent(e);
        const bool dropped = *c.message != '\0';
        EXPECT_EQ(tracker->Events().size(), before + (dropped ? 0 : 1));
        if (!dropped) continue;
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        // The quoted value stands where the message shows "nnn".
        const std::string expected = c.message;
        // Finds where the quoted placeholder starts, which is index 31 in the Name message. The
        // text before it and the text after its five characters are compared with the start and
        // end of the logged line; the quoted value itself is not checked.
        const std::size_t at = expected.find("\"nnn\"");
        EXPECT_EQ(lines[0].substr(0, at), expected.substr(0, at));
        EXPECT_EQ(lines[0].substr(lines[0].size() - (expected.size() - at - 5)), expected.substr(at + 5));
    }
}

TEST_F(TrackerTest, A256CharacterNameIsDroppedByThisTrackerOnly) {
    Analytics facade;
    facade.Services = Services();
    auto trace = std::make_shared<std::vector<Testing::Delivery>>();
    auto own = std::make_shared<SolVendarAnalyticsTracker>(Services());
    facade.SetTrackers({own, std::make_shared<Testing::RecordingTracker>("other", trace)});
    facade.Init();
    // Taken after Init, because starting the tracker adds a record of its own.
    const std::size_t before = own->Events().size();
    facade.LogEvent(std::string(256, 'x'));
    EXPECT_EQ(own->Events().size(), before);
    // The length limit belongs to the tracker and not to the facade, so the other tracker still
    // receives all 256 characters.
    EXPECT_EQ(trace->back().event.Name, std::string(256, 'x'));
}

TEST_F(TrackerTest, TheBodyHasItsExactSpacingAndTheTokenIsEscaped) {
    StartTracker();
    // The raw string holds one quote and one backslash, the characters that JSON must escape; the
    // body shows them as \" and \\.
    const std::string token = R"(to"k\en)";
    settings->SetString("SVD_GameServer_Token", token);
    // The fake has to know the replaced token too, or the upload at the end would not be accepted.
    fake.AcceptToken(token);
    Stat a;
    a.Id = 1;
    a.Name = "A";
    a.CreatedAt = "2024-03-05T22:00:00.0000000Z";
    Stat b;
    // A record filled from JSON text goes into the body with just that text, without the null
    // fields that the first record writes out.
    b.SetJson(R"({"id":2})");
    EXPECT_EQ(tracker->BuildRequest({a, b}),
              R"({ "wifi" : true, "token" : "to\"k\\en", "events" : [{"id":1,"name":"A","game_type":null,"screen_name":null,)"
              R"("argument_type":null,"argument_value":null,"subgame":null,"payload":null,"created_at":"2024-03-05T22:00:00.0000000Z",)"
              R"("app_version":"","offline":false,"session_id":0}, {"id":2}] })");
    device.reachability = Engine::NetworkReachability::Carrier;
    Frames(1); // reachability is read once a frame
    // The compared start is 17 characters long and ends with the comma after false.
    EXPECT_EQ(tracker->BuildRequest({}).substr(0, 17), R"({ "wifi" : false,)");
    device.reachability = Engine::NetworkReachability::LocalNetwork;
    Frames(1);

    // Mended: the token arrives intact and the batch is accepted.
    server->CompleteInitCall();
    // No frame runs between this reading and the Log call, so both see the same virtual time and
    // can be compared exactly.
    const std::string createdAt = clock->UtcNow().ToRoundTripString();
    Log("Level_Won", MakePayload({{"n", 1}}));
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    const std::vector<Engine::Json> bodies = PostedBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["token"], token);
    // Index 0 holds "BinaryQueueLoaded".
    const Engine::Json& record = bodies[0]["events"][1];
    EXPECT_EQ(record["name"], "Level_Won");
    EXPECT_EQ(record["payload"], Engine::Json::parse(R"({"n":1})"));
    EXPECT_EQ(record["app_version"], "2.3.4");
    EXPECT_EQ(record["created_at"], createdAt);
    EXPECT_EQ(createdAt, "2024-03-05T22:00:00.0200000Z");
    EXPECT_EQ(record["offline"], false);
}

TEST_F(TrackerTest, OfflineRecordsAndTheirLogLine) {
    Logger::SetLogLevel(LogLevel::Info);
    StartTracker();
    device.reachability = Engine::NetworkReachability::NotReachable;
    // The change in reachability is seen with the next frame, so one has to pass before the event
    // is logged.
    Frames(1);
    log->Clear();
    Event e;
    e.Name = "Screen_Shown";
    e.ScreenName = "Lobby";
    e.PayloadString = MakePayloadString({{"k", "v"}});
    tracker->LogEvent(e);
    EXPECT_TRUE(tracker->Events().back().Offline);
    // The payload was handed over as a string, yet the record holds it as parsed JSON.
    EXPECT_EQ(tracker->Events().back().Payload, Engine::Json::parse(R"({"k":"v"})"));
    EXPECT_EQ(Lines().at(0), "[SVDSDK][Analytics] Event \"Screen_Shown\" (\"\", \"\", \"Lobby\") offline: True\n"
                             "[SVDSDK][Analytics] payload: {\"k\":\"v\"}");
}

// Mended: a damaged stored record used to block every upload for good.
TEST_F(TrackerTest, ADamagedStoredRecordIsDroppedAndTheOthersAreDelivered) {
    {
        // The block closes this queue before the tracker opens the same file.
        BinaryQueue queue(true, file);
        queue.Initialize();
        Stat a;
        a.Id = 11;
        a.Name = "A";
        queue.Add(Stat::Serialize(a));
        // The length covers the two leading bytes and the eight characters of the text, which
        // lacks its closing brace and therefore cannot be parsed.
        queue.Add(std::string("\x07\x08{\"id\":12", 10)); // a cut JSON text
        Stat c;
        c.Id = 13;
        c.Name = "C";
        queue.Add(Stat::Serialize(c));
    }
    StartTracker();
    EXPECT_EQ(Lines().at(0), "[SVDSDK][Analytics] Dropped 1 damaged events from the queue file");
    // The damaged entry is gone from the file as well, so it is not met again at the next start.
    EXPECT_EQ(FileCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "svd_analytics_binary_queue.tmp"));
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    // The two good records keep their ids and order, and "BinaryQueueLoaded" with id 0 comes last,
    // as it was added after loading.
    EXPECT_EQ(fake.EventIds(), (std::vector<std::int64_t>{11, 13, 0}));
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(TrackerTest, AnUnreadableFileIsReplacedAndReported) {
    SolVendar::Testing::WriteAll(file, std::string(40, '\x7f'));
    StartTracker();
    // The report stands in place of "BinaryQueueLoaded"; a failed load does not produce both.
    ASSERT_EQ(tracker->Events().size(), 1u);
    const Stat& report = tracker->Events().front();
    EXPECT_EQ(report.Name, "Analytics_LoadQueue_Exception");
    EXPECT_TRUE(report.WarningEvent);
    EXPECT_EQ((*report.Payload)["exception"], "Engine::IoError");
    EXPECT_EQ((*report.Payload)["event_count"], "0");
    EXPECT_EQ((*report.Payload)["bq_version"], "8");
    EXPECT_EQ(FileCount(), 0);
    // A queue file has this size even with no entries, so its length says nothing about how many
    // records it holds.
    EXPECT_EQ(std::filesystem::file_size(file), 102440u);
    Log("A");
    EXPECT_EQ(FileCount(), 1);
}

// A file-size limit makes the ring's growth fail: the file goes, the records stay in memory
// and are uploaded as usual.
TEST_F(TrackerTest, AFailedWriteFallsBackToMemoryOnly) {
    StartTracker();
    server->CompleteInitCall();
    struct ScopedFileSizeLimit {
        rlimit previous{};
        // Without this, a write past the limit would end the process with SIGXFSZ; ignored, the
        // signal lets the write fail with an error. The member initializer runs before the
        // constructor body, so the signal is ignored before the limit drops.
        void (*previousHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
        explicit ScopedFileSizeLimit(rlim_t bytes) {
            ::getrlimit(RLIMIT_FSIZE, &previous);
            rlimit limit = previous;
            // Lowers just the soft limit. The hard limit stays, which allows the destructor to
            // raise the soft one again.
            limit.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~ScopedFileSizeLimit() {
            ::setrlimit(RLIMIT_FSIZE, &previous);
            ::signal(SIGXFSZ, previousHandler);
        }
    };
    {
        // The limit lies above the 102440 bytes of the empty file but too low for the growth that
        // a 120000-byte payload needs.
        ScopedFileSizeLimit limit(150000);
        Log("Big", MakePayload({{"blob", std::string(120000, 'b')}}));
    }
    EXPECT_EQ(tracker->Queue(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Logged with the limit lifted again: the tracker stays with memory and does not create a new
    // file.
    Log("After");
    EXPECT_FALSE(std::filesystem::exists(file));
    std::vector<std::string> names;
    for (const Stat& record : tracker->Events()) names.push_back(record.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"BinaryQueueLoaded", "Big", "Analytics_SaveQueue_Exception", "After"}));
    ASSERT_TRUE(Until([&] { return tracker->Events().empty(); }));
    // The failure report has id 0 like the start record, so it takes no number and "After" follows
    // "Big" with id 2.
    EXPECT_EQ(fake.EventIds(), (std::vector<std::int64_t>{0, 1, 0, 2}));
}

} // namespace
} // namespace SolVendar::Analytics
