#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/fakes/harness/FakeServer.h"

namespace Fakes {

// The live-operations service's routes on a loopback harness, all POST:
//   /api/v2/init                {"events", "debug": {"base_host_override"}, "catalog"}
//   /api/v1/campaigns           {"creatives", "lasting_creatives"} by the received triggers
//   /api/v2/events/current      {"events"}
//   /api/v2/events/open_chests  {"events"}; each "chest_jwt" opens once (again: 409)
//   /api/v1/piggy_banks/current {"piggy_bank"}
//   /api/v1/catalog             {"catalog"}
// Every body must come with "Content-Type: application/json" and hold the eleven request
// keys in their order (open chests: then "chests"), a non-empty "install_id" and "platform"
// "android" or "ios"; anything else gets 400 {"error": <why>}. Per install id the fake keeps
// each attribute's last value and every delivered trigger in order. Scripted answers of the
// harness (Http().Script) come before the routes, and requests they answer are not kept.
class FakeLiveOpsServer final {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::array<const char*, 11> kRequestKeys = {
        "app_id",     "install_id", "account_id", "app_version",   "platform", "sdk_version",
        "attributes", "triggers",   "language_code", "utc_offset", "idfv"};

    static constexpr std::size_t kMaxWorldDepth = 256;

    explicit FakeLiveOpsServer(FakeServer::Options options = {});
    ~FakeLiveOpsServer();

    void Start() { m_http.Start(); }
    void Stop() { m_http.Stop(); }
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    FakeServer& Http() noexcept { return m_http; }

    // Replaces the world: {"events": [...], "catalog": {...} | null, "piggy_bank": {...} | null,
    // "debug": {"base_host_override": "..."}, "triggers": {"<trigger key>": {"creatives": [...],
    // "lasting_creatives": [...]}}, "hostile": {"<path>": {"answer": ...}}}. Every member is
    // optional; "hostile" replaces what its paths answer, the six routes' and any other's
    // (HostileAnswers.h). Time marks (WithTimesFrom) take the time of the call. A bad world
    // (one nested deeper than kMaxWorldDepth included) throws std::invalid_argument naming the
    // fault and leaves the world as it was.
    void LoadWorld(const Json& world);
    // The init answer's "debug"."base_host_override".
    void SetBaseHostOverride(std::string host);

    std::vector<std::string> InstallIds() const;
    // Attribute key -> its last value ("arguments"."value"), in order of first arrival.
    Json Attributes(const std::string& installId) const;
    // Every trigger delivered ({"key", "arguments"}), in order.
    std::vector<Json> Triggers(const std::string& installId) const;
    std::vector<std::string> OpenedChests() const;

    // A body of the service's form: the eleven keys in order, no attributes, no triggers.
    static Json RequestBody(const std::string& installId = "install-1");

    // The world with "{files}" replaced by `filesBaseUrl` in every text (file and picture
    // addresses on a file host).
    static Json WithFilesBase(Json world, std::string_view filesBaseUrl);

    // A time mark: an object whose only member is kNowPlusSeconds, a whole number of seconds
    // within kMaxTimeOffsetSeconds either way, stands for the Unix seconds `now` plus it.
    // LoadWorld replaces every mark with the load's time, so a world file serves events
    // running around the fake's start. A bad mark throws std::invalid_argument.
    static constexpr const char* kNowPlusSeconds = "now_plus_seconds";
    static constexpr std::int64_t kMaxTimeOffsetSeconds = 100LL * 366 * 86400;
    static Json WithTimesFrom(Json world, std::int64_t nowUnixSeconds);

private:
    struct Player {
        Json attributes = Json::object();
        std::vector<Json> triggers;
    };
    struct World {
        Json events = Json::array();
        Json catalog = nullptr;
        Json piggyBank = nullptr;
        Json debug = Json{{"base_host_override", ""}};
        std::map<std::string, Json> triggers;
        std::map<std::string, Answer> hostile;
        // The events call's answer, written once at load: a large list is not copied and
        // written again for every call.
        std::string eventsAnswer = R"({"events":[]})";
    };

    // The world's hostile answer for `path`, if it has one.
    std::optional<Answer> Hostile(const std::string& path) const;

    using RouteAnswer = Answer (FakeLiveOpsServer::*)(const Json& body);
    void AddRoute(const char* path, RouteAnswer answer, bool chests = false);
    // The body when it is a request of the service's form, else the 400 answer in `refusal`.
    std::optional<Json> CheckRequest(const RecordedRequest& request, bool chests, Answer& refusal) const;
    // Keeps the attributes and triggers of a checked body.
    void Remember(const Json& body);

    Answer Init(const Json& body);
    Answer Campaigns(const Json& body);
    Answer EventsCurrent(const Json& body);
    Answer OpenChests(const Json& body);
    Answer PiggyBank(const Json& body);
    Answer Catalog(const Json& body);

    FakeServer m_http;
    mutable std::mutex m_mutex;
    World m_world;
    std::map<std::string, Player> m_players;
    std::vector<std::string> m_installOrder;
    std::set<std::string> m_opened;
    std::vector<std::string> m_openedOrder;
};

} // namespace Fakes
