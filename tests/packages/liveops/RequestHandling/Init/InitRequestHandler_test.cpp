/*
 * Sends init requests to fake services and checks the waits between attempts, the body of each
 * attempt, what the answer updates and when it may move the client to another address. Wire builds
 * the real services anew and wraps their request creator in a WatchedCreator, which times each
 * attempt and can disturb it. RunInit then starts init and waits for its token, after which user,
 * cache, client and recorded requests are compared. Wire has to come before RunInit, since the
 * wiring and the creator are null until then.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/LiveOpsWiring.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;
using Fakes::Answer;

// The real creator, noting on the engine's clock when each body was built; `after` runs
// once a body is built (with its attempt number), `throwOn` fails that attempt.
class WatchedCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
public:
    explicit WatchedCreator(std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> inner) : m_inner(std::move(inner)) {}

    LiveOpsRequest Create() override {
        // Attempts count from 1, because the size is read before this attempt's time is added.
        const int attempt = static_cast<int>(times.size()) + 1;
        times.push_back(Engine::Clock::Get().Monotonic());
        // The time is already noted, so a failed attempt still counts in the gaps, but `after` is
        // not run for it.
        if (attempt == throwOn) throw std::runtime_error("no body this time");
        LiveOpsRequest request = m_inner->Create();
        // The body is finished here, so an attribute changed by this hook misses the current
        // attempt and can travel only with a later one.
        if (after) after(attempt);
        return request;
    }

    std::vector<std::chrono::nanoseconds> times;
    std::function<void(int)> after;
    // Zero matches no attempt, so nothing fails unless a test sets it.
    int throwOn = 0;

private:
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> m_inner;
};

// As the first base of the fixture, it is built before and destroyed after the wiring that talks
// to these services. It is also the part of the fixture that the override cases receive.
struct FakeServices {
    Fakes::FakeLiveOpsServer fake;
    Fakes::FakeLiveOpsServer second;
};

struct InitRequestHandlerTest : FakeServices, LiveOpsTest {
    InitRequestHandlerTest() {
        fake.LoadWorld(Json::parse(R"({"events":[{"event_id":3}],"catalog":{"items":[]}})"));
        fake.Start();
        second.Start();
    }
    LiveOpsWiring& Wire(LiveOpsEnvironment environment = LiveOpsEnvironment::Staging, std::vector<std::string> hosts = {}) {
        wiring = std::make_unique<LiveOpsWiring>(logger, folder.path, fake.BaseUrl(), environment, std::move(hosts));
        // The real creator is fetched before the next line replaces its registration; the wrapper
        // needs it to build the bodies.
        creator = std::make_shared<WatchedCreator>(wiring->locator->GetService<ILiveOpsRequestCreator<LiveOpsRequest>>());
        wiring->locator->RegisterService<ILiveOpsRequestCreator<LiveOpsRequest>>(creator);
        return *wiring;
    }
    // Runs init until its token frees, in virtual time.
    void RunInit() {
        wiring->init->Invoke();
        Run(wiring->init->RequestToken()->Task());
    }
    std::vector<Json> InitBodies() {
        std::vector<Json> bodies;
        for (const auto& request : fake.Http().Requests("/api/v2/init")) bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    void ExpectGaps(std::vector<std::chrono::milliseconds> gaps) {
        // Waits lie between attempts, so two waits mean three recorded times.
        ASSERT_EQ(creator->times.size(), gaps.size() + 1);
        for (std::size_t i = 0; i < gaps.size(); ++i) {
            const auto gap = creator->times[i + 1] - creator->times[i];
            EXPECT_GE(gap, gaps[i]) << "wait " << i;
            // A gap runs from one body to the next and so includes the request itself as well as
            // the wait. The extra 300 ms allow for that, yet still tell 1000 ms from 2000 ms.
            EXPECT_LT(gap, gaps[i] + 300ms) << "wait " << i;
        }
    }

    std::unique_ptr<LiveOpsWiring> wiring;
    std::shared_ptr<WatchedCreator> creator;
};

TEST_F(InitRequestHandlerTest, FailedAnswersAreRetriedWithGrowingWaitsAndFreshBodies) {
    auto& w = Wire();
    w.user->SetAttribute("level", 1);
    creator->after = [&](int attempt) {
        if (attempt == 1) w.user->SetAttribute("level", 2); // travels with the second body
        if (attempt == 3) w.user->SetAttribute("coins", 5);  // set while the last attempt is on its way
    };
    fake.Http().Script("POST", "/api/v2/init", {Answer::Reply(500, "{}"), Answer::Reply(500, "{}")});
    RunInit();

    ExpectGaps({1000ms, 2000ms});
    ASSERT_EQ(fake.Http().Count("/api/v2/init"), 3u);
    // Only the answered body is kept by the fake; it carried the value of its own attempt.
    const auto bodies = InitBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0]["attributes"][0]["arguments"]["value"], 1);
    EXPECT_EQ(bodies[1]["attributes"][0]["arguments"]["value"], 2);
    // The third body has "level" alone, since "coins" was set after it was built. On the answer
    // "level", sent as 2 and unchanged since, is dropped, while "coins" stays queued for a later
    // request.
    EXPECT_EQ(bodies[2]["attributes"].size(), 1u);
    EXPECT_EQ(w.user->Attributes(), Json::parse(R"({"coins":5})")) << "only what was sent and unchanged is acknowledged";
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Init \"" + fake.BaseUrl() + "\""));
}

TEST_F(InitRequestHandlerTest, ATransportErrorAndAnErrorInAnAttemptWaitLikeAFailedAnswer) {
    Wire();
    fake.Http().Script("POST", "/api/v2/init", Answer::DropMidReply("{\"ev", 100));
    // The first attempt breaks off in the middle of the reply and the second throws before a
    // request exists, so the third is the one that succeeds. Both failures lengthen the wait
    // alike, 1000 ms and then 2000 ms.
    creator->throwOn = 2;
    RunInit();
    ExpectGaps({1000ms, 2000ms});
    // Only the throw from the creator is logged as an exception; the broken connection adds none.
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_TRUE(log->Contains("no body this time"));
    ASSERT_TRUE(wiring->user->Shop());
}

TEST_F(InitRequestHandlerTest, TheAnswerFillsTheCatalogueAndTheEventsCache) {
    auto& w = Wire();
    RunInit();
    ASSERT_TRUE(w.user->Shop());
    const auto events = w.eventsCache->LoadData();
    ASSERT_TRUE(events && events->Events);
    ASSERT_EQ(events->Events->size(), 1u);
    EXPECT_EQ((*events->Events)[0].Id, 3);

    // An answer without events says nothing of them: the events file stays as it was (the
    // catalogue in memory follows the answer).
    const std::string stored = Engine::AtomicFile::Read(w.eventsCache->FileCachePath()).content;
    // None of the three answers carries a catalogue, so the shop is empty after each. The first
    // clears the one loaded above; the other two find it already empty. The wiring stays the same
    // throughout, so the stored events have to outlast all three.
    for (const char* answer : {"{}", R"({"catalog":null})", R"({"events":null})"}) {
        SCOPED_TRACE(answer);
        fake.Http().Script("POST", "/api/v2/init", Answer::Reply(200, answer));
        RunInit();
        EXPECT_FALSE(w.user->Shop());
        EXPECT_EQ(Engine::AtomicFile::Read(w.eventsCache->FileCachePath()).content, stored);
        ASSERT_TRUE(w.eventsCache->LoadData());
    }
}

struct OverrideCase {
    const char* name;
    // A function, because the address of the second service is known only once the fixture has
    // started it.
    std::function<std::string(const FakeServices&)> override; // what the answer names
    LiveOpsEnvironment environment;
    std::vector<std::string> hosts;
    // Kept leaves the address alone without an error, Ignored leaves it alone and logs one, and
    // Followed moves the client to the named address.
    enum { Kept, Followed, Ignored } outcome;
};

TEST_F(InitRequestHandlerTest, TheBaseHostOverrideIsFollowedOnlyWhereItIsSafe) {
    const auto secondUrl = [](const FakeServices& f) { return f.second.BaseUrl(); };
    const std::vector<OverrideCase> cases = {
        {"empty", [](const FakeServices&) { return std::string(); }, LiveOpsEnvironment::Staging, {}, OverrideCase::Kept},
        {"loopback in staging", secondUrl, LiveOpsEnvironment::Staging, {}, OverrideCase::Followed},
        {"https in staging", [](const FakeServices&) { return std::string("https://other.example/"); },
         LiveOpsEnvironment::Staging, {}, OverrideCase::Followed},
        {"listed host in production", secondUrl, LiveOpsEnvironment::Production, {"127.0.0.1"}, OverrideCase::Followed},
        {"not a url", [](const FakeServices&) { return std::string("not a url"); }, LiveOpsEnvironment::Staging, {},
         OverrideCase::Ignored},
        {"plain http elsewhere", [](const FakeServices&) { return std::string("http://other.example/"); },
         LiveOpsEnvironment::Staging, {}, OverrideCase::Ignored},
        {"host off the list in production", [](const FakeServices&) { return std::string("https://other.example/"); },
         LiveOpsEnvironment::Production, {"liveops.example"}, OverrideCase::Ignored},
        {"empty list in production", secondUrl, LiveOpsEnvironment::Production, {}, OverrideCase::Ignored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one logger, and an error left from an earlier case would spoil the check
        // for exactly one entry.
        logger->errors.clear();
        const std::string url = c.override(*this);
        fake.SetBaseHostOverride(url);
        // New wiring for each case puts the client back on the first service's address, whatever
        // the previous case did.
        auto& w = Wire(c.environment, c.hosts);
        RunInit();
        EXPECT_TRUE(w.init->RequestToken()->Free());
        EXPECT_EQ(creator->times.size(), 1u) << "one attempt: the answer is distributed whatever the override";
        EXPECT_TRUE(w.user->Shop());
        EXPECT_TRUE(w.eventsCache->LoadData());
        const bool ignored = logger->errors.size() == 1 &&
                             logger->errors[0] == "[SVDLiveOps] Ignored base_host_override \"" + url + "\"";
        EXPECT_EQ(ignored, c.outcome == OverrideCase::Ignored);
        EXPECT_EQ(w.client->Url(), c.outcome == OverrideCase::Followed ? url : fake.BaseUrl());
        // Only the second fake can really be called; the example hosts are compared by address
        // alone.
        if (c.outcome == OverrideCase::Followed && url == second.BaseUrl()) {
            // More than one case reaches the second service, so requests from earlier cases must
            // go before one is counted.
            second.Http().ClearRequests();
            RunInit(); // the next call goes to the named service
            EXPECT_EQ(second.Http().Count("/api/v2/init"), 1u);
        }
    }
}

TEST_F(InitRequestHandlerTest, AnAnswerWithoutDebugKeepsTheAddress) {
    auto& w = Wire();
    // The answer is complete but names no other address. That is no error: the client stays where
    // it is and nothing is logged.
    fake.Http().Script("POST", "/api/v2/init", Answer::Reply(200, R"({"events":[],"catalog":{"items":[]}})"));
    RunInit();
    EXPECT_EQ(w.client->Url(), fake.BaseUrl());
    EXPECT_TRUE(logger->errors.empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
