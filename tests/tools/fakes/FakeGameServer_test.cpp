/*
 * Drives the fake game server over HTTP the way a game would: an install call hands out a token,
 * and the other versioned calls send it back in their JSON body. What the server was sent (raw
 * event bodies, event ids, push tokens, consumed rewards) is then read from the server object
 * itself. Answers can be changed through setters, through one scripted reply at a time, or through
 * a whole JSON script, and a scripted reply comes before the normal one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Fakes::Testing {
namespace {

using GameJson = nlohmann::json;

struct FakeGameServerTest : ::testing::Test {
    FakeGameServerTest() { server.Start(); }
    // Adds the versioned prefix. The push-token route lies outside it, so its test builds the
    // address itself.
    Engine::WebResponse Call(const std::string& path, const std::string& body) {
        return Post(client, server.BaseUrl() + "/api/v4" + path, body);
    }
    // Each call issues one more token, which matters to tests that compare the issued ones. A
    // missing token comes back as an empty string and makes the later calls fail, as this helper
    // cannot stop the test itself.
    std::string Install() {
        const auto response = Call("/install_init", R"({"app_id":"a"})");
        EXPECT_EQ(response.responseCode, 200);
        return GameJson::parse(response.body).value("token", std::string());
    }
    // The client is declared last and so destroyed first, before the server it talks to.
    FakeGameServer server;
    Engine::WebClient client;
};

TEST_F(FakeGameServerTest, InstallInitIssuesATokenThatInitAccepts) {
    // Starts from the default answer and adds one member, so the keys checked below are still the
    // server's own.
    GameJson custom = FakeGameServer::DefaultInitAnswer();
    custom["asset_bundle_config"] = {{"version", 3}};
    server.SetInitAnswer(custom);
    const auto installed = Call("/install_init", R"({"app_id":"a"})");
    const GameJson answer = GameJson::parse(installed.body);
    const std::string token = answer.value("token", std::string());
    EXPECT_FALSE(token.empty());
    for (const char* key : {"account", "settings", "configs", "data_regulations", "debug", "asset_bundle_config"})
        EXPECT_TRUE(answer.contains(key)) << key;
    // Has to stay ahead of the Install call below, which adds a second token to the list.
    EXPECT_EQ(server.IssuedTokens(), std::vector<std::string>{token});
    EXPECT_NE(Install(), token) << "each install-init gets a new token";

    const auto init = Call("/init", GameJson{{"token", token}}.dump());
    EXPECT_EQ(init.responseCode, 200);
    // The install and init calls answer from the same data, so the version set above shows up here
    // too.
    EXPECT_EQ(GameJson::parse(init.body)["asset_bundle_config"]["version"], 3);
}

// The push-token service's route takes any body without a token; a scripted answer comes first.
TEST_F(FakeGameServerTest, PushTokensAreKeptAsSentAndAnsweredWithAnEmptyObject) {
    // The null push token is intended: the body has to be accepted and kept with it.
    const std::string body = R"({"app_id":"a","install_id":"i","push_token":null,"permission_level":"Denied","os":"Linux","build_variant":"default"})";
    const auto first = Post(client, server.BaseUrl() + "/api/push_tokens/submit", body);
    EXPECT_EQ(first.responseCode, 200);
    EXPECT_EQ(first.body, "{}");
    server.Http().Script("POST", "/api/push_tokens/submit", Answer::Reply(503, "{}"));
    EXPECT_EQ(Post(client, server.BaseUrl() + "/api/push_tokens/submit", "{}").responseCode, 503);
    // Only the first body is there: a request that gets a scripted answer is not recorded.
    EXPECT_EQ(server.PushTokenBodies(), std::vector<std::string>{body});
}

TEST_F(FakeGameServerTest, TokenChecksOfEveryAuthenticatedRoute) {
    const std::string token = Install();
    // Makes a token valid that this server never issued, as for a client that kept its token from
    // before.
    server.AcceptToken("from-an-earlier-run");
    struct Case {
        std::string body;
        int status;
        std::int64_t code; // 0: no error record
    };
    // A missing token, an empty one and one that is not a string share one code, and an unknown
    // token has another. A body that is not JSON fails earlier, with 400 and no code to check.
    const std::vector<Case> cases{{GameJson{{"token", token}}.dump(), 200, 0},
                                  {GameJson{{"token", "from-an-earlier-run"}}.dump(), 200, 0},
                                  {R"({"token":""})", 422, FakeGameServer::kTokenIsEmpty},
                                  {R"({})", 422, FakeGameServer::kTokenIsEmpty},
                                  {R"({"token":7})", 422, FakeGameServer::kTokenIsEmpty},
                                  {R"({"token":"never-issued"})", 422, FakeGameServer::kInvalidToken},
                                  {"not json", 400, 0}};
    for (const char* path : {"/init", "/events/log", "/rewards/unconsumed", "/rewards/consume"}) {
        for (const Case& c : cases) {
            std::string body = c.body;
            // A consume call also needs a list of reward ids, so the accepted cases get an empty
            // one. The refused bodies stay without it and must still give the token's error, so
            // the token is judged before the list.
            if (std::string(path) == "/rewards/consume" && c.status == 200)
                body = GameJson{{"token", GameJson::parse(c.body)["token"]}, {"user_reward_ids", GameJson::array()}}
                           .dump();
            const auto response = Call(path, body);
            EXPECT_EQ(response.responseCode, c.status) << path << " " << c.body;
            if (c.code != 0) {
                EXPECT_EQ(GameJson::parse(response.body).value("code", 0), c.code) << path << " " << c.body;
            }
        }
    }
    // A token that worked in the cases above now gets the same code as one that was never issued.
    server.RevokeToken(token);
    EXPECT_EQ(GameJson::parse(Call("/init", GameJson{{"token", token}}.dump()).body).value("code", 0), FakeGameServer::kInvalidToken);
}

TEST_F(FakeGameServerTest, EventUploadsKeepTheRawBodyAndTheIds) {
    const std::string token = Install();
    // Written by hand with uneven spaces: a server that parsed the body and wrote it out again
    // would lose them, and the comparison below would fail.
    std::string body = "{ \"wifi\" : true, \"token\" : \"";
    body.append(token).append("\", \"events\" : [{\"id\":4,\"name\":\"a\"}, {\"id\":5,\"name\":\"b\"}] }");
    EXPECT_EQ(Call("/events/log", body).responseCode, 200);
    EXPECT_EQ(server.EventBodies(), std::vector<std::string>{body});
    EXPECT_EQ(server.EventIds(), (std::vector<std::int64_t>{4, 5}));
}

TEST_F(FakeGameServerTest, ConsumedRewardsLeaveTheUnconsumedList) {
    const std::string token = Install();
    server.AddReward({{"user_reward_id", 11}, {"status", 0}, {"reward", {{"id", 1}, {"reward_type", "coins"}, {"quantity", 50}}}});
    server.AddReward({{"user_reward_id", 12}, {"status", 0}, {"reward", {{"id", 2}, {"reward_type", "remove_ads"}}}});
    // Asks the server anew on every call, so the same lambda shows the list before and after the
    // consume call.
    auto ids = [&] {
        std::vector<std::int64_t> found;
        const GameJson answer = GameJson::parse(Call("/rewards/unconsumed", GameJson{{"token", token}}.dump()).body);
        for (const GameJson& item : answer["items"])
            found.push_back(item["user_reward_id"].get<std::int64_t>());
        return found;
    };
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{11, 12}));
    EXPECT_EQ(Call("/rewards/consume", GameJson{{"token", token}, {"user_reward_ids", {11}}}.dump()).responseCode, 200);
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{12}));
    // The id leaves one list and enters the other; reward 12 was not named and stays unconsumed.
    EXPECT_EQ(server.ConsumedIds(), (std::vector<std::int64_t>{11}));
}

TEST_F(FakeGameServerTest, AScriptSetsTheAnswerTokensRewardsAndScriptedAnswers) {
    // The two answers share a path and are used up in order, one per request: the first init gets
    // 503, the second 422, and the third the init answer from the script. A text body is sent as
    // it is, an object as JSON.
    server.LoadScript(GameJson::parse(R"({
        "init_answer": {"account": {"public_id": "P7"}, "configs": {"levels": {"url": "https://cdn.invalid/l"}}},
        "tokens": ["known"],
        "rewards": [{"user_reward_id": 1, "status": 0}],
        "answers": [{"path": "/api/v4/init", "status": 503, "body": "<html>down</html>"},
                    {"path": "/api/v4/init", "status": 422, "body": {"code": 3001, "message": "update"}}]
    })"));
    // No install call is made here; the token is valid only because the script lists it.
    const std::string known = GameJson{{"token", "known"}}.dump();
    const auto down = Call("/init", known);
    EXPECT_EQ(down.responseCode, 503);
    EXPECT_EQ(down.body, "<html>down</html>");
    EXPECT_EQ(GameJson::parse(Call("/init", known).body)["code"], 3001);
    const GameJson answer = GameJson::parse(Call("/init", known).body);
    EXPECT_EQ(answer["account"]["public_id"], "P7");
    EXPECT_EQ(GameJson::parse(Call("/rewards/unconsumed", known).body)["items"].size(), 1u);
}

TEST(FakeGameServerScript, BadScriptsAreRefusedWithAReason) {
    // Each text breaks one rule: the script is not an object, tokens is not a list, a token is not
    // a string, a reward has no user_reward_id, an answer has no path, an answer's kind is
    // unknown, the init answer is not an object.
    for (const char* text : {R"([])", R"({"tokens": "x"})", R"({"tokens": [1]})", R"({"rewards": [{"id": 1}]})",
                             R"({"answers": [{"status": 200}]})", R"({"answers": [{"path": "/x", "kind": "maybe"}]})",
                             R"({"init_answer": 5})"}) {
        // A new server for each text, so nothing left by one script can affect the next.
        FakeGameServer server;
        EXPECT_THROW(server.LoadScript(GameJson::parse(text)), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace Fakes::Testing
