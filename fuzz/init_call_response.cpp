#include <string>

#include "engine/Json/Json.h"
#include "engine/Net/Http/LogRedaction.h"
#include "fuzz/FuzzSupport.h"
#include "packages/platform/GameServer/GameServerModels.h"
#include "packages/platform/GameServer/InitCallResponse.h"

namespace {

using Json = nlohmann::ordered_json;

// No member named "token" (or "..._token") keeps a value other than the placeholder.
bool HoldsToken(const Json& json) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (Engine::IsTokenName(key) && value != Json(Engine::kRedacted)) return true;
            if (HoldsToken(value)) return true;
        }
    } else if (json.is_array()) {
        for (const Json& value : json)
            if (HoldsToken(value)) return true;
    }
    return false;
}

} // namespace

// An answer of the game server's init call, read as the client reads it (nesting bounded): the
// init-call record (a 2xx body) and the error record (a 4xx body). What reads is written
// without its tokens and reads back to the same text; the logged copy holds no token; the
// strict read of the client refuses or agrees with the lenient one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const std::string redacted = Engine::RedactTokens(text);
    const std::optional<Json> json = Engine::TryParseJson(text).Value;
    if (!json) return 0;
    if (const std::optional<Json> logged = Engine::TryParseJson(redacted).Value; !logged || HoldsToken(*logged))
        Fuzz::Fail("the logged copy of an answer holds a token", redacted);

    try {
        (void)json->get<SolVendar::GameServer::GameServerErrorResponse>();
    } catch (const std::exception&) {
        // An unreadable error record is an expected outcome.
    }

    SolVendar::GameServer::InitCallResponse response;
    try {
        response = json->get<SolVendar::GameServer::InitCallResponse>(); // as the cache reads it
    } catch (const std::exception&) {
        return 0;
    }
    // The client reads strictly: a top level that is no object, or a listed member of the
    // wrong type, is no init response.
    const bool read = Fuzz::CheckStrictRead(*json, response);
    if (read && !json->is_object()) Fuzz::Fail("a strict read took an answer that is no object", json->dump());
    const Json written = response;
    if (written.contains("token")) Fuzz::Fail("a written answer holds the token", written.dump());
    if (const auto debug = written.find("debug"); debug != written.end() && debug->is_object()) {
        if (const auto slack = debug->find("slack_config"); slack != debug->end() && slack->is_object() && slack->contains("token"))
            Fuzz::Fail("a written answer holds the slack token", written.dump());
    }
    Fuzz::CheckRewrite(response);
    (void)response.ConfigUrl("levels");
    (void)response.GetCustomSection<Json>("asset_bundle_config");
    return 0;
}
