/*
 * Drives a rewards manager against a fake HTTP server and checks what it announces, what it sends
 * to the consume endpoint and what it keeps in the settings. A test queues rewards or scripted
 * answers, creates the manager, then steps frames until a counter or flag shows that the awaited
 * request or announcement has happened. Announcements collect in one vector and back-off pauses in
 * another. The settings outlive a manager, so a test can destroy one and start a second on the
 * same stored state. Stored values have to be in place before Init. The last test needs no server
 * and checks value conversions alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/Delay.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace SolVendar::Rewards {
namespace {

using namespace std::chrono_literals;
using GameServer::Testing::GameServerTest;
using GameServer::Testing::TestGameServer;
using Fakes::Answer;

// These paths both script answers and count requests, so they must match what the manager sends;
// otherwise the counts stay at 0 and the waits fail.
constexpr const char* kUnconsumed = "/api/v4/rewards/unconsumed";
constexpr const char* kConsume = "/api/v4/rewards/consume";

// The transaction id is left out when empty, so such a grant has no "transaction_id" key at all.
// The metadata holds one number and one text that is no number, which gives the conversion checks
// both a good and a bad value.
Engine::Json Grant(std::int64_t id, std::int64_t status = 0, std::string transactionId = {}) {
    Engine::Json grant{{"user_reward_id", id},
                       {"status", status},
                       {"reward", {{"id", 3}, {"reward_type", "coins"}, {"quantity", 100}}},
                       {"source", "store"},
                       {"metadata", {{"percents", 20}, {"label", "x"}}}};
    if (!transactionId.empty()) grant["transaction_id"] = transactionId;
    return grant;
}
// Scripts the exact list of one fetch, whatever rewards the fake holds itself.
Answer Items(std::vector<Engine::Json> grants) {
    return Answer::Reply(200, Engine::DumpJson(Engine::Json{{"items", Engine::Json(grants)}}));
}

// Pauses of the consume loop on the clock, recorded.
Engine::Task<> RecordedPause(std::vector<float>* pauses, float seconds, Engine::CancellationTokenSource* cts) {
    // Recorded before the wait begins, so a test can see a pause while it is still running.
    pauses->push_back(seconds);
    // A cancelled pause returns normally, just as one that has run out, so the awaiting loop gets
    // no exception from here.
    try {
        co_await Engine::Delay(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000.0f)), cts->Token());
    } catch (const Engine::OperationCanceledError&) {
    }
}

// The rewards manager over a game-server client whose init call has succeeded (with a token
// the fake issued); a new init completion is raised by hand.
struct RewardsTest : GameServerTest {
    RewardsTest() {
        settings->SetString(GameServer::GameServer::TokenPrefsKey, fake.IssueToken());
        client.CompleteInitCall();
    }
    // The manager goes while the client, the connection and the vectors its callbacks write to
    // still exist.
    ~RewardsTest() override { manager.reset(); }

    // Builds the manager without calling Init, which leaves a test room to connect further
    // handlers before the first announcement.
    std::unique_ptr<RewardsManager> Make() {
        auto made = std::make_unique<RewardsManager>(client, *settings, [this](float seconds, float, Engine::CancellationTokenSource* cts) {
            return RecordedPause(&pauses, seconds, cts);
        });
        // Only one connection is kept: a later Make replaces the one to the earlier manager.
        received = made->RewardReceived.Connect([this](const UserReward& reward) { announced.push_back(reward); });
        return made;
    }
    // The assignment builds the new manager before it destroys an old one, so a test that plays a
    // restart resets the old manager first.
    void Start() {
        manager = Make();
        manager->Init();
    }
    void InitCallCompleted() { client.InitCallCompleted.Invoke(GameServer::InitCallResponse{}); }
    std::vector<std::int64_t> AnnouncedIds() const {
        std::vector<std::int64_t> ids;
        for (const UserReward& reward : announced) ids.push_back(reward.Id);
        return ids;
    }
    // Reads the sent requests, not the confirmations, so an attempt that was answered with an
    // error appears as a batch too.
    std::vector<std::vector<std::int64_t>> ConsumeBatches() {
        std::vector<std::vector<std::int64_t>> batches;
        for (const auto& request : fake.Http().Requests(kConsume))
            batches.push_back(Engine::Json::parse(request.body)["user_reward_ids"].get<std::vector<std::int64_t>>());
        return batches;
    }
    // Frames of 250 ms of virtual time until `done` (bounded in real time).
    bool UntilVirtual(const std::function<bool()>& done) {
        // The limit is in real time because virtual time runs far ahead of it: a 30 s pause takes
        // only 120 steps.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            // Gives the fake server a moment of real time to answer before the virtual clock jumps
            // on.
            web.Wait(1ms);
            driver.Step(1, 250ms);
        }
        // Asked once more, so a condition met by the very last step still counts when the time has
        // run out.
        return done();
    }
    // For answers that the fake delays, where a number of frames would say nothing about the time
    // passed.
    void FramesFor(std::chrono::milliseconds realTime) {
        const auto end = std::chrono::steady_clock::now() + realTime;
        while (std::chrono::steady_clock::now() < end) Frames(1);
    }

    // Members are destroyed in reverse order, so the client, which the manager is built on, has to
    // be declared before it.
    TestGameServer client{*settings, FakeClient()};
    std::vector<float> pauses;
    std::vector<UserReward> announced;
    Engine::Connection received;
    std::unique_ptr<RewardsManager> manager;
};

TEST_F(RewardsTest, EachFetchAnnouncesTheRewardsOfStatusZero) {
    fake.AddReward(Grant(1));
    fake.AddReward(Grant(2, 1));
    Start();
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kUnconsumed) == 1 && !announced.empty(); }));
    // Gives a wrong announcement of reward 2, whose status is 1, time to show before the exact
    // list is compared.
    Frames(5);
    ASSERT_EQ(AnnouncedIds(), (std::vector<std::int64_t>{1}));
    const UserReward& reward = announced[0];
    EXPECT_EQ(reward.Reward.RewardType, Reward::TypeCoins);
    EXPECT_EQ(reward.Reward.Quantity, 100);
    EXPECT_EQ(reward.Source, "store");
    EXPECT_EQ(reward.GetFromMetadata<std::int64_t>("percents"), 20);
    // A text that is no number and a missing key both give 0 instead of throwing.
    EXPECT_EQ(reward.GetFromMetadata<std::int64_t>("label"), 0);
    EXPECT_EQ(reward.GetFromMetadata<std::int64_t>("absent"), 0);

    // Listed again at every init call until consumed; an answer without "items" is empty.
    InitCallCompleted();
    ASSERT_TRUE(Until([&] { return announced.size() == 2; }));
    // The fake still holds reward 1, so without this scripted answer the third fetch would
    // announce it again and the list would be {1, 1, 1}.
    fake.Http().Script("POST", kUnconsumed, Answer::Reply(200, "{}"));
    InitCallCompleted();
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kUnconsumed) == 3; }));
    Frames(10);
    EXPECT_EQ(AnnouncedIds(), (std::vector<std::int64_t>{1, 1}));
}

TEST_F(RewardsTest, AnIdConsumedButNotYetConfirmedIsNotAnnouncedAgain) {
    fake.AddReward(Grant(7));
    // Two failures are queued so that a retry within the test would fail as well and leave 7
    // unconfirmed.
    fake.Http().Script("POST", kConsume, {Answer::Reply(500, "{}"), Answer::Reply(500, "{}")});
    Start();
    ASSERT_TRUE(Until([&] { return announced.size() == 1; }));
    manager->ConsumeRewards(announced[0]);
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kConsume) == 1; }));
    EXPECT_EQ(manager->UnreportedIds(), (std::vector<std::int64_t>{7}));
    EXPECT_EQ(settings->GetString(RewardsManager::UnreportedIdsPrefsKey), "[7]");

    InitCallCompleted();
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kUnconsumed) == 2; }));
    // The count rises when the request arrives, not when its answer is handled; the extra frames
    // let the manager work through the list that still contains 7.
    Frames(10);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(RewardsTest, AStoredTransactionIdFillsALaterCopyAndGoesOnceConfirmed) {
    // Only the first answer carries the transaction id. The second lists the same reward without
    // it, so "tx-7" in the second announcement can only come from what the manager stored under id
    // 7.
    fake.Http().Script("POST", kUnconsumed, {Items({Grant(7, 0, "tx-7")}), Items({Grant(7)})});
    Start();
    ASSERT_TRUE(Until([&] { return announced.size() == 1; }));
    EXPECT_EQ(settings->GetString(RewardsManager::RewardTransactionsPrefsKey), R"({"7":"tx-7"})");
    InitCallCompleted();
    ASSERT_TRUE(Until([&] { return announced.size() == 2; }));
    EXPECT_EQ(announced[1].TransactionId, "tx-7");

    manager->ConsumeRewards(announced[1]);
    // An inactive loop alone would not prove delivery, so the wait also asks that the fake has
    // accepted the id.
    ASSERT_TRUE(Until([&] { return !manager->ConsumeLoopActive() && fake.ConsumedIds().size() == 1; }));
    EXPECT_TRUE(manager->RewardTransactions().empty());
    EXPECT_EQ(settings->GetString(RewardsManager::RewardTransactionsPrefsKey), "{}");
    EXPECT_EQ(settings->GetString(RewardsManager::UnreportedIdsPrefsKey), "[]");
}

TEST_F(RewardsTest, FailedConsumesPauseLongerEachTimeAndASuccessStartsOver) {
    // Three different error codes are treated alike, and the pause grows by 10 s with each failure
    // in a row: 10, 20, 30. The fourth request has no script left and is accepted.
    fake.Http().Script("POST", kConsume, {Answer::Reply(500, "{}"), Answer::Reply(503, "{}"), Answer::Reply(404, "{}")});
    Start();
    manager->ConsumeRewards(std::vector<std::int64_t>{1});
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kConsume) == 1 && pauses.size() == 1; }));
    // Stops half a second short of the first 10 s pause, so a retry by now would be too early.
    Advance(9500ms);
    EXPECT_EQ(fake.Http().Count(kConsume), 1u); // still pausing
    ASSERT_TRUE(UntilVirtual([&] { return !manager->ConsumeLoopActive(); }));
    EXPECT_EQ(pauses, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(fake.ConsumedIds(), (std::vector<std::int64_t>{1}));

    // After the success a single failure pauses 10 s again, not 40.
    fake.Http().Script("POST", kConsume, Answer::Reply(500, "{}"));
    manager->ConsumeRewards(std::vector<std::int64_t>{2});
    ASSERT_TRUE(UntilVirtual([&] { return !manager->ConsumeLoopActive() && fake.ConsumedIds().size() == 2; }));
    EXPECT_EQ(pauses, (std::vector<float>{10, 20, 30, 10}));
}

TEST_F(RewardsTest, IdsAddedWhileARequestIsInFlightGoInTheNextPass) {
    fake.Http().Script("POST", kConsume, Answer::Reply(200, "{}").After(300ms));
    Start();
    manager->ConsumeRewards(std::vector<std::int64_t>{1});
    // The second call has to wait until the first request has left; ids added earlier could still
    // join the first batch.
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kConsume) == 1; }));
    manager->ConsumeRewards(std::vector<std::int64_t>{2, 3});
    ASSERT_TRUE(Until([&] { return !manager->ConsumeLoopActive(); }));
    EXPECT_EQ(ConsumeBatches(), (std::vector<std::vector<std::int64_t>>{{1}, {2, 3}}));
    EXPECT_TRUE(manager->UnreportedIds().empty());
}

TEST_F(RewardsTest, AThrowingHandlerDoesNotStopTheOtherAnnouncementsNorTheLoop) {
    // The stored id starts the consume loop from Init, without a call to ConsumeRewards.
    settings->SetString(RewardsManager::UnreportedIdsPrefsKey, "[9]"); // left by an earlier run
    fake.AddReward(Grant(1));
    fake.AddReward(Grant(2));
    // Make is used in place of Start because the throwing handler must be connected before Init.
    manager = Make();
    std::vector<std::int64_t> failing;
    Engine::Connection first = manager->RewardReceived.Connect([&](const UserReward& reward) {
        failing.push_back(reward.Id);
        if (reward.Id == 1) throw std::runtime_error("the shop refused");
    });
    manager->Init();
    // The request for 9 shows that the loop ran despite the exception. The lists are compared
    // right after it, so the test also counts on both announcements having been made by then.
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kConsume) == 1; }));
    EXPECT_EQ(AnnouncedIds(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(failing, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(ConsumeBatches(), (std::vector<std::vector<std::int64_t>>{{9}}));
}

// The fetch was sent before the consume and answers after its confirmation, still listing
// the reward: it must not be granted twice.
TEST_F(RewardsTest, ARewardConfirmedWhileAFetchWasInFlightIsNotAnnouncedAgain) {
    fake.AddReward(Grant(7));
    Start();
    ASSERT_TRUE(Until([&] { return announced.size() == 1; }));
    // The answer is fixed now and still lists 7. The consume below has to be confirmed within
    // these 800 ms, or the overlap under test does not happen.
    fake.Http().Script("POST", kUnconsumed, Items({Grant(7)}).After(800ms));
    InitCallCompleted();
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kUnconsumed) == 2; }));
    manager->ConsumeRewards(announced[0]);
    ASSERT_TRUE(Until([&] { return !manager->ConsumeLoopActive() && fake.ConsumedIds().size() == 1; }));
    FramesFor(1200ms); // the delayed fetch answers meanwhile
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(RewardsTest, UnconfirmedIdsSurviveARestartAndGoWithTheNextLoop) {
    fake.Http().Script("POST", kConsume, Answer::Reply(500, "{}"));
    Start();
    manager->ConsumeRewards(std::vector<std::int64_t>{5});
    ASSERT_TRUE(Until([&] { return fake.Http().Count(kConsume) == 1; }));
    manager.reset();
    // Lets whatever the destroyed manager left running come to its end before a second one starts.
    Frames(5);

    Start();
    EXPECT_EQ(manager->UnreportedIds(), (std::vector<std::int64_t>{5}));
    manager->ConsumeRewards(std::vector<std::int64_t>{6});
    ASSERT_TRUE(Until([&] { return !manager->ConsumeLoopActive() && fake.Http().Count(kConsume) == 2; }));
    // The restored id stays ahead of the new one, and both go in one request.
    EXPECT_EQ(ConsumeBatches().back(), (std::vector<std::int64_t>{5, 6}));
}

TEST_F(RewardsTest, UnreadableStoredValuesStartEmpty) {
    settings->SetString(RewardsManager::UnreportedIdsPrefsKey, "not json");
    // This is valid JSON but an array where an object of ids and transactions is expected; it is
    // dropped just like text that does not parse.
    settings->SetString(RewardsManager::RewardTransactionsPrefsKey, "[1, 2]");
    Start();
    EXPECT_TRUE(manager->UnreportedIds().empty());
    EXPECT_TRUE(manager->RewardTransactions().empty());
    EXPECT_TRUE(log->Contains("SVD_RewadsManager_ConsumedIds"));
}

// One metadata value as JSON text, with the result expected for each of the three target types; 0,
// empty text and false are the defaults when no conversion exists.
struct ConversionCase {
    const char* json;
    std::int64_t asLong;
    std::string asText;
    bool asBool;
};

TEST(RewardValues, MetadataAndAttributesConvertLikeTheJsonReaderOrGiveTheDefault) {
    // Conversion is not symmetric: the text "35" becomes the number 35, but true does not become 1
    // and 20 does not become true. 1e300 does not fit into 64 bits and gives 0 rather than a
    // clamped value.
    const std::vector<ConversionCase> cases = {
        {"20", 20, "20", false},
        {"\"35\"", 35, "35", false},
        {"\"a lot\"", 0, "a lot", false},
        {"2.5", 2, "2.5", false}, // halves to even
        {"1e300", 0, "1e+300", false},
        {"true", 0, "true", true},
        {"{\"nested\":1}", 0, "", false},
        {"null", 0, "", false},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.json);
        UserReward reward;
        // The metadata map is optional and must be created before a key can be set.
        reward.Metadata.emplace();
        (*reward.Metadata)["key"] = Engine::Json::parse(c.json);
        EXPECT_EQ(reward.GetFromMetadata<std::int64_t>("key"), c.asLong);
        EXPECT_EQ(reward.GetFromMetadata<std::string>("key"), c.asText);
        EXPECT_EQ(reward.GetFromMetadata<bool>("key"), c.asBool);
    }
    Reward coins(Reward::TypeCoins, 250);
    EXPECT_EQ(coins.RewardType, "coins");
    EXPECT_EQ(coins.Quantity, 250);
    EXPECT_EQ(coins.GetAttribute<std::int64_t>("anything"), 0); // no map at all
    // The nested "content" list is read into Rewards, and the operation type "random_subset" is
    // the text that TypeRandom stands for.
    const Reward bundle = Engine::Json::parse(R"({"reward_type": "bundle", "content": [{"reward_type": "coins", "quantity": 5}],
        "attributes": {"items_rounding_type": "up"}, "operation": {"type": "random_subset", "attributes": {"results_number": 2}}})")
                              .get<Reward>();
    ASSERT_EQ(bundle.Rewards.size(), 1u);
    EXPECT_EQ(bundle.Rewards[0].Quantity, 5);
    EXPECT_EQ(bundle.GetAttribute<std::string>("items_rounding_type"), "up");
    EXPECT_EQ(bundle.Operation.Type, RewardOperation::TypeRandom);
    EXPECT_EQ(bundle.Operation.Attributes.ResultsNumber, 2);
}

} // namespace
} // namespace SolVendar::Rewards
