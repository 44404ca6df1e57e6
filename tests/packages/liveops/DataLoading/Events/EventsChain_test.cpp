/*
 * Drives the loading of events against a fake server: what a caller gets when the service answers,
 * when init is still retrying and when a call fails, and how the background refresh starts, goes
 * on and stops. The fixture wires the chain, wraps its request creator in one that can fail on
 * demand and moves virtual time in steps. Tests script the next answers for a path, load through
 * w.events, then check the event id, the log lines, the request counts and the cache. A separate
 * test covers a composite distributor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "packages/liveops/RequestHandling/CompositeResponseDistributor.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/LiveOpsWiring.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;
using Fakes::Answer;

// Throws while `failures` is above zero, else builds as the real creator does.
class FlakyCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
public:
    explicit FlakyCreator(std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> inner) : m_inner(std::move(inner)) {}
    LiveOpsRequest Create() override {
        if (failures > 0) {
            // Counts down with each throw, so a value of 1 breaks just the next Create and lets
            // later ones through.
            --failures;
            throw std::runtime_error("no body this round");
        }
        return m_inner->Create();
    }
    int failures = 0;

private:
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> m_inner;
};

// The chain behind LoadEvents: token progress, cache updating, events loader.
struct EventsChainTest : StartedLiveOpsFake, LiveOpsTest {
    EventsChainTest() {
        // Event 3 is the starting world. In the tests below 3 means that the server answered, 9
        // that the cache did, and 5 that a world loaded later was served.
        fake.LoadWorld(Json::parse(R"({"events":[{"event_id":3}]})"));
        // The member initialisers have run by now, so `creator` already holds the creator it
        // wraps. Looking that one up after this registration could make the wrapper call itself.
        w.locator->RegisterService<ILiveOpsRequestCreator<LiveOpsRequest>>(creator);
    }
    // Brings init to its end and then drops the log lines, so tests count only those of their own
    // loads.
    void InitDone() {
        w.init->Invoke();
        Run(w.init->RequestToken()->Task());
        logger->lines.clear();
    }
    // Writes the cache directly, without a request, so a test can tell a cached answer from the
    // server's by its id.
    void CacheEvents(int id) {
        EventModel event;
        event.Id = id;
        w.eventsCache->CacheData(EventsCurrentResponse{std::vector<EventModel>{event}});
    }
    // Virtual time in steps, with the web client's answers taken in between.
    void Advance(std::chrono::milliseconds duration) {
        // 2500ms makes 50 rounds of one 50ms frame each. One large step would leave the web client
        // no time to take in an answer between frames.
        for (auto t = 0ms; t < duration; t += 50ms) {
            web.Wait(3ms);
            driver.Step(1, 50ms);
        }
    }
    static int IdOf(const EventsCurrentResponsePtr& events) {
        // -1 covers a null response, a missing list and an empty list, so a failed check shows a
        // number instead of crashing.
        return events && events->Events && !events->Events->empty() ? events->Events->front().Id : -1;
    }
    std::size_t Lines(const std::string& line) const {
        return static_cast<std::size_t>(std::count(logger->lines.begin(), logger->lines.end(), line));
    }

    // Has to stand before `creator`, whose initialiser reads the locator.
    LiveOpsWiring w{logger, folder.path, fake.BaseUrl()};
    std::shared_ptr<FlakyCreator> creator =
        std::make_shared<FlakyCreator>(w.locator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>());
};

TEST_F(EventsChainTest, WithInitDoneTheServiceAnswersAndTheCacheIsWritten) {
    InitDone();
    // Changed after init has answered with event 3, so a 5 can only come from the events call
    // itself.
    fake.LoadWorld(Json::parse(R"({"events":[{"event_id":5}]})"));
    EXPECT_EQ(IdOf(Run(w.events->LoadDataAsync())), 5);
    // The copy into a shared pointer is there because IdOf takes one.
    EXPECT_EQ(IdOf(std::make_shared<EventsCurrentResponse>(*w.eventsCache->LoadData())), 5);
    // Gives a refresh 80 frames to show itself; after a reached call none may start.
    Frames(80);
    EXPECT_FALSE(w.cacheUpdating->Updating());
    EXPECT_EQ(Lines("[SVDLiveOps][Events] Start eventsXCacheUpdating."), 0u);
}

TEST_F(EventsChainTest, WhileInitRetriesAfterAFailedFirstCallTheCacheAnswersAtOnce) {
    CacheEvents(9);
    // Two failed answers keep init retrying, so its token is still busy when the load is checked.
    fake.Http().Script("POST", "/api/v2/init", {Answer::Reply(500, "{}"), Answer::Reply(500, "{}")});
    w.init->Invoke();
    // Started but not run to its end, since the test is about when it completes.
    auto events = w.events->LoadDataAsync();
    Run(w.monitor->CheckPreviousServerAccessAsync());
    Frames(3);
    ASSERT_TRUE(events.IsCompleted()) << "no wait for init";
    EXPECT_FALSE(w.init->RequestToken()->Free());
    EXPECT_EQ(IdOf(events.Result()), 9);
    const std::vector<std::string> expected = {"[SVDLiveOps][Events] Token is busy.", "[SVDLiveOps][Events] Server is not accessed.",
                                               "[SVDLiveOps][Events] Return cached data."};
    std::vector<std::string> eventLines;
    for (const auto& line : logger->lines)
        if (line.starts_with("[SVDLiveOps][Events]")) eventLines.push_back(line);
    EXPECT_EQ(eventLines, expected);
}

TEST_F(EventsChainTest, WhileInitRetriesWithoutACacheTheEventsWaitForTheInitAnswer) {
    // Only one failure: the retry succeeds, which is what ends the load's wait.
    fake.Http().Script("POST", "/api/v2/init", Answer::Reply(500, "{}"));
    w.init->Invoke();
    auto events = w.events->LoadDataAsync();
    Run(w.monitor->CheckPreviousServerAccessAsync());
    Frames(10);
    EXPECT_FALSE(events.IsCompleted());
    EXPECT_EQ(IdOf(Run(events)), 3) << "the init answer's events";
    EXPECT_TRUE(logger->Has("[SVDLiveOps][Events] Waiting for init request token."));
}

TEST_F(EventsChainTest, AFailedCallStartsOneRefreshThatStopsAtTheFirstReachedCall) {
    InitDone();
    CacheEvents(9);
    // The two loads below take the first two failures and the refresh's first round takes the 502.
    // The fourth call finds the script used up and gets event 3, which gives the count of 4.
    fake.Http().Script("POST", "/api/v2/events/current",
                       {Answer::Reply(500, "{}"), Answer::Reply(500, "{}"), Answer::Reply(502, "{}")});
    EXPECT_EQ(IdOf(Run(w.events->LoadDataAsync())), 9) << "the cached events";
    EXPECT_EQ(IdOf(Run(w.events->LoadDataAsync())), 9);
    EXPECT_TRUE(log->Contains("[SVDLiveOps][Events] eventsXCacheUpdating is already started."));
    EXPECT_EQ(Lines("[SVDLiveOps][Events] Start eventsXCacheUpdating."), 1u);
    EXPECT_TRUE(w.cacheUpdating->Updating());
    Advance(2500ms); // a failed round, then a reached one
    EXPECT_FALSE(w.cacheUpdating->Updating());
    EXPECT_EQ(Lines("[SVDLiveOps][Events] Stop eventsXCacheUpdating."), 1u);
    EXPECT_EQ(fake.Http().Count("/api/v2/events/current"), 4u);
    EXPECT_EQ(w.eventsCache->LoadData()->Events->front().Id, 3) << "the reached call refreshed the cache";
    Advance(2000ms);
    EXPECT_EQ(fake.Http().Count("/api/v2/events/current"), 4u) << "no round after the stop";
}

TEST_F(EventsChainTest, ARoundThatThrowsIsLoggedAndTheRefreshGoesOnAndCanStartAgain) {
    InitDone();
    fake.Http().Script("POST", "/api/v2/events/current", Answer::Reply(500, "{}"));
    Run(w.events->LoadDataAsync());
    // Set after the load, so that the refresh and not the load meets the failure.
    creator->failures = 1; // the first round's body cannot be built
    Advance(2500ms);
    EXPECT_TRUE(log->Contains("no body this round"));
    EXPECT_EQ(Lines("[SVDLiveOps][Events] Stop eventsXCacheUpdating."), 1u) << "the next round reached the service";
    EXPECT_FALSE(w.cacheUpdating->Updating());

    // The first refresh has stopped, so this failed call has to start a second one; a started mark
    // left standing after the throw would prevent it.
    fake.Http().Script("POST", "/api/v2/events/current", Answer::Reply(500, "{}"));
    Run(w.events->LoadDataAsync());
    EXPECT_EQ(Lines("[SVDLiveOps][Events] Start eventsXCacheUpdating."), 2u) << "a new refresh, not \"already started\"";
    EXPECT_FALSE(log->Contains("already started"));
}

struct Member final : IResponseDistributor<int> {
    Member(std::vector<int>& calls, int id, bool fails) : calls(calls), id(id), fails(fails) {}
    void Distribute(const int&) override {
        // Noted before the throw, so a failing member appears in `calls` too. The vector belongs
        // to the test and has to outlive the member.
        calls.push_back(id);
        if (fails) throw std::runtime_error("member failed");
    }
    std::vector<int>& calls;
    int id;
    bool fails;
};

TEST(CompositeResponseDistributor, MembersRunInOrderAndAnErrorStopsTheRest) {
    std::vector<int> calls;
    CompositeResponseDistributor<int> composite({std::make_shared<Member>(calls, 1, false), std::make_shared<Member>(calls, 2, true),
                                                 std::make_shared<Member>(calls, 3, false)});
    EXPECT_THROW(composite.Distribute(0), std::runtime_error);
    // 2 is there because it ran and then threw; 3 is missing because it was never reached.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
