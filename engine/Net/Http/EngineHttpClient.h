#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Net/Http/IHttpClient.h"
#include "engine/Net/WebClient.h"

namespace Engine {

// The HTTP client on the engine's web client. Requests go to `baseUri` (with its path
// replaced by the send's path); POST and PUT carry the JSON body with "Content-Type"; GET
// carries the body's members as its query (GetQuery) and no body. Every request has the
// limits of `limits`: connect time-out 10 s, total time-out 30 s, answer cap 16 MiB; a
// time-out or an oversize answer is a connection error (Failed, code 0). The Info lines
// of each request and answer are written with every token value replaced (LogRedaction.h),
// each body escaped and cut to a few KiB with its size and hash (LogText.h); headers are
// never logged.
class EngineHttpClient final : public IHttpClient {
public:
    explicit EngineHttpClient(WebClient& web);

    std::optional<std::string> baseUri; // absolute; none: sends complete Failed at once, unlogged
    std::string bearerTokenAuthorization;
    WebRequestLimits limits;

    // A non-empty key replaces the signing key; an empty one keeps the previous key.
    void SetSignatureKey(std::string_view key);

    Task<HttpExchange> TransferAsync(std::string path, HttpMethod method, std::string postContent, bool isSigned) override;

    // The members of a JSON object as "name=value" pairs joined by "&": texts without
    // quotes, "True"/"False", null as empty, objects and arrays as indented JSON; values
    // form-encoded (space as "+"). Throws FormatError when the text is not a JSON object.
    static std::string GetQuery(std::string_view postContent);
    static std::string ToHttpVerb(HttpMethod method); // GET, POST, PUT, DELETE; others ""
    // The base URI without its path, then `path` (a leading "/" added when missing), then
    // "?" and `query` when not empty.
    static std::string BuildRequestUri(const std::string& baseUri, const std::string& path, const std::string& query);
    // HMAC-SHA256 of `message` under the signing key, as 64 lower-case hex digits; none
    // (logged) without a key.
    std::optional<std::string> ComputeSignature(std::span<const unsigned char> message) const;

private:
    WebClient& m_web;
    std::optional<std::vector<unsigned char>> m_signatureKey;
};

} // namespace Engine
