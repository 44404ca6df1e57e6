/*
 * Keeps layouts in memory and answers list, create and replace requests for them through the
 * harness's fallback handler, so scripted answers win over this code. Dispatch picks the operation
 * from method and path. Create and Replace both turn the body into a Layout, or a refusal, through
 * Read, while List works on a copy made by Bank. Server threads and the test's own calls share the
 * layouts and the id counter, so both are touched only under m_mutex; parsing a body happens
 * before the lock is taken.
 */
#include "tools/fakes/levellayouts/FakeLevelLayoutService.h"

#include <charconv>
#include <utility>

namespace Fakes {

namespace {

using Json = nlohmann::ordered_json;

Answer JsonReply(int status, const Json& body) { return Answer::Reply(status, body.dump()); }

// {"_meta": {"errors": errors, "pages": -1, "count": 0}}
Answer Refused(int status, Json errors) {
    // nlohmann reads a braced list as an object when each element is a pair starting with a
    // string, which is what makes these nested braces objects.
    return JsonReply(status, Json{{"_meta", Json{{"errors", std::move(errors)}, {"pages", -1}, {"count", 0}}}});
}

Answer WrongToken() { return Refused(422, Json{{"user_token", Json::array({"is invalid"})}}); }

Json Listed(const FakeLevelLayoutService::Layout& layout) {
    return Json{{"id", layout.id},
                {"name", layout.name},
                {"position", layout.position},
                {"valid_for_use", layout.validForUse},
                {"bank_id", layout.bankId}};
}

Json Whole(const FakeLevelLayoutService::Layout& layout) {
    // Starting from the listed members keeps both answers in step; ordered_json then writes the
    // two added members last.
    Json json = Listed(layout);
    json["content_hash"] = layout.contentHash;
    json["data"] = layout.data;
    return json;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            // Skips the two digits; the loop's own step moves past the '%'.
            i += 2;
        } else {
            // A broken escape such as "%4" at the end or "%zz" stays as literal text instead of
            // failing.
            out.push_back(c);
        }
    }
    return out;
}

// Accepts a text only when the whole of it is one number: "-3" passes, while "", "12x", "+5" and a
// value beyond int give none.
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number as an int, or `fallback` for anything else.
int IntMember(const Json& body, const char* key, int fallback) {
    const auto it = body.find(key);
    // Unsigned numbers count as integers here. A value such as 2.5, "7" or true takes the
    // fallback, so a wrong type does not refuse the body.
    if (it == body.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

} // namespace

std::optional<std::string> QueryValue(const std::string& query, const std::string& name) {
    std::string_view rest = query;
    // The first pair of that name wins. Splitting comes before decoding, so "%26" or "%3D" inside
    // a value cannot break a pair apart.
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        // Without another '&' the position is npos and substr takes all that is left.
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        if (FormDecode(pair.substr(0, eq)) != name) continue;
        // A bare name without '=' is present with an empty value, which callers can tell from an
        // absent one.
        return eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
    }
    return std::nullopt;
}

FakeLevelLayoutService::FakeLevelLayoutService(std::string userToken, FakeServer::Options options)
    : m_http(options), m_userToken(std::move(userToken)) {
    // The handler holds this object's address and runs on the server's threads, so it may run
    // alongside AddLayout, Bank and Find.
    m_http.Fallback([this](const RecordedRequest& request) { return Dispatch(request); });
}

Answer FakeLevelLayoutService::Dispatch(const RecordedRequest& request) {
    const std::string base = LayoutsPath;
    if (request.path == base) {
        if (request.method == "GET") return List(request);
        if (request.method == "POST") return Create(request);
    } else if (request.method == "PUT" && request.path.size() > base.size() + 1 &&
               request.path.compare(0, base.size() + 1, base + "/") == 0) {
        // What follows the slash is passed on unchecked: ".../12" gives "12", and ".../12/x" gives
        // "12/x", which Replace answers as an id it does not hold.
        return Replace(request, request.path.substr(base.size() + 1));
    }
    // Also reached by other methods on the known path, such as DELETE.
    return Answer::Reply(404, R"({"_meta": {"errors": {"path": ["not found"]}}})");
}

Answer FakeLevelLayoutService::List(const RecordedRequest& request) const {
    // An absent token compares unequal to any string, so it is refused like a wrong one.
    if (QueryValue(request.query, "user_token") != m_userToken) return WrongToken();
    const std::optional<std::string> bankText = QueryValue(request.query, "bank_id");
    const std::optional<int> bank = bankText ? ToInt(*bankText) : std::nullopt;
    // A missing bank_id and one that is no int end in the same refusal.
    if (!bank) return Refused(422, Json{{"bank_id", Json::array({"is not a number"})}});
    Json data = Json::array();
    for (const Layout& layout : Bank(*bank)) data.push_back(Listed(layout));
    // Taken before the move below, which leaves data without its entries.
    const std::size_t count = data.size();
    return JsonReply(200, Json{{"data", std::move(data)}, {"_meta", Json{{"pages", 1}, {"count", count}}}});
}

// The layout a create or replace body describes, or the refusal of the body.
std::optional<Answer> FakeLevelLayoutService::Read(const RecordedRequest& request, Layout& layout) const {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // meets the refusal below.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Refused(422, Json{{"name", Json::array({"can't be blank"})}});
    if (!TokenAccepted(body)) return WrongToken();
    Json errors = Json::object();
    const auto name = body.find("name");
    const auto data = body.find("data");
    const auto hash = body.find("content_hash");
    if (name == body.end() || !name->is_string() || name->get<std::string>().empty())
        errors["name"] = Json::array({"can't be blank"});
    if (data == body.end() || !data->is_object()) errors["data"] = Json::array({"can't be blank"});
    if (hash == body.end() || !hash->is_string() || hash->get<std::string>().empty())
        errors["content_hash"] = Json::array({"can't be blank"});
    // Problems are gathered first so that one answer names every bad field. Past this line the
    // three iterators are known to point at members of the right type.
    if (!errors.empty()) return Refused(422, std::move(errors));

    // The caller's layout is written only from here on, so a refused body leaves it untouched. The
    // id is left to the caller.
    layout.bankId = IntMember(body, "bank_id", 0);
    layout.name = name->get<std::string>();
    layout.position = IntMember(body, "position", 0);
    const auto valid = body.find("valid_for_use");
    layout.validForUse = valid != body.end() && valid->is_boolean() && valid->get<bool>();
    layout.contentHash = hash->get<std::string>();
    layout.data = *data;
    const auto appId = body.find("app_id");
    if (appId != body.end() && appId->is_string()) layout.appId = appId->get<std::string>();
    return std::nullopt;
}

Answer FakeLevelLayoutService::Create(const RecordedRequest& request) {
    Layout layout;
    if (std::optional<Answer> refused = Read(request, layout)) return std::move(*refused);
    std::lock_guard lock(m_mutex);
    // Drawn only after Read accepted the body, so a refused create uses up no id.
    layout.id = m_nextId++;
    m_layouts.push_back(layout);
    return JsonReply(201, Whole(layout));
}

Answer FakeLevelLayoutService::Replace(const RecordedRequest& request, const std::string& idText) {
    // Parsed here as well so that a wrong token is answered before the id is looked up. A body
    // that is no object goes on to the lookup.
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_object() && !TokenAccepted(body)) return WrongToken();
    const std::optional<int> id = ToInt(idText);
    Layout replacement;
    // Kept until the id is found: a bad body sent to an unknown id gets 404, not 422.
    const std::optional<Answer> refused = Read(request, replacement);
    std::lock_guard lock(m_mutex);
    for (Layout& layout : m_layouts) {
        if (!id || layout.id != *id) continue;
        if (refused) return *refused;
        replacement.id = layout.id;
        // Overwrites in place, so the layout keeps its rank in creation order. Optional fields the
        // body omits fall back to their defaults rather than keeping old values.
        layout = std::move(replacement);
        return JsonReply(200, Whole(layout));
    }
    return Refused(404, Json{{"id", Json::array({"not found"})}});
}

bool FakeLevelLayoutService::TokenAccepted(const nlohmann::ordered_json& body) const {
    const auto token = body.find("user_token");
    return token != body.end() && token->is_string() && token->get<std::string>() == m_userToken;
}

// Bypasses Read, so its checks on name and hash do not apply; the layout is marked valid for use
// and its position stays 0.
int FakeLevelLayoutService::AddLayout(int bankId, std::string name, nlohmann::ordered_json data, std::string contentHash) {
    std::lock_guard lock(m_mutex);
    Layout layout;
    layout.id = m_nextId++;
    layout.bankId = bankId;
    layout.name = std::move(name);
    layout.validForUse = true;
    layout.contentHash = std::move(contentHash);
    layout.data = std::move(data);
    m_layouts.push_back(std::move(layout));
    // Read from the stored element, still under the lock, because the local one was moved from.
    return m_layouts.back().id;
}

// Returns copies, so callers can use the result after the lock is gone while requests change the
// originals.
std::vector<FakeLevelLayoutService::Layout> FakeLevelLayoutService::Bank(int bankId) const {
    std::lock_guard lock(m_mutex);
    std::vector<Layout> bank;
    for (const Layout& layout : m_layouts)
        if (layout.bankId == bankId) bank.push_back(layout);
    return bank;
}

std::optional<FakeLevelLayoutService::Layout> FakeLevelLayoutService::Find(int id) const {
    std::lock_guard lock(m_mutex);
    for (const Layout& layout : m_layouts)
        if (layout.id == id) return layout;
    return std::nullopt;
}

} // namespace Fakes
