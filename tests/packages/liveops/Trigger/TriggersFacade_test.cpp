/*
 * Checks that triggers given to the facade land in the user's queue file and invoke the campaigns
 * request, and that one successful campaigns call completes the requests it carried. The campaigns
 * handler is a mere counter, so nothing leaves the queue by itself: a test plays the call through
 * DeliverQueue, which reads the same user the facade writes to. Another user built on the same
 * settings and folder stands for a restart. The last test needs neither user nor server and
 * checks, through a recording facade, how the proxy turns a shop item payment into one batch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Trigger/Triggers.h"
#include "packages/liveops/Trigger/TriggersFacade.h"
#include "packages/liveops/Trigger/TriggersFacadeProxy.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/WithFakeService.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// Counts its invocations; the test plays the campaigns call itself.
struct InvokeCounter final : IRequestHandler {
    std::shared_ptr<LiveOpsSdk::RequestToken> RequestToken() const override { return token; }
    void AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken>) override {}
    void Invoke() override { ++invocations; }
    Engine::Task<> InvokeAsync() override {
        ++invocations;
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<LiveOpsSdk::RequestToken> token = std::make_shared<LiveOpsSdk::RequestToken>(true);
    int invocations = 0;
};

struct TriggersFacadeTest : WithFakeService, LiveOpsTest {
    // Called again in a test, this gives a second user on the same settings and folder, so it sees
    // what the first one stored and nothing of its memory.
    std::shared_ptr<LiveOpsUser> MakeUser() { return std::make_shared<LiveOpsUser>(logger, *settings, folder.path); }
    // Reads the file afresh on each call, so a check on it covers what is on disk, not the queue
    // in memory.
    Json QueueFile() const { return Json::parse(Engine::AtomicFile::Read(user->TriggerQueueFilePath()).content); }

    // One campaigns call carrying the whole queue; on success its triggers leave the queue
    // and their requests complete.
    ResponseMessage<LiveOpsCampaignsResponse, ErrorResponse> DeliverQueue() {
        Json body = Fakes::FakeLiveOpsServer::RequestBody();
        body["triggers"] = Json::array();
        for (const auto& trigger : user->TriggerQueue()) body["triggers"].push_back(trigger);
        // Taken before the call, so that just the triggers in the body are popped, even if the
        // queue were to grow while the call runs.
        const std::size_t sent = user->TriggerQueue().size();
        auto answer = Run(http->SendAsync<Json, LiveOpsCampaignsResponse, ErrorResponse>("/api/v1/campaigns", HttpMethod::Post, body));
        // After a failed call both queues and the file stay as they were, and the triggers can go
        // with a later call.
        if (answer.IsSuccessful()) {
            for (std::size_t i = 0; i < sent; ++i) {
                // The two queues run in step: the request at the front belongs to the trigger at
                // the front. Popping one without the other would complete the wrong request next
                // time. Complete comes first because the front element is gone after the pop.
                user->TriggerRequestQueue().front().Complete(true);
                user->TriggerRequestQueue().pop_front();
                user->TriggerQueue().pop_front();
            }
            // Without this the file would still hold the delivered triggers and a restart would
            // queue them again.
            user->SaveTriggerQueue();
        }
        return answer;
    }

    // Made without a URL; a test that delivers has to start the fake and pass its address to
    // SetUrl first.
    std::shared_ptr<EngineHttpClient> http = std::make_shared<EngineHttpClient>(std::nullopt, logger);
    std::shared_ptr<InvokeCounter> campaigns = std::make_shared<InvokeCounter>();
    std::shared_ptr<LiveOpsUser> user = MakeUser();
    // Members are initialised in the order they are declared, so the facade has to stay below
    // campaigns, user and the logger of the base.
    TriggersFacade facade{campaigns, user, logger};
};

TEST_F(TriggersFacadeTest, ANullMapQueuesAnEmptyObjectWrittenBeforeAnyCall) {
    const TriggerRequest request = facade.SendTrigger("level_won", std::nullopt);
    // A missing argument map is stored as an empty object, not as null, and it is on disk although
    // the counter has made no call.
    EXPECT_EQ(QueueFile(), Json::parse(R"([{"key":"level_won","arguments":{}}])"));
    EXPECT_EQ(campaigns->invocations, 1);
    EXPECT_TRUE(logger->Has(R"([SVDLiveOps] Trigger "level_won" -> {})"));
    // The trigger is queued and the request invoked, but the task waits for a delivery, which this
    // test does not play.
    EXPECT_FALSE(request.Task().IsCompleted());

    facade.SendTrigger(CreativeActionTrigger(5, "buy"));
    EXPECT_TRUE(logger->Has(R"([SVDLiveOps] Trigger "creative_action" -> {"id":5,"layout_internal_name":"buy"})"));
    EXPECT_EQ(QueueFile()[1]["arguments"]["id"], 5);
    facade.SendTriggers();
    // Two sends of one trigger and one SendTriggers without a list make three. The last one asks
    // for a call but adds nothing, so the queue still holds two.
    EXPECT_EQ(campaigns->invocations, 3);
    EXPECT_EQ(user->TriggerQueue().size(), 2u);
}

TEST_F(TriggersFacadeTest, TriggersSentTogetherCompleteWithTheOneCallThatCarriesThem) {
    // The fake answers "piggy_opt_in" with one creative and one lasting creative. The id
    // 3000000000 is above 2147483647, so it would not survive a signed 32-bit field.
    fake.LoadWorld(Json::parse(R"({"events":[],"catalog":{},"triggers":{"piggy_opt_in":{
        "creatives":[{"id":1,"internal_name":"thanks","type":"generic"}],
        "lasting_creatives":[{"id":3000000000,"creative":{"internal_name":"c"},"icon":{"internal_name":"i"}}]}}})"));
    fake.Start();
    http->SetUrl(fake.BaseUrl());
    const auto requests = facade.SendTriggers({std::make_shared<PiggyOptInTrigger>(4), std::make_shared<PiggyBreakSuccessTrigger>(4)});
    // A list is queued whole before the one invocation; sent singly, the two triggers would have
    // invoked the request twice.
    EXPECT_EQ(campaigns->invocations, 1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(user->TriggerQueue()[0].Key, "piggy_opt_in");
    EXPECT_EQ(user->TriggerQueue()[1].Key, "piggy_break_success");

    const auto answer = DeliverQueue();
    ASSERT_TRUE(answer.IsSuccessful());
    ASSERT_TRUE(answer.Data->CreativeModels && answer.Data->LastingCreativeModels);
    EXPECT_EQ(answer.Data->CreativeModels->at(0).InternalName, "thanks");
    EXPECT_EQ(answer.Data->LastingCreativeModels->at(0).Id, 3000000000);
    for (const auto& request : requests) {
        ASSERT_TRUE(request.Task().IsCompleted());
        EXPECT_TRUE(request.Task().Result());
    }
    const auto delivered = fake.Triggers("install-1");
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0]["key"], "piggy_opt_in");
    EXPECT_EQ(delivered[1]["arguments"]["id"], 4);
    EXPECT_EQ(QueueFile(), Json::array());
}

TEST_F(TriggersFacadeTest, QueuedTriggersSurviveARestartInOrder) {
    facade.SendTrigger("first", std::map<std::string, Json>{{"n", 1}});
    facade.SendTrigger("second", std::nullopt);
    facade.SendTrigger(GachaChestReceivedTrigger("box", 2));
    // The first user is still alive here and was not told to save, so the file must have been
    // written as the triggers were queued.
    const auto restarted = MakeUser();
    ASSERT_EQ(restarted->TriggerQueue().size(), 3u);
    // The restored user needs a request for each trigger, since a delivery pops both queues
    // together.
    ASSERT_EQ(restarted->TriggerRequestQueue().size(), 3u);
    EXPECT_EQ(restarted->TriggerQueue()[0].Key, "first");
    EXPECT_EQ(restarted->TriggerQueue()[0].Arguments, Json::parse(R"({"n":1})"));
    EXPECT_EQ(restarted->TriggerQueue()[1].Key, "second");
    EXPECT_EQ(restarted->TriggerQueue()[2].Key, "gacha_chest_received");
    EXPECT_EQ(restarted->TriggerQueue()[2].Arguments, Json::parse(R"({"chest_uid":"box","quantity":2})"));
}

// Records what reaches the wrapped facade.
struct RecordingFacade final : ITriggersFacade {
    TriggerRequest SendTrigger(const std::string& name, const TriggerArguments&) override {
        sent.push_back({"one " + name});
        return {};
    }
    TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override {
        sent.push_back({"trigger " + trigger.Name()});
        return {};
    }
    std::vector<TriggerRequest> SendTriggers(const TriggerList& triggers) override {
        std::vector<std::string> batch;
        // Arguments is dereferenced unchecked, so a trigger without arguments must not come in a
        // batch here.
        for (const auto& trigger : triggers)
            batch.push_back(trigger->Name() + " " + Engine::DumpJson(Json(*trigger->Arguments())));
        sent.push_back(batch);
        // One default request for each trigger keeps the result as long as the list.
        return std::vector<TriggerRequest>(triggers.size());
    }
    std::vector<std::vector<std::string>> sent;
};

// The payment comes first, then one trigger for each "gacha_box" entry in the order of the
// content. In "two boxes" the coins between g1 and g2 add nothing, so three triggers go out in one
// call.
TEST(TriggersFacadeProxy, APaymentGoesWithItsGachaBoxesInOneSending) {
    struct Case {
        const char* name;
        const char* item;
        std::vector<std::string> batch;
    };
    const std::vector<Case> cases{
        {"no box", R"({"price":{"value":3},"product":{"content":[{"uuid":"c","item_type":"coins","quantity":100}]}})",
         {R"(payment_success {"price":3.0,"section":"shop"})"}},
        {"two boxes", R"({"price":{"value":3},"product":{"content":[{"uuid":"g1","item_type":"gacha_box","quantity":1},
            {"uuid":"c","item_type":"coins","quantity":100},{"uuid":"g2","item_type":"gacha_box","quantity":5000000000}]}})",
         {R"(payment_success {"price":3.0,"section":"shop"})", R"(gacha_chest_received {"chest_uid":"g1","quantity":1})",
          R"(gacha_chest_received {"chest_uid":"g2","quantity":5000000000})"}},
        {"a sale price", R"({"price":{"value":3},"sale":{"price":{"value":1.5}}})", {R"(payment_success {"price":1.5,"section":"shop"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recording = std::make_shared<RecordingFacade>();
        TriggersFacadeProxy proxy(recording);
        Engine::StrictJsonReading strict;
        proxy.SendTrigger(ShopItemPaymentSuccessTrigger("shop", Json::parse(c.item).get<ShopItem>(), std::nullopt, std::nullopt));
        // A single entry means the payment was not also sent on its own.
        ASSERT_EQ(recording->sent.size(), 1u);
        EXPECT_EQ(recording->sent[0], c.batch);
    }
    // A plain PaymentSuccessTrigger has the same name, "payment_success", but goes on unchanged as
    // a single trigger: the batch depends on the trigger's type, not on its name.
    auto recording = std::make_shared<RecordingFacade>();
    TriggersFacadeProxy proxy(recording);
    proxy.SendTrigger(PaymentSuccessTrigger(1.0f, "shop"));
    proxy.SendTrigger("named", std::nullopt);
    EXPECT_EQ(recording->sent, (std::vector<std::vector<std::string>>{{"trigger payment_success"}, {"one named"}}));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
