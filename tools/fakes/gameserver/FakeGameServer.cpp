#include "tools/fakes/gameserver/FakeGameServer.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace Fakes {

namespace {

using Json = nlohmann::json;

Answer JsonReply(int status, const nlohmann::ordered_json& body) { return Answer::Reply(status, body.dump()); }

Answer ErrorReply(std::int64_t code, const char* message) {
    return JsonReply(422, nlohmann::ordered_json{{"code", code}, {"message", message}});
}

// The body as JSON, or a discarded value when it is not JSON.
Json ParseBody(const RecordedRequest& request) { return Json::parse(request.body, nullptr, false); }

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : random) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}

} // namespace

nlohmann::ordered_json FakeGameServer::DefaultInitAnswer() {
    return nlohmann::ordered_json::parse(R"({
        "account": {"public_id": "fake-public-id"},
        "settings": {},
        "configs": {},
        "data_regulations": {"gdpr": false},
        "debug": {"enabled": false, "slack_config": {"token": "fake-slack-token", "channel": "fake"}}
    })");
}

FakeGameServer::FakeGameServer(FakeServer::Options options) : m_http(options), m_initAnswer(DefaultInitAnswer()) {
    m_http.Route("POST", "/api/v4/install_init", [this](const RecordedRequest& request) {
        if (ParseBody(request).is_discarded()) return Answer::Reply(400, "the body is not JSON", "text/plain");
        nlohmann::ordered_json answer = InitAnswer();
        answer["token"] = IssueToken();
        return JsonReply(200, answer);
    });
    m_http.Route("POST", "/api/v4/init", [this](const RecordedRequest& request) {
        bool ok = false;
        Answer refused = CheckToken(request, ParseBody(request), ok);
        return ok ? JsonReply(200, InitAnswer()) : refused;
    });
    m_http.Route("POST", "/api/v4/events/log", [this](const RecordedRequest& request) {
        const Json body = ParseBody(request);
        bool ok = false;
        Answer refused = CheckToken(request, body, ok);
        if (!ok) return refused;
        std::lock_guard lock(m_mutex);
        m_eventBodies.push_back(request.body);
        if (body.contains("events") && body["events"].is_array())
            for (const Json& event : body["events"])
                if (event.is_object() && event.contains("id") && event["id"].is_number_integer())
                    m_eventIds.push_back(event["id"].get<std::int64_t>());
        return Answer::Reply(200, "{}");
    });
    m_http.Route("POST", "/api/v4/rewards/unconsumed", [this](const RecordedRequest& request) {
        bool ok = false;
        Answer refused = CheckToken(request, ParseBody(request), ok);
        if (!ok) return refused;
        std::lock_guard lock(m_mutex);
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& reward : m_rewards)
            if (!m_consumed.contains(reward["user_reward_id"].get<std::int64_t>())) items.push_back(reward);
        return JsonReply(200, nlohmann::ordered_json{{"items", items}});
    });
    m_http.Route("POST", "/api/v4/rewards/consume", [this](const RecordedRequest& request) {
        const Json body = ParseBody(request);
        bool ok = false;
        Answer refused = CheckToken(request, body, ok);
        if (!ok) return refused;
        if (!body.contains("user_reward_ids") || !body["user_reward_ids"].is_array())
            return JsonReply(400, nlohmann::ordered_json{{"code", 400}, {"message", "user_reward_ids is missing"}});
        std::lock_guard lock(m_mutex);
        for (const Json& id : body["user_reward_ids"]) {
            if (!id.is_number_integer()) continue;
            const auto value = id.get<std::int64_t>();
            m_consumedOrder.push_back(value);
            m_consumed.insert(value);
        }
        return Answer::Reply(200, "{}");
    });
    m_http.Route("POST", "/api/push_tokens/submit", [this](const RecordedRequest& request) {
        std::lock_guard lock(m_mutex);
        m_pushTokenBodies.push_back(request.body);
        return Answer::Reply(200, "{}");
    });
}

FakeGameServer::~FakeGameServer() { m_http.Stop(); }

Answer FakeGameServer::CheckToken(const RecordedRequest&, const Json& body, bool& ok) const {
    ok = false;
    if (body.is_discarded() || !body.is_object()) return Answer::Reply(400, "the body is not a JSON object", "text/plain");
    const auto token = body.find("token");
    if (token == body.end() || !token->is_string() || token->get<std::string>().empty())
        return ErrorReply(kTokenIsEmpty, "Token is empty");
    std::lock_guard lock(m_mutex);
    if (!m_tokens.contains(token->get<std::string>())) return ErrorReply(kInvalidToken, "Invalid token");
    ok = true;
    return Answer::Reply(200, "{}");
}

void FakeGameServer::SetInitAnswer(nlohmann::ordered_json answer) {
    if (!answer.is_object()) throw std::invalid_argument("the init answer must be a JSON object");
    std::lock_guard lock(m_mutex);
    m_initAnswer = std::move(answer);
}

nlohmann::ordered_json FakeGameServer::InitAnswer() const {
    std::lock_guard lock(m_mutex);
    return m_initAnswer;
}

std::string FakeGameServer::IssueToken() {
    std::lock_guard lock(m_mutex);
    std::string token = "gs-";
    token.append(std::to_string(m_nextToken++)).append("-").append(RandomHex(8));
    m_tokens.insert(token);
    m_issued.push_back(token);
    return token;
}

void FakeGameServer::AcceptToken(const std::string& token) {
    std::lock_guard lock(m_mutex);
    if (m_tokens.insert(token).second) m_issued.push_back(token);
}

void FakeGameServer::RevokeToken(const std::string& token) {
    std::lock_guard lock(m_mutex);
    m_tokens.erase(token);
}

std::vector<std::string> FakeGameServer::IssuedTokens() const {
    std::lock_guard lock(m_mutex);
    return m_issued;
}

void FakeGameServer::AddReward(nlohmann::ordered_json userReward) {
    if (!userReward.is_object() || !userReward.contains("user_reward_id") || !userReward["user_reward_id"].is_number_integer())
        throw std::invalid_argument("a reward needs an integer \"user_reward_id\"");
    std::lock_guard lock(m_mutex);
    m_rewards.push_back(std::move(userReward));
}

std::vector<std::int64_t> FakeGameServer::ConsumedIds() const {
    std::lock_guard lock(m_mutex);
    return m_consumedOrder;
}

std::vector<std::string> FakeGameServer::EventBodies() const {
    std::lock_guard lock(m_mutex);
    return m_eventBodies;
}

std::vector<std::string> FakeGameServer::PushTokenBodies() const {
    std::lock_guard lock(m_mutex);
    return m_pushTokenBodies;
}

std::vector<std::int64_t> FakeGameServer::EventIds() const {
    std::lock_guard lock(m_mutex);
    return m_eventIds;
}

void FakeGameServer::LoadScript(const nlohmann::json& script) {
    if (!script.is_object()) throw std::invalid_argument("the script must be a JSON object");
    if (script.contains("init_answer")) SetInitAnswer(nlohmann::ordered_json(script["init_answer"]));
    if (script.contains("tokens")) {
        if (!script["tokens"].is_array()) throw std::invalid_argument("\"tokens\" must be a list of texts");
        for (const auto& token : script["tokens"]) {
            if (!token.is_string()) throw std::invalid_argument("\"tokens\" must be a list of texts");
            AcceptToken(token.get<std::string>());
        }
    }
    if (script.contains("rewards")) {
        if (!script["rewards"].is_array()) throw std::invalid_argument("\"rewards\" must be a list");
        for (const auto& reward : script["rewards"]) AddReward(nlohmann::ordered_json(reward));
    }
    if (script.contains("answers")) {
        if (!script["answers"].is_array()) throw std::invalid_argument("\"answers\" must be a list");
        for (const auto& entry : script["answers"]) {
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string())
                throw std::invalid_argument("each answer needs a \"path\"");
            const std::string method = entry.value("method", std::string("POST"));
            const std::string kind = entry.value("kind", std::string("reply"));
            std::string body;
            if (entry.contains("body")) body = entry["body"].is_string() ? entry["body"].get<std::string>() : entry["body"].dump();
            Answer answer;
            if (kind == "reply") {
                answer = Answer::Reply(entry.value("status", 200), body);
            } else if (kind == "never") {
                answer = Answer::NeverReply();
            } else if (kind == "drop") {
                answer = Answer::DropMidReply(body, body.size() + 100);
            } else {
                std::string message = "unknown answer kind \"";
                message.append(kind).append("\"");
                throw std::invalid_argument(message);
            }
            answer.delay = std::chrono::milliseconds(entry.value("delay_ms", 0));
            m_http.Script(method, entry["path"].get<std::string>(), std::move(answer));
        }
    }
}

} // namespace Fakes
