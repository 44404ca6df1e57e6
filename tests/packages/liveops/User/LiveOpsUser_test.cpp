/*
 * Checks what a LiveOpsUser keeps from one run to the next: the account id and attributes in the
 * settings store, the trigger queue in a JSON file under the test's folder. A restart is played by
 * making another user on the same settings and folder, which loads what was stored when it is
 * built. The tests follow attributes through a change of account and an acknowledged request, and
 * the queue through unfinished writes and unreadable content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Io/AtomicFile.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

struct LiveOpsUserTest : LiveOpsTest {
    std::unique_ptr<LiveOpsUser> Make() { return std::make_unique<LiveOpsUser>(logger, *settings, folder.path); }
    Json StoredAttributes() const { return Json::parse(settings->GetString(LiveOpsUser::AttributesPrefsKey)); }
    // The path is spelled out here, not asked of the user, so moving the file makes these tests
    // fail.
    std::filesystem::path QueueFile() const { return folder.path / "LiveOps" / "trigger_queue.json"; }
};

TEST_F(LiveOpsUserTest, NothingStoredGivesAnEmptyUser) {
    const auto user = Make();
    EXPECT_EQ(user->UserId(), "");
    EXPECT_EQ(user->Attributes(), Json::object());
    EXPECT_TRUE(user->TriggerQueue().empty());
    EXPECT_EQ(user->Shop(), nullptr);
    EXPECT_FALSE(user->LastShopRequestWasSuccessful);
}

// The attributes belong to an account. Going from no id to a first one keeps them, while going
// from one id to another, or back to none, drops them from memory and from the store.
TEST_F(LiveOpsUserTest, AnotherAccountIdEmptiesTheStoredAttributes) {
    const struct {
        const char* before;
        const char* after;
        bool kept;
    } cases[] = {
        {"", "account-1", true},          // a first id keeps what was gathered
        {"account-1", "account-1", true}, // the same id
        {"account-1", "account-2", false},
        {"account-1", "", false},
    };
    for (const auto& c : cases) {
        // The wipe has to come before Make, because a new user loads the stored id and attributes
        // and would bring those of the row before.
        settings->DeleteAll();
        auto user = Make();
        user->SetUserId(c.before);
        user->SetAttribute("level", 3);
        user->SetUserId(c.after);
        EXPECT_EQ(settings->GetString(LiveOpsUser::UserIdPrefsKey), c.after);
        EXPECT_EQ(user->Attributes().contains("level"), c.kept) << c.before << " -> " << c.after;
        EXPECT_EQ(StoredAttributes().contains("level"), c.kept) << c.before << " -> " << c.after;
        EXPECT_EQ(Make()->UserId(), c.after);
    }
}

TEST_F(LiveOpsUserTest, AnAcknowledgedAttributeGoesUnlessItChangedMeanwhile) {
    auto user = Make();
    user->SetAttribute("session_count", 5);
    user->SetAttribute("coins_balance", 10);
    // Values are compared as numbers: the 5 held and the 5.0 acknowledged count as equal, so the
    // attribute goes.
    user->ClearSentAttributes({{"session_count", {Json(5.0)}}, {"coins_balance", {Json(10)}}});
    EXPECT_EQ(user->Attributes(), Json::object());

    user->SetAttribute("session_count", 5);
    const std::vector<LiveOpsRequest::Attribute> sent{{"session_count", {Json(5)}}};
    user->SetAttribute("session_count", 6); // changed after the body was built
    // The call carried 5 but the user now holds 6. The two differ, so the attribute stays, in the
    // store as well, and the newer value is not lost.
    user->ClearSentAttributes(sent);
    EXPECT_EQ(user->Attributes(), Json::parse(R"({"session_count":6})"));
    EXPECT_EQ(StoredAttributes(), Json::parse(R"({"session_count":6})"));
}

TEST_F(LiveOpsUserTest, AttributesSurviveARestartInOrderAndNonJsonStartsEmpty) {
    auto user = Make();
    user->SetAttribute("z", 1);
    user->SetAttribute("a", "two");
    // "z" was set first and comes first, so the order is that of setting; sorted keys would put
    // "a" in front.
    EXPECT_EQ(Engine::DumpJson(Make()->Attributes()), R"({"z":1,"a":"two"})");

    // Text that does not parse is treated like an empty set of attributes; building the user does
    // not fail on it.
    settings->SetString(LiveOpsUser::AttributesPrefsKey, "not json {");
    EXPECT_EQ(Make()->Attributes(), Json::object());
}

TEST_F(LiveOpsUserTest, TheTriggerQueueIsStoredWholeAndRestoredIntoBothQueues) {
    auto user = Make();
    auto first = user->AddTrigger("creative_load", Json::parse(R"({"level":4})"));
    // Null arguments are restored as an empty object, as the check on the second entry shows.
    user->AddTrigger("contribute_piggy_level_win", nullptr);
    user->AddTrigger("creative_load_2", Json::object());
    EXPECT_FALSE(first.Task().IsCompleted());

    const auto restored = Make();
    ASSERT_EQ(restored->TriggerQueue().size(), 3u);
    // Requests are not in the file; the restored user makes a new one for each trigger, so both
    // queues have the same length.
    EXPECT_EQ(restored->TriggerRequestQueue().size(), 3u);
    EXPECT_EQ(restored->TriggerQueue()[0].Key, "creative_load");
    EXPECT_EQ(restored->TriggerQueue()[0].Arguments, Json::parse(R"({"level":4})"));
    EXPECT_EQ(restored->TriggerQueue()[1].Arguments, Json::object());
    EXPECT_EQ(Json::parse(Engine::AtomicFile::Read(QueueFile()).content)[2],
              Json::parse(R"({"key":"creative_load_2","arguments":{}})"));
}

TEST_F(LiveOpsUserTest, ABrokenOrAbandonedQueueWriteKeepsTheOldQueue) {
    auto user = Make();
    user->AddTrigger("creative_load", Json::object());
    {
        // A write that dies before its rename leaves only its temporary file behind.
        Engine::AtomicFileWriter writer(QueueFile(), "[{\"key\":\"half");
        // Makes sure the half-written text was really taken before it is abandoned; otherwise the
        // old queue would survive without having been put at risk.
        ASSERT_TRUE(writer.Ok());
        writer.Abandon();
    }
    EXPECT_EQ(Make()->TriggerQueue().size(), 1u);

    // In turn: JSON that is not an array, text that is not JSON, a key that is not a string, and
    // arguments that are not an object. Both queues come out empty, so they still match in length.
    for (const char* text : {"null", "{", R"([{"key":3}])", R"([{"key":"a","arguments":[1]}])"}) {
        ASSERT_TRUE(Engine::AtomicFile::Write(QueueFile(), text));
        const auto restored = Make();
        EXPECT_TRUE(restored->TriggerQueue().empty()) << text;
        EXPECT_TRUE(restored->TriggerRequestQueue().empty()) << text;
    }
}

TEST_F(LiveOpsUserTest, SettingTheShopLogsIt) {
    auto user = Make();
    user->SetShop(std::make_shared<Shop>());
    EXPECT_TRUE(logger->Has("[SVDLiveOps] Shop updated"));
    EXPECT_NE(user->Shop(), nullptr);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
