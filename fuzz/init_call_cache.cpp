#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"
#include "packages/platform/GameServer/InitCallResponse.h"

// The init-call cache file as the game reads it at start-up (any bytes: a damaged or truncated
// file, a byte-order mark, deep nesting). It never throws; what reads is written again without
// its tokens and reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    std::optional<SolVendar::GameServer::InitCallResponse> response;
    try {
        response = Client::Runtime::GetCachedInitCallResponseCommand::ParseCacheText(text);
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a cache file threw", text, error.what());
    }
    if (!response) return 0;
    const nlohmann::ordered_json written = *response;
    if (written.contains("token")) Fuzz::Fail("a rewritten cache holds the token", written.dump());
    Fuzz::CheckRewrite(*response);
    return 0;
}
