/*
 * Runs the campaigns request loop against a fake HTTP service. Triggers are queued through the
 * user or the trigger sender, the loop posts what is queued, and a good answer releases the
 * triggers it was sent with before it is distributed; whatever was queued meanwhile goes out with
 * another call. Recording processors, the queue file and the requests kept by the fake show the
 * outcome. Lasting creatives are also stored in a file, and several tests load them again from the
 * loader. Init has to be complete before a test starts, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/Json/JSON.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/LiveOpsWiring.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;
using Fakes::Answer;

// Reads the trigger queue file each time an answer is distributed.
struct QueueFileSnapshots final : IResponseDistributor<LiveOpsCampaignsResponse> {
    explicit QueueFileSnapshots(std::filesystem::path file) : file(std::move(file)) {}
    void Distribute(const LiveOpsCampaignsResponse&) override {
        // Reading the file instead of the queue in memory shows what a restart would find if the
        // process ended at this very moment. A file that cannot be loaded counts as a null Json.
        snapshots.push_back(JSON::DeserializeFromFile<Json>(file, Json()));
    }
    std::filesystem::path file;
    std::vector<Json> snapshots;
};

// The campaigns call against the fake, init done, with the real composite distributor and
// recording processors.
struct CampaignsTest : StartedLiveOpsFake, LiveOpsTest {
    CampaignsTest() {
        w.init->Invoke();
        // Invoke does not wait for the answer; init is over once its token's task completes, and
        // the campaigns calls of the tests come after that.
        Run(w.init->RequestToken()->Task());
    }
    std::vector<Fakes::RecordedRequest> Calls() { return fake.Http().Requests("/api/v1/campaigns"); }
    static std::vector<std::string> Keys(const Fakes::RecordedRequest& call) {
        std::vector<std::string> keys;
        const Json body = Json::parse(call.body);
        // Keeps the order of the body, so comparing the result checks the order of sending as well
        // as the keys.
        for (const auto& trigger : body.at("triggers")) keys.push_back(trigger.at("key").get<std::string>());
        return keys;
    }
    void RunUntil(const std::function<bool()>& done) {
        // The limit uses the real clock, not the engine's, so a condition that never comes true
        // fails after ten seconds instead of hanging the run.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(done());
    }
    // One trigger whose rule answers `answer`.
    void Rule(const std::string& trigger, const Json& answer) {
        Json world = Json::object();
        // The rule covers this trigger alone, so a "creative_received" that follows has no rule in
        // this world.
        world["triggers"][trigger] = answer;
        fake.LoadWorld(world);
    }
    std::vector<Json> Delivered() { return fake.Triggers("install-1"); }

    // Members are built after the base classes, so the logger, the folder and the fake's address
    // exist by now, and the constructor body can already use the wiring.
    LiveOpsWiring w{logger, folder.path, fake.BaseUrl()};
};

TEST_F(CampaignsTest, AnEmptyQueueMakesOneCallWithNoTriggersAndReleasesNothing) {
    Run(w.campaigns->InvokeAsync());
    ASSERT_EQ(Calls().size(), 1u);
    // The field is present as an empty array, not left out.
    EXPECT_EQ(Json::parse(Calls()[0].body).at("triggers"), Json::array());
    EXPECT_TRUE(w.user->TriggerQueue().empty());
}

TEST_F(CampaignsTest, TriggersQueuedDuringACallGoWithTheNextOneAndTheFileIsWrittenBeforeDistribution) {
    auto snapshots = std::make_shared<QueueFileSnapshots>(w.user->TriggerQueueFilePath());
    // Takes the snapshots in place of the composite distributor, so each answer handed on leaves a
    // picture of the queue file.
    auto handler = std::make_shared<TriggerRequestHandler>(true, RequestOrder::Interruption, w.user, logger, w.client, snapshots, w.locator);
    std::vector<TriggerRequest> requests;
    for (const char* key : {"a", "b", "c"}) requests.push_back(w.user->AddTrigger(key, Json::object()));
    // The 200 ms delay opens the window in which another trigger can be queued while the first
    // call is still unanswered.
    fake.Http().Script("POST", "/api/v1/campaigns", Answer::Reply(200, R"({"creatives":[]})").After(200ms));

    auto run = handler->InvokeAsync();
    // Waits until the fake has the first request. Its body is fixed from then on, so "d" cannot
    // slip into it and needs a second call.
    RunUntil([&] { return fake.Http().Count("/api/v1/campaigns") == 1; });
    requests.push_back(w.user->AddTrigger("d", Json::object()));
    Run(run);

    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(Keys(calls[0]), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Keys(calls[1]), (std::vector<std::string>{"d"}));
    ASSERT_EQ(snapshots->snapshots.size(), 2u);
    ASSERT_EQ(snapshots->snapshots[0].size(), 1u) << "three released and written before the answer is handed on";
    EXPECT_EQ(snapshots->snapshots[0][0].at("key"), "d");
    // The second answer released "d", so by its distribution the file holds an empty array.
    EXPECT_EQ(snapshots->snapshots[1], Json::array());
    for (const auto& request : requests) {
        ASSERT_TRUE(request.Task().IsCompleted());
        // The request handed out by AddTrigger completes with true once its trigger was sent and
        // answered, whichever of the two calls carried it.
        EXPECT_TRUE(request.Task().Result());
    }
    EXPECT_TRUE(w.user->TriggerQueue().empty());
    EXPECT_TRUE(w.user->TriggerRequestQueue().empty());
}

TEST_F(CampaignsTest, ReceivedCreativesAreProcessedAndAcknowledgedByTheSameLoop) {
    Rule("level_won", Json::parse(R"({"creatives":[{"id":11,"internal_name":"first"},{"id":12,"internal_name":"second"}]})"));
    w.triggers->SendTrigger("level_won", std::nullopt);
    // The token is released only after the loop has also sent its follow-up, so both calls are on
    // record when this returns.
    Run(w.campaigns->RequestToken()->Task());

    ASSERT_EQ(w.campaignProcessor->models.size(), 2u);
    EXPECT_EQ(w.campaignProcessor->models[0]->InternalName, "first");
    EXPECT_EQ(w.campaignProcessor->models[1]->InternalName, "second");
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Creative models received(2)"));
    ASSERT_EQ(Calls().size(), 2u) << "the acknowledgement goes with the loop's next call";
    const auto delivered = Delivered();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].at("key"), "level_won");
    EXPECT_EQ(delivered[1].at("key"), "creative_received");
    // One acknowledgement covers both creatives, with their ids in the order received.
    EXPECT_EQ(delivered[1].at("arguments").at("ids"), Json::parse("[11,12]"));
    EXPECT_TRUE(w.user->TriggerQueue().empty());
}

TEST_F(CampaignsTest, AFailedCallKeepsEveryTriggerAndRetriesAfterOneSecond) {
    w.user->AddTrigger("a", Json::object());
    auto request = w.user->AddTrigger("b", Json::object());
    // Only the first call is scripted to fail; the retry gets the fake's normal answer.
    fake.Http().Script("POST", "/api/v1/campaigns", Answer::Reply(500, "{}"));

    auto run = w.campaigns->InvokeAsync();
    RunUntil([&] { return fake.Http().Count("/api/v1/campaigns") == 1; });
    Frames(20); // the failure arrives; about a third of the wait passes
    EXPECT_EQ(w.user->TriggerQueue().size(), 2u);
    EXPECT_FALSE(request.Task().IsCompleted());
    // The 20 frames used up roughly 330 ms, so 500 ms more brings the wait to about 830 ms, still
    // short of 1000 ms.
    driver.StepFor(500ms);
    EXPECT_EQ(fake.Http().Count("/api/v1/campaigns"), 1u) << "no retry before 1000 ms";

    Run(run);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The failed call released nothing, so the retry carries both triggers in their old order.
    EXPECT_EQ(Keys(calls[1]), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(request.Task().Result());
    EXPECT_TRUE(w.user->TriggerQueue().empty());
}

// A lasting creative whose popup holds a chain of offers; the server says position 5.
Json LastingWithChain(int id, const char* name) {
    // The icon, popup and shop parts have ids, variants and config refs unlike those of the outer
    // entry, or lack them. A test can thus tell whose identity a loaded part ended up with. Only
    // the popup part has a layout, so the chain is found there.
    Json lasting = Json::parse(R"({"variant_id":3,"config_ref":"abc","valid_to":4102444800,
        "creative":{"id":1,"variant_id":9,"config_ref":"zzz","internal_name":"","layout":[
            {"type":"offer_container_group","internal_name":"chain","value":{"current_position":5,"products":[]}}]},
        "icon":{"id":2,"variant_id":9,"internal_name":""},
        "shop_creative":{"id":3,"config_ref":"other","internal_name":""}})");
    lasting["id"] = id;
    lasting["creative"]["internal_name"] = std::string(name) + "_offer";
    lasting["icon"]["internal_name"] = std::string(name) + "_icon";
    lasting["shop_creative"]["internal_name"] = std::string(name) + "_shop";
    return lasting;
}

Json LastingAnswer(std::vector<Json> lasting) {
    Json answer = Json::object();
    answer["lasting_creatives"] = Json::array();
    for (auto& entry : lasting) answer["lasting_creatives"].push_back(std::move(entry));
    return answer;
}

TEST_F(CampaignsTest, TheLastingFileKeepsTheServersPositionsWhileTheModelsCarryTheClients) {
    // The position is kept under 7, the id of the lasting creative, not under 1, the id of the
    // popup part inside it. It starts at 0 and the two increments bring it to 2, which differs
    // from the 5 in the answer.
    w.positions->GetOrCreatePosition(7, std::nullopt);
    w.positions->IncrementPosition(7);
    w.positions->IncrementPosition(7); // the client's position for 7 is 2
    Rule("shop_opened", LastingAnswer({LastingWithChain(7, "big")}));
    w.triggers->SendTrigger("shop_opened", std::nullopt);
    Run(w.campaigns->RequestToken()->Task());

    const Json stored = JSON::DeserializeFromFile<Json>(folder.path / "LiveOps" / "LastingCreatives.json", Json());
    // The file holds the answer's own 5, while the model checked next, built from the same answer,
    // has 2. The client's position is therefore not to be looked for in this file.
    EXPECT_EQ(stored.at("lasting_creatives").at(0).at("creative").at("layout").at(0).at("value").at("current_position"), 5);

    const auto& cached = w.lasting->Distributor()->CachedResponse();
    ASSERT_TRUE(cached && cached->LastingCreativeModels);
    const auto chain = std::dynamic_pointer_cast<ElementLayout<SequentialOffersLayoutValue>>(
        cached->LastingCreativeModels->at(0).CreativeModel.Layout->at(0));
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Value.CurrentOfferPosition, 2u);
    EXPECT_TRUE(logger->Has("[SVDLiveOps][SequentialOffers] Set sequential offers current position for Creative 7 to 2."));

    w.lasting->LoadLastingCreatives().Forget(); // its parts are recorded, never made ready
    ASSERT_EQ(w.lastingProcessor->models.size(), 3u);
    // Parts arrive as icon, popup and shop, so index 1 is the popup, the one with the chain.
    const auto notified = std::dynamic_pointer_cast<ElementLayout<SequentialOffersLayoutValue>>(w.lastingProcessor->models[1]->Layout->at(0));
    ASSERT_TRUE(notified);
    EXPECT_EQ(notified->Value.CurrentOfferPosition, 2u);
}

// The client acknowledges the creatives with "creative_received"; the service's answer to
// that follow-up carries no lasting creatives, and the stored ones still load after a restart.
TEST_F(CampaignsTest, TheFollowUpAnswerLeavesTheStoredLastingCreativesForTheNextRun) {
    Json first = LastingAnswer({LastingWithChain(7, "big")});
    first["creatives"] = Json::parse(R"([{"id":11,"internal_name":"first"}])");
    // The first answer brings a creative, which causes the follow-up call, and a lasting creative,
    // which is stored. The null in the second answer must leave the file alone: written out, it
    // would wipe the entry just stored.
    fake.Http().Script("POST", "/api/v1/campaigns",
                       {Answer::Reply(200, first.dump()), Answer::Reply(200, R"({"creatives":[],"lasting_creatives":null})")});
    w.triggers->SendTrigger("level_won", std::nullopt);
    Run(w.campaigns->RequestToken()->Task());
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Keys(Calls()[1]), (std::vector<std::string>{"creative_received"}));

    // Stands for the next run: a new loader on the same folder shares no memory with the wiring,
    // so the parts it delivers can come only from the file.
    LastingCreativeLoader restarted(logger, folder.path);
    auto processor = std::make_shared<RecordingModelProcessor>();
    // Connected before the load, so that the processor receives the parts as they are announced.
    const auto mediator = CreativeModelReceivedProcessorMediator::Create(processor, restarted.CreativeReceiver());
    restarted.LoadLastingCreatives().Forget(); // its parts are recorded, never made ready
    std::vector<std::string> parts;
    for (const auto& model : processor->models) parts.push_back(model->InternalName);
    EXPECT_EQ(parts, (std::vector<std::string>{"big_icon", "big_offer", "big_shop"}));
}

TEST_F(CampaignsTest, ALastingCreativesOwnIdentityOverwritesThatOfItsParts) {
    Rule("shop_opened", LastingAnswer({LastingWithChain(7, "big")}));
    w.triggers->SendTrigger("shop_opened", std::nullopt);
    Run(w.campaigns->RequestToken()->Task());
    w.lasting->LoadLastingCreatives().Forget();

    const auto& models = w.lastingProcessor->models;
    ASSERT_EQ(models.size(), 3u);
    const char* order[] = {"big_icon", "big_offer", "big_shop"};
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->InternalName, order[i]);
        // In the answer the icon, popup and shop had the ids 2, 1 and 3, the variant 9 or none,
        // and the refs "zzz", "other" or none. After loading, all three must carry the outer 7, 3
        // and "abc".
        EXPECT_EQ(models[i]->Id, 7) << order[i];
        EXPECT_EQ(models[i]->VariantId, 3u) << order[i];
        EXPECT_EQ(models[i]->ConfigRef, "abc") << order[i];
    }
}

TEST_F(CampaignsTest, ALastingCreativeWithoutIconIsDroppedAndTheOthersLoad) {
    Json broken = LastingWithChain(8, "broken");
    broken.erase("icon");
    // The broken entry comes first, so the loader has to get past it to reach the good one.
    Rule("shop_opened", LastingAnswer({broken, LastingWithChain(9, "good")}));
    w.triggers->SendTrigger("shop_opened", std::nullopt);
    Run(w.campaigns->RequestToken()->Task());
    w.lasting->LoadLastingCreatives().Forget();

    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps][LastingCreative] Lasting creative 8 without creative or icon."}));
    // Three parts, all of creative 9: the popup and shop that creative 8 still had are not
    // announced either.
    ASSERT_EQ(w.lastingProcessor->models.size(), 3u);
    for (const auto& model : w.lastingProcessor->models) EXPECT_EQ(model->Id, 9);
    const auto* set = w.lasting->LastingCreativeContainer()->LastingCreatives();
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 1u);
    EXPECT_EQ(set->at(0)->Id(), 9);
}

TEST_F(CampaignsTest, ACreativeWithoutAChainGetsNoPosition) {
    Rule("level_won", Json::parse(R"({"creatives":[{"id":11,"internal_name":"plain","layout":[{"type":"text","internal_name":"t","value":{"text":"hi"}}]}]})"));
    w.triggers->SendTrigger("level_won", std::nullopt);
    Run(w.campaigns->RequestToken()->Task());
    EXPECT_FALSE(logger->Has("[SVDLiveOps][SequentialOffers]"));
    // No entry is created for such a creative, so the position store stays empty as well.
    EXPECT_TRUE(w.positions->Data().CurrentPositionDatas.empty());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
