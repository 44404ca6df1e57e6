/*
 * Follows lasting creatives from a campaigns answer to the list a caller gets. Receive hands an
 * answer to the loader, LoadLastingCreatives on the queue asks for a set, and the mediator passes
 * the parts of that set to HeldPartsProcessor. The processor and the loader share one container,
 * so a test decides when a part arrives, fails or stays away. Wire must run before a set with
 * parts is loaded, because the parts cannot be distributed without the mediator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoader.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoaderQueue.h"
#include "packages/liveops/Mediators/CreativeModelReceivedMediator.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// Holds each notified part until the test makes it ready (a creative into the lasting
// container) or lets it fail (nothing arrives).
struct HeldPartsProcessor final : ICreativeProcessor {
    explicit HeldPartsProcessor(std::shared_ptr<LastingCreativeContainer> container) : container(std::move(container)) {}
    // The task ends as soon as the part is held. That a part is ready is told through the
    // container, not by the end of this task.
    Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) override {
        held.push_back(std::move(model));
        co_return;
    }
    // Makes every held part ready except those named in `failing`, which never arrive (or,
    // with `report`, are reported failed as a processor's failed turn does).
    void ReadyAll(const std::vector<std::string>& failing = {}, bool report = false) {
        // The list is moved out first, so a part handed in while the loop runs lands in the
        // emptied held list and cannot invalidate the iteration. It then waits for the next
        // ReadyAll.
        auto parts = std::move(held);
        held.clear();
        for (auto& part : parts) {
            if (std::find(failing.begin(), failing.end(), part->InternalName) == failing.end()) Ready(part);
            else if (report) container->ReportFailedCreative(*part);
        }
    }
    // These tests need the creative's arrival and its model, so it gets a null second argument and
    // empty services.
    void Ready(const std::shared_ptr<CreativeModel>& part) { container->EnqueueCreative(std::make_shared<Creative>(part, nullptr, Creative::Services{})); }
    std::vector<std::string> HeldNames() const {
        std::vector<std::string> names;
        for (const auto& part : held) names.push_back(part->InternalName);
        return names;
    }
    std::shared_ptr<LastingCreativeContainer> container;
    std::vector<std::shared_ptr<CreativeModel>> held;
};

// Builds one entry whose part names derive from the given name: "big" gives big_offer, big_icon
// and big_shop. With shop false the shop_creative key is absent, which leaves two parts to wait
// for.
Json Lasting(int id, const std::string& name, bool shop = true) {
    Json lasting = Json::object();
    lasting["id"] = id;
    lasting["creative"]["internal_name"] = name + "_offer";
    lasting["icon"]["internal_name"] = name + "_icon";
    if (shop) lasting["shop_creative"]["internal_name"] = name + "_shop";
    return lasting;
}

LiveOpsCampaignsResponse CampaignsAnswer(std::vector<Json> lasting) {
    Json answer = Json::object();
    // The array is set even when the list is empty, so the answer carries "lasting_creatives" as
    // [] and not as a missing key. The loader treats the two differently: [] replaces the stored
    // set, a missing key leaves it.
    answer["lasting_creatives"] = Json::array();
    for (auto& entry : lasting) answer["lasting_creatives"].push_back(std::move(entry));
    return answer.get<LiveOpsCampaignsResponse>();
}

// Keeps the order of the list, so the comparisons also check that order.
std::vector<std::int64_t> Ids(const LastingCreativeList& list) {
    std::vector<std::int64_t> ids;
    for (const auto& lasting : list) ids.push_back(lasting->Id());
    return ids;
}

// The loader over a temporary folder behind its queue; its parts go to a held processor.
struct LastingLoaderTest : LiveOpsTest {
    // Each test calls this itself, so that one can load without a mediator and see the failure.
    void Wire() { mediator = CreativeModelReceivedProcessorMediator::Create(processor, loader->CreativeReceiver()); }
    void Receive(std::vector<Json> lasting) { loader->CampaignsResponseDistributor()->Distribute(CampaignsAnswer(std::move(lasting))); }

    // Must stay the first of these members: the queue and the processor are initialised from it in
    // declaration order.
    std::shared_ptr<LastingCreativeLoader> loader = std::make_shared<LastingCreativeLoader>(logger, folder.path);
    std::shared_ptr<LastingCreativeLoaderQueue> queue = std::make_shared<LastingCreativeLoaderQueue>(loader, logger);
    std::shared_ptr<HeldPartsProcessor> processor = std::make_shared<HeldPartsProcessor>(loader->LastingCreativeContainer());
    std::shared_ptr<CreativeModelReceivedProcessorMediator> mediator;
};

TEST_F(LastingLoaderTest, WithNothingStoredOrReceivedTheAnswerIsAnEmptyListAtOnce) {
    Wire();
    // With no parts to wait for, the task is already complete when the call returns, without a
    // frame being stepped.
    auto load = queue->LoadLastingCreatives();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result().empty());
    EXPECT_TRUE(logger->Has("[SVDLiveOps][LastingCreative] New lastingCreatives collection loaded, Num LastingCreatives 0"));
}

TEST_F(LastingLoaderTest, TwoCallsInARowAreServedInOrderEachWithItsOwnSet) {
    Wire();
    int available = 0;
    const auto connection = queue->LastingCreativeModelsAvailable([&available] { ++available; });
    Receive({Lasting(1, "first")});
    auto firstLoad = queue->LoadLastingCreatives();
    // The second answer comes while the first call still waits for its parts. The first must keep
    // the set it began with and return id 1, not 2.
    Receive({Lasting(2, "second")});
    auto secondLoad = queue->LoadLastingCreatives();
    // The count is 2 although no part is ready yet: the signal tells that an answer came in, not
    // that a set is complete.
    EXPECT_EQ(available, 2);

    EXPECT_EQ(processor->HeldNames(), (std::vector<std::string>{"first_icon", "first_offer", "first_shop"}))
        << "the second call waits for the first";
    processor->ReadyAll();
    // Frames let the first call finish and the queue start the second, whose parts are then handed
    // to the processor.
    Frames(2);
    ASSERT_TRUE(firstLoad.IsCompleted());
    EXPECT_EQ(Ids(firstLoad.Result()), (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(secondLoad.IsCompleted());

    EXPECT_EQ(processor->HeldNames(), (std::vector<std::string>{"second_icon", "second_offer", "second_shop"}));
    processor->ReadyAll();
    EXPECT_EQ(Ids(Run(secondLoad)), (std::vector<std::int64_t>{2}));
}

TEST_F(LastingLoaderTest, ASetCompletesWhenEveryPartIsReadyAndAMissingShopCreativeShowsAsNone) {
    Wire();
    Receive({Lasting(1, "big"), Lasting(2, "small", false)});
    auto load = queue->LoadLastingCreatives();
    // Three parts for "big" and two for "small", which has no shop creative.
    ASSERT_EQ(processor->held.size(), 5u);
    // One part is set aside before the others are made ready, so four of the five arrive and the
    // call must go on waiting.
    const auto last = processor->held.back();
    processor->held.pop_back();
    processor->ReadyAll();
    Frames(2);
    EXPECT_FALSE(load.IsCompleted()) << "one icon or creative still missing";

    processor->Ready(last);
    // The ids follow the order of the answer, whichever part arrived last.
    EXPECT_EQ(Ids(Run(load)), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(logger->Has("Num LastingCreatives 2"));
    EXPECT_TRUE(logger->Has(
        R"([SVDLiveOps][LastingCreative] LastingCreative loaded, Creative "big_offer", Icon "big_icon", ShopCreative "big_shop")"));
    EXPECT_TRUE(logger->Has(
        R"([SVDLiveOps][LastingCreative] LastingCreative loaded, Creative "small_offer", Icon "small_icon", ShopCreative "NONE")"));
}

TEST_F(LastingLoaderTest, APartThatNeverArrivesLeavesTheCompleteOnesAnsweredAtTheTimeOutAndTheQueueGoesOn) {
    Wire();
    // Set before the calls are made, so that both work with the short limit.
    loader->SetAnswerTimeout(2s);
    Receive({Lasting(1, "big"), Lasting(2, "small")});
    auto load = queue->LoadLastingCreatives();
    auto next = queue->LoadLastingCreatives();
    processor->ReadyAll({"small_offer"}); // its file is missing
    // Just under the limit of 2 s. The 200 ms stepped below bring the total to 2100 ms and pass
    // it.
    driver.StepFor(1900ms);
    EXPECT_FALSE(load.IsCompleted());

    driver.StepFor(200ms);
    ASSERT_TRUE(load.IsCompleted());
    // Only "big" has all its parts; "small" lacks its offer and is left out whole, although its
    // icon and shop creative arrived.
    EXPECT_EQ(Ids(load.Result()), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(logger->Has("Num LastingCreatives 1"));
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("answered with 1 of 2"), std::string::npos) << logger->errors[0];

    // The waiting call works from the same answer, since nothing new was received, and its parts
    // are held anew. This time small_offer arrives too, so both ids come back.
    processor->ReadyAll();
    EXPECT_EQ(Ids(Run(next)), (std::vector<std::int64_t>{1, 2})) << "the next call makes a new set and is served";
}

// The drain holds the loader and the loader's pending request holds the drain: the queue's
// going must end both calls, or the loader, its timer and every waiting caller are never freed.
TEST_F(LastingLoaderTest, AQueueGoneWithCallsWaitingEndsThemCancelledAndFreesTheLoader) {
    Wire();
    Receive({Lasting(1, "big")});
    auto load = queue->LoadLastingCreatives();
    auto next = queue->LoadLastingCreatives();
    ASSERT_FALSE(load.IsCompleted());
    // A weak pointer does not keep the loader alive, so it shows whether anything else still owns
    // it once the test has let go.
    const std::weak_ptr<LastingCreativeLoader> held = loader;
    mediator.reset();
    processor.reset();
    loader.reset();
    // The queue goes last, after the test has dropped its other owners; what still holds the
    // loader now is the waiting work itself. Both tasks stay with the test, so their end can be
    // seen.
    queue.reset();
    Frames(2);
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_TRUE(held.expired()) << "the waiting drain kept the loader";
    // Cancelling is no error and must log none. The message is evaluated only when the check
    // fails, and then the list has a first entry.
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
}

TEST_F(LastingLoaderTest, APartReportedFailedAnswersAtOnceWithTheCompleteOnes) {
    Wire();
    Receive({Lasting(1, "big"), Lasting(2, "small")});
    auto load = queue->LoadLastingCreatives();
    // With report set, the container is told that small_offer failed. The loader then knows that
    // nothing more will come, and two frames are enough without stepping the clock to a limit.
    processor->ReadyAll({"small_offer"}, true);
    Frames(2);
    ASSERT_TRUE(load.IsCompleted()) << "no wait for the time-out";
    EXPECT_EQ(Ids(load.Result()), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(logger->Has("Num LastingCreatives 1"));
}

TEST_F(LastingLoaderTest, AnErrorFailsThatCallWithItsLineAndTheNextIsServed) {
    Receive({Lasting(1, "big", false)}); // no mediator yet: distributing the parts fails
    auto failed = queue->LoadLastingCreatives();
    // The failure ends the call at once, as a faulted task, instead of leaving the caller waiting
    // for parts that were never handed out.
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_EQ(logger->errors[0],
              "[SVDLiveOps][LastingCreative] Error processing task: The lasting-creative distributor has no mediator yet.");

    Wire();
    // No new answer is received before this call: the failed one did not use up the set, so id 1
    // can still be loaded.
    auto served = queue->LoadLastingCreatives();
    processor->ReadyAll();
    EXPECT_EQ(Ids(Run(served)), (std::vector<std::int64_t>{1}));
}

TEST_F(LastingLoaderTest, TheStoredAnswerServesARunThatHasReceivedNothing) {
    {
        // The fixture's loader was built before this one writes its answer to the shared folder.
        // It must therefore look for the file when a load is asked for, not when it is
        // constructed.
        LastingCreativeLoader earlier(logger, folder.path);
        earlier.CampaignsResponseDistributor()->Distribute(CampaignsAnswer({Lasting(4, "kept", false)}));
    }
    Wire();
    auto load = queue->LoadLastingCreatives();
    processor->ReadyAll();
    EXPECT_EQ(Ids(Run(load)), (std::vector<std::int64_t>{4}));
}

// Only an answer that carries the set replaces the stored one; the client's own
// "creative_received" follow-up, answered without it (absent or null), leaves the file, so the
// set comes back after a restart.
TEST_F(LastingLoaderTest, AnAnswerWithoutLastingCreativesLeavesTheStoredSet) {
    const auto file = folder.path / "LiveOps" / "LastingCreatives.json";
    Receive({Lasting(4, "kept", false)});
    // The whole text is kept, so that even a rewrite with other content but the same set would be
    // noticed.
    const std::string stored = Engine::AtomicFile::Read(file).content;
    for (const char* followUp : {R"({"creatives":[],"lasting_creatives":null})", R"({"creatives":[{"id":5}]})", "{}"}) {
        SCOPED_TRACE(followUp);
        // Distributed directly, because CampaignsAnswer would add the very key that these answers
        // must lack or hold as null.
        loader->CampaignsResponseDistributor()->Distribute(Json::parse(followUp).get<LiveOpsCampaignsResponse>());
        EXPECT_EQ(Engine::AtomicFile::Read(file).content, stored);
    }

    // The restart: a new loader reads the file.
    auto restarted = std::make_shared<LastingCreativeLoader>(logger, folder.path);
    // A second full chain is built by hand, since Wire connects the fixture's own loader and
    // processor. The new loader has received nothing, so id 4 can come only from the file.
    auto restartedQueue = std::make_shared<LastingCreativeLoaderQueue>(restarted, logger);
    auto restartedProcessor = std::make_shared<HeldPartsProcessor>(restarted->LastingCreativeContainer());
    const auto restartedMediator = CreativeModelReceivedProcessorMediator::Create(restartedProcessor, restarted->CreativeReceiver());
    auto load = restartedQueue->LoadLastingCreatives();
    restartedProcessor->ReadyAll();
    EXPECT_EQ(Ids(Run(load)), (std::vector<std::int64_t>{4}));

    // An answer with the set, an empty one too, replaces it.
    Receive({});
    // The file now holds an empty array in place of the set with id 4, so an empty set is stored
    // like any other.
    EXPECT_EQ(Json::parse(Engine::AtomicFile::Read(file).content).at("lasting_creatives"), Json::array());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
