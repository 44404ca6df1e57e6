/*
 * Drives the events, chest, piggy-bank and catalogue calls through wired handlers against a local
 * fake server, then checks what each leaves in its mediator, cache file, container or user. The
 * fixture completes the init call first, so its tests start with event 3 cached and init's token
 * free. A test scripts the fake's next answer or loads a new world, invokes a handler, and
 * completes the task with Run or steps it with Frames. A scripted answer serves one request, after
 * which the fake answers from its world again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "engine/Net/WebClient.h"
#include "packages/liveops/RequestHandling/HttpStatusName.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/LiveOpsWiring.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;
using Fakes::Answer;

// The events, chests, piggy-bank and catalogue calls against the fake, init already done.
struct OnDemandCallsTest : StartedLiveOpsFake, LiveOpsTest {
    // The world must be loaded before init is invoked, because init's answer is what puts event 3
    // into the events cache. Invoke hands back no task, so the constructor waits on init's request
    // token, which turns free when the run ends.
    OnDemandCallsTest() {
        fake.LoadWorld(Json::parse(R"({"events":[{"event_id":3}],"catalog":{"items":[]}})"));
        w.init->Invoke();
        Run(w.init->RequestToken()->Task());
    }
    Json LastBody(const std::string& path) { return Json::parse(fake.Http().Requests(path).back().body); }

    // Members are built after the base classes, so the logger, the folder and the fake's address
    // exist before the wiring takes them, and they outlive it.
    LiveOpsWiring w{logger, folder.path, fake.BaseUrl()};
};

// Takes the three outcomes in turn: a good answer is published and stored, a 500 publishes the
// stored one, and a 503 with nothing stored publishes none.
TEST_F(OnDemandCallsTest, EventsComeFromTheServiceElseFromTheCache) {
    // Event 4 in place of init's 3 tells a fresh answer apart from what init had cached.
    fake.LoadWorld(Json::parse(R"({"events":[{"event_id":4}]})"));
    Run(w.eventsCurrent->InvokeAsync());
    ASSERT_TRUE(w.eventsMediator->EventsCurrentResponse());
    EXPECT_EQ(w.eventsMediator->EventsCurrentResponse()->Events->at(0).Id, 4);
    EXPECT_EQ(w.eventsCache->LoadData()->Events->at(0).Id, 4) << "a fresh answer is cached";

    fake.Http().Script("POST", "/api/v2/events/current", Answer::Reply(500, "{}"));
    Run(w.eventsCurrent->InvokeAsync());
    ASSERT_TRUE(w.eventsMediator->EventsCurrentResponse());
    EXPECT_EQ(w.eventsMediator->EventsCurrentResponse()->Events->at(0).Id, 4);

    w.eventsCache->CacheData(std::nullopt); // as an init answer without events leaves it
    fake.Http().Script("POST", "/api/v2/events/current", Answer::Reply(503, "{}"));
    Run(w.eventsCurrent->InvokeAsync());
    // The mediator held event 4 after the previous call, so an empty value shows that the failed
    // call cleared it and did not just leave it alone.
    EXPECT_FALSE(w.eventsMediator->EventsCurrentResponse());
}

// Only an answer that holds "events" replaces the cache: not a 200 "{}", nor a call that the
// shutdown cancelled before it was sent.
TEST_F(OnDemandCallsTest, AnAnswerWithoutEventsOrACancelledCallLeavesTheEventsCache) {
    // The raw text of the file is compared, so a change to any part of it shows. The search for
    // event 3 makes sure that there is stored data to lose.
    const auto file = w.eventsCache->FileCachePath();
    const std::string stored = Engine::AtomicFile::Read(file).content;
    ASSERT_NE(stored.find("\"event_id\":3"), std::string::npos);

    fake.Http().Script("POST", "/api/v2/events/current", Answer::Reply(200, "{}"));
    Run(w.eventsCurrent->InvokeAsync());
    ASSERT_TRUE(w.eventsMediator->EventsCurrentResponse()) << "the answer itself goes on";
    EXPECT_FALSE(w.eventsMediator->EventsCurrentResponse()->Events);
    EXPECT_EQ(Engine::AtomicFile::Read(file).content, stored);

    // This handler gets a web client of its own, so that destroying it ends this one transfer and
    // leaves the wiring's client working. It shares the wiring's events cache, so a wrong write
    // would show in the same file.
    auto ownWeb = std::make_unique<Engine::WebClient>();
    auto http = std::make_shared<EngineHttpClient>(*ownWeb, fake.BaseUrl(), logger);
    auto handler = std::make_shared<EventsCurrentRequestHandler>(true, RequestOrder::Waiting, logger, http, w.eventsCache, w.locator);
    auto call = handler->InvokeAsync();
    ownWeb.reset(); // the shutdown before the first poll: the transfer ends cancelled, unsent
    Run(call);
    // The one request is the scripted 200 from above. Had the cancelled call still gone out, the
    // count would be 2.
    EXPECT_EQ(fake.Http().Count("/api/v2/events/current"), 1u);
    EXPECT_EQ(Engine::AtomicFile::Read(file).content, stored);
}

// The first opening succeeds, so the mediator holds a response and the log is empty before the
// second one fails. The later checks then show the effect of the failure alone.
TEST_F(OnDemandCallsTest, AFailedChestOpeningIsLoggedByNameAndGivesNone) {
    const auto aggregator = w.locator->GetService<IChestsRequestsAggregator>();
    aggregator->AddChestRequest({"jwt-a", 1});
    Run(w.openChests->InvokeAsync());
    ASSERT_TRUE(w.chestsMediator->EventsCurrentResponse());
    EXPECT_TRUE(logger->errors.empty());

    aggregator->AddChestRequest({"jwt-b", 2});
    fake.Http().Script("POST", "/api/v2/events/open_chests", Answer::Reply(500, "{}"));
    Run(w.openChests->InvokeAsync());
    EXPECT_FALSE(w.chestsMediator->EventsCurrentResponse());
    ASSERT_EQ(logger->errors.size(), 1u);
    // The status appears by its name, not as 500, through the same naming that the HttpStatusName
    // test below covers.
    EXPECT_EQ(logger->errors[0], "[SVDLiveOps] OpenChestsRequestHandler failed with http status code InternalServerError.");
    // The pending list is emptied when the body is built, not when the answer arrives, so jwt-b is
    // gone although its opening failed.
    EXPECT_TRUE(aggregator->ChestRequestModels().empty()) << "failed chests are not kept";
}

// Neither 0 nor 599 is a standard status code, so both come back as their digits and not as an
// empty name.
TEST(HttpStatusName, StandardNamesElseTheNumber) {
    EXPECT_EQ(HttpStatusName(500), "InternalServerError");
    EXPECT_EQ(HttpStatusName(404), "NotFound");
    EXPECT_EQ(HttpStatusName(0), "0");
    EXPECT_EQ(HttpStatusName(599), "599");
}

// A call that need not wait builds its body before InvokeAsync returns, while a waiting call
// builds its body when its turn comes. That is why jwt-b, added between the two calls, lands in
// the second body.
TEST_F(OnDemandCallsTest, TwoChestOpeningsRunInTurnEachWithItsOwnChests) {
    const auto aggregator = w.locator->GetService<IChestsRequestsAggregator>();
    // The first answer is held long enough that a loaded machine still sees the second waiting.
    fake.Http().Script("POST", "/api/v2/events/open_chests", Answer::Reply(200, R"({"events":[]})").After(2s));
    aggregator->AddChestRequest({"jwt-a", 1});
    auto first = w.openChests->InvokeAsync();
    aggregator->AddChestRequest({"jwt-b", 2}); // the first body is already built
    auto second = w.openChests->InvokeAsync();
    // Frames until the first request has reached the server (bounded), then a few more.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (fake.Http().Count("/api/v2/events/open_chests") == 0 && std::chrono::steady_clock::now() < end) Frames(1);
    // If the second call did not wait, its request could show up during these frames. The first
    // answer is held for 2 seconds, so the first call is still running here.
    Frames(3);
    EXPECT_EQ(fake.Http().Count("/api/v2/events/open_chests"), 1u) << "the second waits for the first";
    Run(first);
    Run(second);
    const auto requests = fake.Http().Requests("/api/v2/events/open_chests");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Json::parse(requests[0].body)["chests"], Json::parse(R"([{"chest_jwt":"jwt-a","earned_at":1}])"));
    // Only jwt-b may be in this body. A list that was not emptied by the first call would send
    // jwt-a twice.
    EXPECT_EQ(Json::parse(requests[1].body)["chests"], Json::parse(R"([{"chest_jwt":"jwt-b","earned_at":2}])"));
}

// The answer is the body of a 200 reply. A case whose answer is empty gets a 500 instead.
struct PiggyCase {
    const char* name;
    const char* answer;
};

TEST_F(OnDemandCallsTest, AnIncompletePiggyBankEmptiesTheContainer) {
    for (const auto& c : {PiggyCase{"no icon", R"({"piggy_bank":{"id":1,"piggy":{"internal_name":"pig"}}})"},
                          PiggyCase{"no piggy bank", R"({"piggy_bank":null})"}, PiggyCase{"failure", ""}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the entries counted below come from this case and not
        // from the one before.
        w.piggyContainer->creatives.clear();
        fake.Http().Script("POST", "/api/v1/piggy_banks/current",
                           std::string(c.answer).empty() ? Answer::Reply(500, "{}") : Answer::Reply(200, c.answer));
        Run(w.piggyBank->InvokeAsync());
        // An unusable piggy bank is reported as two empty entries, not as an empty list. A
        // complete one leaves the container untouched, as the next test checks.
        ASSERT_EQ(w.piggyContainer->creatives.size(), 2u);
        EXPECT_FALSE(w.piggyContainer->creatives[0]);
        EXPECT_FALSE(w.piggyContainer->creatives[1]);
        EXPECT_TRUE(w.piggyProcessor->models.empty()) << "nothing compiled or handed on";
    }
}

// The outer id and config_ref win over the inner ones: the icon arrives with id 1 and ref x, yet
// both models end up with 4000000000 and pig-1. That id is above 2147483647, so it would not
// survive a signed 32-bit field.
TEST_F(OnDemandCallsTest, APiggyBankIsCompiledAndItsIconGoesBeforeItsPopup) {
    fake.LoadWorld(Json::parse(R"({"piggy_bank":{"id":4000000000,"config_ref":"pig-1",
        "opt_in":{"required":true,"opted_in":true},
        "icon":{"id":1,"config_ref":"x","internal_name":"pig_icon"},
        "piggy":{"id":2,"internal_name":"pig_popup","layout":[
          {"type":"piggy_bank_container","internal_name":"jar","value":{"accumulated_amount":7,"max_amount":90}},
          {"type":"text","internal_name":"title","value":{"text":"Pig"}},
          {"type":"piggy_bank_container","internal_name":"jar2","value":{"accumulated_amount":8,"max_amount":80}}]}}})"));
    Run(w.piggyBank->InvokeAsync());
    EXPECT_TRUE(w.piggyContainer->creatives.empty());
    ASSERT_EQ(w.piggyProcessor->models.size(), 2u);
    const auto& icon = *w.piggyProcessor->models[0];
    const auto& popup = *w.piggyProcessor->models[1];
    EXPECT_EQ(icon.InternalName, "pig_icon");
    for (const CreativeModel* model : {&icon, &popup}) {
        EXPECT_EQ(model->Id, 4000000000);
        EXPECT_EQ(model->ConfigRef, "pig-1");
    }
    ASSERT_TRUE(popup.Layout);
    ASSERT_EQ(popup.Layout->size(), 3u);
    // Containers at positions 0 and 2 with different amounts catch a conversion that stops after
    // the first one or gives both the same value.
    const struct {
        std::size_t at;
        const char* name;
        std::uint32_t accumulated;
    } expected[] = {{0, "jar", 7}, {2, "jar2", 8}};
    for (const auto& e : expected) {
        // The cast succeeds only if the element was turned into the type that also carries the
        // opt-in state, though its Type string is unchanged. OptedIn comes from the outer opt_in
        // block, since the layout values hold only amounts.
        const auto element = std::dynamic_pointer_cast<ElementLayout<OptInPiggyBankContainerLayoutValue>>(popup.Layout->at(e.at));
        ASSERT_TRUE(element) << e.name;
        EXPECT_EQ(element->Type, "piggy_bank_container");
        EXPECT_EQ(element->InternalName, e.name);
        EXPECT_EQ(element->Value.PiggyBankContainer.AccumulatedAmount, e.accumulated);
        EXPECT_TRUE(element->Value.PiggyBankOptIn.OptedIn);
    }
    EXPECT_EQ(popup.Layout->at(1)->Type, "text") << "other elements stay in place";
}

TEST_F(OnDemandCallsTest, TheCatalogueCallWaitsForCampaignsAndAFailureKeepsTheOldCatalogue) {
    // The campaigns call holds its token while its answer is on the way.
    fake.Http().Script("POST", "/api/v1/campaigns", Answer::Reply(200, R"({"creatives":[]})").After(300ms));
    // The campaigns call must start first, because it has to hold its token by the time the
    // catalogue call looks at it.
    w.campaigns->Invoke();
    auto load = w.catalog->InvokeAsync();
    Frames(5);
    EXPECT_FALSE(load.IsCompleted()) << "blocked by the running campaigns call";
    EXPECT_EQ(fake.Http().Count("/api/v1/catalog"), 0u);
    Run(load);
    EXPECT_EQ(fake.Http().Requests().back().path, "/api/v1/catalog") << "after the campaigns call";
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Load shop"));
    EXPECT_TRUE(w.user->LastShopRequestWasSuccessful);
    const auto shop = w.user->Shop();
    ASSERT_TRUE(shop);

    // A pending attribute makes the acknowledgement visible: the failed call below leaves this one
    // entry, and the successful repeat clears it.
    w.user->SetAttribute("level", 3);
    fake.Http().Script("POST", "/api/v1/catalog", Answer::Reply(500, "{}"));
    Run(w.catalog->InvokeAsync());
    EXPECT_FALSE(w.user->LastShopRequestWasSuccessful);
    // This compares pointers, so even an equal copy of the old catalogue would fail.
    EXPECT_EQ(w.user->Shop(), shop) << "a failure keeps the old catalogue";
    EXPECT_EQ(w.user->Attributes().size(), 1u) << "and acknowledges nothing";

    Run(w.catalog->InvokeAsync());
    EXPECT_TRUE(w.user->LastShopRequestWasSuccessful);
    EXPECT_TRUE(w.user->Attributes().empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
