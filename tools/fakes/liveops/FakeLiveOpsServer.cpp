/*
 * Answers a fixed set of POST routes from one in-memory world that a test loads as JSON. A routed
 * request passes through the same steps: a hostile answer for the path if the world has one, then
 * CheckRequest, then Remember, then the route's own member function. LoadWorld checks and builds a
 * complete new world before swapping it in. The world, the remembered players and the opened
 * chests are shared between server threads and the test, under m_mutex.
 */
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "tools/fakes/liveops/HostileAnswers.h"

namespace Fakes {

namespace {

using Json = FakeLiveOpsServer::Json;

Answer JsonReply(int status, const Json& body) { return Answer::Reply(status, body.dump()); }
Answer Refuse(const std::string& why) { return JsonReply(400, Json{{"error", why}}); }

// Adds quotes only and escapes nothing; it serves the error messages.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

// The media type of a Content-Type value, lower case, without its parameters.
std::string MediaType(std::string value) {
    // " Application/JSON ; charset=utf-8" becomes "application/json". Without a ';' the position
    // is npos and the whole value is kept.
    value = value.substr(0, value.find(';'));
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    // A blank or empty value needs its own case, since substr with npos as its start would throw.
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

// An attribute {"key": text, "arguments": {"value": any}} or a trigger {"key": text,
// "arguments": object}.
bool IsKeyed(const Json& entry) {
    // The contains tests must come before the lookups: operator[] on a const object requires the
    // key to exist. "value" itself is not required here; Remember stores null for a missing one.
    return entry.is_object() && entry.contains("key") && entry["key"].is_string() && entry.contains("arguments") &&
           entry["arguments"].is_object();
}

void RequireList(const Json& world, const char* key, const std::string& where) {
    // An absent list is fine. `where` goes in front of the message, so an error inside a trigger's
    // rule names that trigger.
    if (!world.contains(key)) return;
    if (!world[key].is_array()) throw std::invalid_argument(where + Quoted(key) + " must be a list");
    for (const Json& entry : world[key])
        if (!entry.is_object()) throw std::invalid_argument(where + Quoted(key) + " must hold only objects");
}

void RequireObjectOrNull(const Json& world, const char* key) {
    if (world.contains(key) && !world[key].is_object() && !world[key].is_null())
        throw std::invalid_argument(Quoted(key) + " must be an object or null");
}

// Whether `value` nests deeper than `limit`, found without recursion (copying and walking a
// world recurse, so a deeper one is refused before either).
bool DeeperThan(const Json& value, std::size_t limit) {
    // The work list stands in for the call stack; the outermost value has depth 1.
    std::vector<std::pair<const Json*, std::size_t>> open{{&value, 1}};
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) continue;
        // Only objects and arrays count as levels. With a limit of 2, {"a":{"b":1}} passes, while
        // {"a":{"b":[]}} is too deep because the list sits at depth 3.
        if (depth > limit) return true;
        for (const Json& member : *at) open.emplace_back(&member, depth + 1);
    }
    return false;
}

void ReplaceInTexts(Json& value, std::string_view from, std::string_view to) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The search goes on after the inserted text, so a replacement that itself contains `from`
        // is not replaced again without end.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
        value = text;
    } else if (value.is_structured()) {
        // Visits the values of an object, so member names keep their text.
        for (auto& member : value) ReplaceInTexts(member, from, to);
    }
}

// Replaces every time mark in `value` (depth checked by the caller).
void ResolveTimes(Json& value, std::int64_t now) {
    // A mark is an object with this single member. With other members beside it, it is walked as
    // ordinary data.
    if (value.is_object() && value.size() == 1 && value.contains(FakeLiveOpsServer::kNowPlusSeconds)) {
        const Json& offset = value[FakeLiveOpsServer::kNowPlusSeconds];
        const bool whole = offset.is_number_integer() || offset.is_number_unsigned();
        const auto limit = FakeLiveOpsServer::kMaxTimeOffsetSeconds;
        // Checks run in this order for a reason. A non-number must stop before get, which would
        // throw a different exception, and a huge unsigned number must be compared unsigned:
        // 18446744073709551615 read as int64 would be -1 and pass.
        if (!whole || (offset.is_number_unsigned() && offset.get<std::uint64_t>() > static_cast<std::uint64_t>(limit)) ||
            offset.get<std::int64_t>() > limit || offset.get<std::int64_t>() < -limit)
            throw std::invalid_argument(Quoted(FakeLiveOpsServer::kNowPlusSeconds) + " must be a whole number of seconds within " +
                                        std::to_string(limit) + " either way, got " + offset.dump());
        // The sum is computed before the assignment destroys the object that `offset` refers to.
        // With now 1000 and an offset of -60 the mark becomes the number 940.
        value = now + offset.get<std::int64_t>();
    } else if (value.is_structured()) {
        for (auto& member : value) ResolveTimes(member, now);
    }
}

} // namespace

FakeLiveOpsServer::FakeLiveOpsServer(FakeServer::Options options) : m_http(options) {
    AddRoute("/api/v2/init", &FakeLiveOpsServer::Init);
    AddRoute("/api/v1/campaigns", &FakeLiveOpsServer::Campaigns);
    AddRoute("/api/v2/events/current", &FakeLiveOpsServer::EventsCurrent);
    // The last argument makes CheckRequest demand a "chests" list as well.
    AddRoute("/api/v2/events/open_chests", &FakeLiveOpsServer::OpenChests, true);
    AddRoute("/api/v1/piggy_banks/current", &FakeLiveOpsServer::PiggyBank);
    AddRoute("/api/v1/catalog", &FakeLiveOpsServer::Catalog);
    // Takes what the routes do not, including other methods on their paths. A hostile path outside
    // the routes is answered here with no check of the body and nothing remembered.
    m_http.Fallback([this](const RecordedRequest& request) {
        if (auto hostile = Hostile(request.path)) return *hostile;
        return Answer::Reply(404, "{\"error\":\"no such route\"}");
    });
}

// Returns a copy and releases the lock on return, so the handler can go on to Remember, which
// locks again.
std::optional<Answer> FakeLiveOpsServer::Hostile(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_world.hostile.find(path);
    if (it == m_world.hostile.end()) return std::nullopt;
    return it->second;
}

// Stopping first joins the server's threads while the members their handlers use still exist.
FakeLiveOpsServer::~FakeLiveOpsServer() { m_http.Stop(); }

void FakeLiveOpsServer::AddRoute(const char* path, RouteAnswer answer, bool chests) {
    // The handler keeps the `path` pointer, not a copy of the text, so callers must pass a string
    // that outlives the server, such as a literal.
    m_http.Route("POST", path, [this, path, answer, chests](const RecordedRequest& request) {
        // Comes before the check, so even a malformed request gets the hostile answer, and such a
        // request is not remembered.
        if (auto hostile = Hostile(path)) return *hostile;
        Answer refusal;
        const std::optional<Json> body = CheckRequest(request, chests, refusal);
        if (!body) return refusal;
        // Happens before the route answers, so attributes and triggers are kept even when
        // OpenChests then answers 409.
        Remember(*body);
        return (this->*answer)(*body);
    });
}

// Returns the parsed body, or none with `refusal` filled in. The first failed check decides the
// message, and the later code relies on the shapes proved here.
std::optional<Json> FakeLiveOpsServer::CheckRequest(const RecordedRequest& request, bool chests, Answer& refusal) const {
    if (MediaType(request.Header("Content-Type")) != "application/json") {
        refusal = Refuse("the body must come with \"Content-Type: application/json\"");
        return std::nullopt;
    }
    // Malformed text yields a discarded value instead of an exception, which would otherwise leave
    // the handler.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        refusal = Refuse("the body is not a JSON object");
        return std::nullopt;
    }
    std::vector<std::string> keys(kRequestKeys.begin(), kRequestKeys.end());
    // Added last, so "chests" must follow the common keys in the body.
    if (chests) keys.emplace_back("chests");
    std::vector<std::string> order;
    // The order check below has meaning only while Json keeps members in the order they were sent.
    for (const auto& member : body.items()) order.push_back(member.key());
    std::size_t previous = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto at = std::find(order.begin(), order.end(), keys[i]);
        if (at == order.end()) {
            refusal = Refuse("the body lacks " + Quoted(keys[i]));
            return std::nullopt;
        }
        const auto position = static_cast<std::size_t>(at - order.begin());
        // Other members may stand in between; only the relative order counts. For keys a, b, c and
        // a body ordered a, x, c, b, the positions are 0, 3 and 2, so c is refused as coming
        // before b.
        if (i > 0 && position < previous) {
            refusal = Refuse(Quoted(keys[i]) + " comes before " + Quoted(keys[i - 1]));
            return std::nullopt;
        }
        previous = position;
    }
    const Json& installId = body["install_id"];
    if (!installId.is_string() || installId.get<std::string>().empty()) {
        refusal = Refuse("\"install_id\" must be a non-empty text");
        return std::nullopt;
    }
    const Json& platform = body["platform"];
    if (platform != "android" && platform != "ios") {
        refusal = Refuse("\"platform\" must be \"android\" or \"ios\"");
        return std::nullopt;
    }
    const Json& attributes = body["attributes"];
    const bool attributesOk =
        attributes.is_array() && std::all_of(attributes.begin(), attributes.end(), [](const Json& entry) { return IsKeyed(entry); });
    const Json& triggers = body["triggers"];
    // Null stands for no triggers, while "attributes" must be a list. An empty list passes for
    // both.
    const bool triggersOk = triggers.is_null() || (triggers.is_array() && std::all_of(triggers.begin(), triggers.end(),
                                                                                      [](const Json& entry) { return IsKeyed(entry); }));
    if (!attributesOk || !triggersOk) {
        refusal = Refuse("\"attributes\" and \"triggers\" must be lists of {\"key\", \"arguments\"}");
        return std::nullopt;
    }
    if (chests) {
        const Json& list = body["chests"];
        // An empty list passes, and OpenChests then opens nothing.
        const bool ok = list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& chest) {
                            return chest.is_object() && chest.contains("chest_jwt") && chest["chest_jwt"].is_string() &&
                                   !chest["chest_jwt"].get<std::string>().empty();
                        });
        if (!ok) {
            refusal = Refuse("\"chests\" must be a list of {\"chest_jwt\", \"earned_at\"}");
            return std::nullopt;
        }
    }
    return body;
}

// Expects a body that CheckRequest accepted, as it reads members without testing them.
void FakeLiveOpsServer::Remember(const Json& body) {
    const std::string installId = body["install_id"].get<std::string>();
    std::lock_guard lock(m_mutex);
    // Must come before the lookup below, which creates the player; afterwards each id would seem
    // known and the order list would miss it.
    if (!m_players.contains(installId)) m_installOrder.push_back(installId);
    Player& player = m_players[installId];
    for (const Json& attribute : body["attributes"]) {
        const Json& arguments = attribute["arguments"];
        // A later value for the same key replaces the earlier one.
        player.attributes[attribute["key"].get<std::string>()] = arguments.contains("value") ? arguments["value"] : Json(nullptr);
    }
    // Triggers, unlike attributes, pile up over all requests of the install id, repeats included.
    if (body["triggers"].is_array())
        for (const Json& trigger : body["triggers"]) player.triggers.push_back(trigger);
}

Answer FakeLiveOpsServer::Init(const Json&) {
    // Held until the answer is built, so events, debug and catalog come from the same world even
    // if LoadWorld runs meanwhile.
    std::lock_guard lock(m_mutex);
    return JsonReply(200, Json{{"events", m_world.events}, {"debug", m_world.debug}, {"catalog", m_world.catalog}});
}

// Joins the creatives of the rules that the sent triggers match, in the order sent. A key sent
// twice adds its creatives twice, and a key without a rule adds nothing.
Answer FakeLiveOpsServer::Campaigns(const Json& body) {
    Json creatives = Json::array();
    Json lasting = Json::array();
    bool anyLasting = false;
    std::lock_guard lock(m_mutex);
    if (body["triggers"].is_array()) {
        for (const Json& trigger : body["triggers"]) {
            const auto rule = m_world.triggers.find(trigger["key"].get<std::string>());
            if (rule == m_world.triggers.end()) continue;
            if (rule->second.contains("creatives"))
                for (const Json& creative : rule->second["creatives"]) creatives.push_back(creative);
            if (rule->second.contains("lasting_creatives")) {
                // Set even when the rule's list is empty, so the answer shows an empty
                // "lasting_creatives" rather than leaving it out.
                anyLasting = true;
                for (const Json& creative : rule->second["lasting_creatives"]) lasting.push_back(creative);
            }
        }
    }
    Json answer{{"creatives", creatives}};
    if (anyLasting) answer["lasting_creatives"] = lasting;
    return JsonReply(200, answer);
}

Answer FakeLiveOpsServer::EventsCurrent(const Json&) {
    std::lock_guard lock(m_mutex);
    // Sends the text LoadWorld prepared, so the events are not serialized again for each request.
    return Answer::Reply(200, m_world.eventsAnswer);
}

Answer FakeLiveOpsServer::OpenChests(const Json& body) {
    std::lock_guard lock(m_mutex);
    // A full pass before anything is marked makes the request all or nothing: with A already
    // opened, a request for B and A gets 409 and B stays unopened.
    for (const Json& chest : body["chests"]) {
        const std::string jwt = chest["chest_jwt"].get<std::string>();
        if (m_opened.contains(jwt)) return JsonReply(409, Json{{"error", "the chest was opened before"}});
    }
    for (const Json& chest : body["chests"]) {
        const std::string jwt = chest["chest_jwt"].get<std::string>();
        // The same token twice in one request passes the check above, but the second insert fails,
        // so it is listed once.
        if (m_opened.insert(jwt).second) m_openedOrder.push_back(jwt);
    }
    return JsonReply(200, Json{{"events", m_world.events}});
}

Answer FakeLiveOpsServer::PiggyBank(const Json&) {
    std::lock_guard lock(m_mutex);
    return JsonReply(200, Json{{"piggy_bank", m_world.piggyBank}});
}

Answer FakeLiveOpsServer::Catalog(const Json&) {
    std::lock_guard lock(m_mutex);
    return JsonReply(200, Json{{"catalog", m_world.catalog}});
}

void FakeLiveOpsServer::LoadWorld(const Json& given) {
    if (!given.is_object()) throw std::invalid_argument("the world must be a JSON object");
    // Must precede WithTimesFrom, whose copy and walk both recurse.
    if (DeeperThan(given, kMaxWorldDepth))
        throw std::invalid_argument("the world nests deeper than " + std::to_string(kMaxWorldDepth) + " levels");
    // Read once, so all time marks of a world count from the same second.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const Json world = WithTimesFrom(given, static_cast<std::int64_t>(now));
    static const std::set<std::string> known = {"events", "catalog", "piggy_bank", "debug", "triggers", "hostile"};
    // Refusing unknown members makes a misspelt name fail at loading instead of being ignored.
    for (const auto& member : world.items())
        if (!known.contains(member.key())) throw std::invalid_argument("unknown world member " + Quoted(member.key()));
    RequireList(world, "events", "");
    RequireObjectOrNull(world, "catalog");
    RequireObjectOrNull(world, "piggy_bank");
    // Starts from defaults, so a member left out does not carry over from the world before.
    World next;
    if (world.contains("events")) next.events = world["events"];
    if (world.contains("catalog")) next.catalog = world["catalog"];
    if (world.contains("piggy_bank")) next.piggyBank = world["piggy_bank"];
    if (world.contains("debug")) {
        const Json& debug = world["debug"];
        if (!debug.is_object()) throw std::invalid_argument("\"debug\" must be an object");
        if (debug.contains("base_host_override") && !debug["base_host_override"].is_string())
            throw std::invalid_argument("\"debug\".\"base_host_override\" must be a text");
        next.debug = debug;
        // Fills the member in so that a given "debug" object has it in the init answer too.
        if (!next.debug.contains("base_host_override")) next.debug["base_host_override"] = "";
    }
    if (world.contains("triggers")) {
        if (!world["triggers"].is_object()) throw std::invalid_argument("\"triggers\" must be an object of trigger keys");
        for (const auto& [key, rule] : world["triggers"].items()) {
            const std::string where = "trigger " + Quoted(key) + ": ";
            if (!rule.is_object()) throw std::invalid_argument(where + "its rule must be an object");
            // A rule holds only these two lists, so a misspelt one is reported with its trigger's
            // key.
            for (const auto& member : rule.items())
                if (member.key() != "creatives" && member.key() != "lasting_creatives")
                    throw std::invalid_argument(where + "unknown member " + Quoted(member.key()));
            RequireList(rule, "creatives", where);
            RequireList(rule, "lasting_creatives", where);
            next.triggers[key] = rule;
        }
    }
    if (world.contains("hostile")) next.hostile = ReadHostileAnswers(world["hostile"]);
    // Depends on next.events being final; code that changes the events later must rebuild this
    // text as well.
    next.eventsAnswer = Json{{"events", next.events}}.dump();
    // The checks that throw are all above, so a refused world leaves the served one as it was.
    // Players and opened chests are not reset by a new world.
    std::lock_guard lock(m_mutex);
    m_world = std::move(next);
}

// Shows in the init answers built from now on; the next LoadWorld replaces it along with the rest
// of the world.
void FakeLiveOpsServer::SetBaseHostOverride(std::string host) {
    std::lock_guard lock(m_mutex);
    m_world.debug["base_host_override"] = std::move(host);
}

std::vector<std::string> FakeLiveOpsServer::InstallIds() const {
    std::lock_guard lock(m_mutex);
    return m_installOrder;
}

Json FakeLiveOpsServer::Attributes(const std::string& installId) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_players.find(installId);
    // An unknown install id gives an empty object rather than an error.
    return it == m_players.end() ? Json::object() : it->second.attributes;
}

std::vector<Json> FakeLiveOpsServer::Triggers(const std::string& installId) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_players.find(installId);
    return it == m_players.end() ? std::vector<Json>{} : it->second.triggers;
}

std::vector<std::string> FakeLiveOpsServer::OpenedChests() const {
    std::lock_guard lock(m_mutex);
    return m_openedOrder;
}

// Member order matters, since CheckRequest refuses required keys out of order. A request to open
// chests still needs "chests" appended at the end.
Json FakeLiveOpsServer::RequestBody(const std::string& installId) {
    return Json{{"app_id", "app"},           {"install_id", installId},       {"account_id", ""},
                {"app_version", "1.0"},      {"platform", "android"},         {"sdk_version", "3.8.0-rc.4"},
                {"attributes", Json::array()}, {"triggers", nullptr},         {"language_code", "en-US"},
                {"utc_offset", "00:00:00"},  {"idfv", "device"}};
}

// Works on its own copy and throws std::invalid_argument for a bad offset. The walk recurses, so
// the caller must have bounded the depth.
Json FakeLiveOpsServer::WithTimesFrom(Json world, std::int64_t nowUnixSeconds) {
    ResolveTimes(world, nowUnixSeconds);
    return world;
}

Json FakeLiveOpsServer::WithFilesBase(Json world, std::string_view filesBaseUrl) {
    // Each "{files}" within a string value is replaced, so "{files}/a.png" becomes the base
    // followed by "/a.png"; the base should therefore not end in a slash if a double one is
    // unwanted.
    ReplaceInTexts(world, "{files}", filesBaseUrl);
    return world;
}

} // namespace Fakes
