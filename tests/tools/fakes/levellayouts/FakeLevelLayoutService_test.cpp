/*
 * Drives a fake level layout service over HTTP and checks how it creates, lists, replaces and
 * refuses layouts. The fixture starts the service with one token, and its helpers build a complete
 * request body carrying that token, so a refusal test spoils just the fields it is about. Results
 * are read both from the HTTP replies and straight from the service object, which shows what was
 * really kept. A last test calls the query decoder directly, without a server.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Net/WebClient.h"
#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

namespace Fakes::Testing {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* Token = "fake0token0for0the0fake0tests032";

struct LevelLayoutFake : ::testing::Test {
    FakeLevelLayoutService service{Token};
    Engine::WebClient web;

    LevelLayoutFake() { service.Start(); }

    // The suffix is appended as it stands, so callers supply its leading "/" or "?" and any
    // escaping.
    std::string Url(const std::string& suffix = "") const { return service.BaseUrl() + FakeLevelLayoutService::LayoutsPath + suffix; }
    Engine::WebResponse Send(const std::string& method, const std::string& suffix, const Json& body) {
        return Fetch(web, Engine::WebRequest{method, Url(suffix), {{"Content-Type", "application/json"}}, body.dump(), {}});
    }
    static Json Layout(const std::string& name, int bank = 3) {
        return Json{{"user_token", Token}, {"position", 0}, {"bank_id", bank}, {"name", name}, {"content_hash", "0a1b2c3d"},
                    {"data", Json{{"Id", name}}}, {"valid_for_use", true}};
    }
    // Looking up a missing key in this temporary object adds a null, so a reply object without
    // errors compares as null instead of throwing.
    static Json Errors(const Engine::WebResponse& response) { return Json::parse(response.body)["_meta"]["errors"]; }
};

// Creates number the layouts from 1 across the banks; a list gives one bank's in creation order
// (the query decoded); a replace keeps the id and takes the body's values.
TEST_F(LevelLayoutFake, CreatesListsAndReplacesLayoutsByBank) {
    EXPECT_EQ(Json::parse(Send("POST", "", Layout("a")).body)["id"], 1);
    EXPECT_EQ(Json::parse(Send("POST", "", Layout("b", 4)).body)["id"], 2);
    const Engine::WebResponse created = Send("POST", "", Layout("c d"));
    EXPECT_EQ(created.responseCode, 201);
    EXPECT_EQ(Json::parse(created.body)["content_hash"], "0a1b2c3d");

    const Engine::WebResponse listed =
        Fetch(web, Engine::WebRequest{"GET", Url("?app_id=x&user_token=" + std::string(Token) + "&bank_id=3"), {}, {}, {}});
    EXPECT_EQ(listed.responseCode, 200);
    const Json data = Json::parse(listed.body)["data"];
    ASSERT_EQ(data.size(), 2u);
    // Ordered JSON compares objects field by field in sequence, so this fixes the order as well as
    // the values. It also shows that a list entry leaves out the layout's data and content hash.
    EXPECT_EQ(data[0], (Json{{"id", 1}, {"name", "a"}, {"position", 0}, {"valid_for_use", true}, {"bank_id", 3}}));
    EXPECT_EQ(data[1]["name"], "c d");

    Json replacement = Layout("a2", 5);
    replacement["data"] = Json{{"Id", "a2"}, {"TargetScore", 9}};
    EXPECT_EQ(Send("PUT", "/1", replacement).responseCode, 200);
    const auto held = service.Find(1);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->name, "a2");
    EXPECT_EQ(held->bankId, 5);
    EXPECT_EQ(held->data["TargetScore"], 9);
    // Layout 1 moved to bank 5 with the replace, and layout 2 was made in bank 4, so bank 3 is
    // left with layout 3.
    EXPECT_TRUE(service.Bank(3).size() == 1u && service.Bank(3)[0].id == 3);
}

// Refusals carry "_meta" "errors": a wrong or missing token (422), a create without name,
// data or content hash (422, a line per field), a replace of an id it does not hold (404).
TEST_F(LevelLayoutFake, RefusesWithMetaErrors) {
    Json wrongToken = Layout("a");
    wrongToken["user_token"] = "other";
    const Engine::WebResponse refused = Send("POST", "", wrongToken);
    EXPECT_EQ(refused.responseCode, 422);
    EXPECT_EQ(Errors(refused), (Json{{"user_token", Json::array({"is invalid"})}}));
    const Engine::WebResponse noToken = Fetch(web, Engine::WebRequest{"GET", Url("?bank_id=3"), {}, {}, {}});
    EXPECT_EQ(noToken.responseCode, 422);

    // Three kinds of blank in one body: an empty name, an absent data field and a null content
    // hash. Each gets the same message, and all are reported together.
    Json incomplete = Layout("");
    incomplete.erase("data");
    incomplete["content_hash"] = nullptr;
    const Engine::WebResponse blank = Send("POST", "", incomplete);
    EXPECT_EQ(blank.responseCode, 422);
    EXPECT_EQ(Errors(blank), (Json{{"name", Json::array({"can't be blank"})},
                                 {"data", Json::array({"can't be blank"})},
                                 {"content_hash", Json::array({"can't be blank"})}}));

    // An id below the first one given out, one that was never created and one that is not a number
    // all get the same answer.
    for (const char* id : {"/0", "/7", "/x"}) {
        const Engine::WebResponse missing = Send("PUT", id, Layout("a"));
        EXPECT_EQ(missing.responseCode, 404) << id;
        EXPECT_EQ(Errors(missing), (Json{{"id", Json::array({"not found"})}})) << id;
    }
    // Also shows that a replace of an unknown id does not create a layout.
    EXPECT_TRUE(service.Bank(3).empty()) << "nothing refused was kept";
}

TEST(LevelLayoutFakeQuery, DecodesFormValues) {
    // A bare "+" becomes a space while "%2B" becomes a plus that stays, so "x%2By+z" gives "x+y
    // z".
    EXPECT_EQ(QueryValue("a=1&user_token=x%2By+z&b=", "user_token"), "x+y z");
    EXPECT_EQ(QueryValue("a=1&b=", "b"), "");
    // An absent key gives no value, unlike the present but empty one above.
    EXPECT_EQ(QueryValue("a=1", "b"), std::nullopt);
    // Escapes that are not hexadecimal or are cut short stay as they were written.
    EXPECT_EQ(QueryValue("a=%zz%4", "a"), "%zz%4");
}

} // namespace
} // namespace Fakes::Testing
