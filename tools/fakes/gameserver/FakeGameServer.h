#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/fakes/harness/FakeServer.h"

namespace Fakes {

// The game server's routes on a loopback harness:
// - POST /api/v4/install_init issues and remembers a token and answers the init answer
//   with that "token";
// - POST /api/v4/init answers 422 {"code": 2000} for an empty or missing "token", 422
//   {"code": 2020} for one it never issued, and 200 with the init answer otherwise;
// - POST /api/v4/events/log keeps the raw body and the events' "id"s (400 when the body is
//   not JSON);
// - POST /api/v4/rewards/unconsumed answers the rewards not yet consumed as "items";
//   POST /api/v4/rewards/consume records "user_reward_ids" and marks them consumed.
// - POST /api/push_tokens/submit (the push-token service, unsigned and without "token")
//   keeps the raw body and answers 200 "{}".
// Every route but install_init and push_tokens/submit checks "token" as init does. Scripted answers of the
// harness (Http().Script) come before these, for any status or body.
class FakeGameServer final {
public:
    static constexpr std::int64_t kTokenIsEmpty = 2000;
    static constexpr std::int64_t kInvalidToken = 2020;

    explicit FakeGameServer(FakeServer::Options options = {});
    ~FakeGameServer();

    void Start() { m_http.Start(); }
    void Stop() { m_http.Stop(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    FakeServer& Http() noexcept { return m_http; }

    // The answer of install_init (plus "token") and init: "account", "settings",
    // "configs", "data_regulations", "debug" and any custom sections.
    void SetInitAnswer(nlohmann::ordered_json answer);
    nlohmann::ordered_json InitAnswer() const;

    std::string IssueToken();                 // as install_init does
    void AcceptToken(const std::string& token); // a token issued earlier (another run)
    void RevokeToken(const std::string& token);
    std::vector<std::string> IssuedTokens() const;

    void AddReward(nlohmann::ordered_json userReward); // needs "user_reward_id"
    std::vector<std::int64_t> ConsumedIds() const;

    std::vector<std::string> EventBodies() const;
    std::vector<std::string> PushTokenBodies() const;
    std::vector<std::int64_t> EventIds() const;

    // Reads a script: {"init_answer": {...}, "tokens": [...], "rewards": [...],
    // "answers": [{"method", "path", "status", "body", "delay_ms", "kind": "reply" |
    // "never" | "drop"}]}. Every member is optional; a bad script throws
    // std::invalid_argument naming what is wrong.
    void LoadScript(const nlohmann::json& script);

    static nlohmann::ordered_json DefaultInitAnswer();

private:
    Answer CheckToken(const RecordedRequest& request, const nlohmann::json& body, bool& ok) const;

    FakeServer m_http;
    mutable std::mutex m_mutex;
    nlohmann::ordered_json m_initAnswer;
    std::set<std::string> m_tokens;
    std::vector<std::string> m_issued;
    std::uint64_t m_nextToken = 1;
    std::vector<nlohmann::ordered_json> m_rewards;
    std::set<std::int64_t> m_consumed;
    std::vector<std::int64_t> m_consumedOrder;
    std::vector<std::string> m_eventBodies;
    std::vector<std::string> m_pushTokenBodies;
    std::vector<std::int64_t> m_eventIds;
};

} // namespace Fakes
