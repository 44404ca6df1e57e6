/*
 * Turns one text send into a web request and the reply into an HttpExchange. TransferAsync drives
 * the rest: it picks the verb, builds the URI, adds body, signature and bearer header, awaits the
 * web client and marks whether an answer arrived. A malformed base URI or GET content throws
 * before anything is sent, while a failed connection is told only by the exchange. Base URI,
 * limits, token and key are read before the wait, so changing them during it affects later sends
 * only.
 */
#include "engine/Net/Http/EngineHttpClient.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Net/Http/LogText.h"
#include "engine/Time/Clock.h"

namespace Engine {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";

// Form encoding of UTF-8 text: letters, digits and -_.!*() stay, space becomes "+", every
// other byte "%xx" in lower case.
std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast matters for bytes above 127: a negative char is undefined for isalnum and would
        // index kHex below zero.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')') {
            encoded.push_back(c);
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            // Works byte by byte, so a character of several UTF-8 bytes gives several groups: "é"
            // is C3 A9 and becomes "%c3%a9", and "/" becomes "%2f".
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 15]);
        }
    }
    return encoded;
}

// Strings are returned raw because dump() would put them in quotes. Numbers keep their JSON
// spelling, so 7 gives "7" and 1.0 gives "1.0".
std::string ValueText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::null: return {};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.dump();
    default: return DumpJson(value, 2);
    }
}

// Strips every leading and trailing `c` but keeps inner ones: "/a/b/" has its first kept character
// at 1 and its last at 3, so 3 characters, "a/b", remain. A text of nothing but `c` becomes empty.
std::string Trimmed(std::string text, char c) {
    const auto first = text.find_first_not_of(c);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(c);
    return text.substr(first, last - first + 1);
}

} // namespace

// Called by SendAsync from its catch block. `body` is the text that was parsed, which differs from
// exchange.body when a blank answer was replaced by "{}". The level check saves the redaction and
// excerpt work when errors are not logged; the exception entry is handed to the log either way.
void IHttpClient::LogUnreadableAnswer(const HttpExchange& exchange, const std::string& path, const std::string& body,
                                      const std::exception& error) {
    if (Log::IsEnabled(LogLevel::Error)) {
        Log::Error("[SVDSDK][Http] Failed to deserialize response {} \"{}\" {} isDone: {} result: {}\n{}\n", exchange.verb,
                   LogText::Escaped(RedactTokens(exchange.uri)), exchange.httpStatusCode, exchange.isDone ? "True" : "False",
                   ToString(exchange.result), LogText::Excerpt(body));
    }
    Log::Exception(ServerResponseDeserializationException(path, error));
}

// Only a reference is kept, so `web` must outlive this client.
EngineHttpClient::EngineHttpClient(WebClient& web) : m_web(web) {}

void EngineHttpClient::SetSignatureKey(std::string_view key) {
    if (key.empty()) return;
    // The bytes are copied, so the caller's buffer may go away afterwards.
    m_signatureKey = std::vector<unsigned char>(key.begin(), key.end());
}

std::string EngineHttpClient::ToHttpVerb(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    default: return {};
    }
}

// {"a":true,"b":"x y","c":null} gives "a=True&b=x+y&c=". An empty object gives an empty query, but
// an empty text is not JSON and throws, so a GET needs at least "{}" as its content.
std::string EngineHttpClient::GetQuery(std::string_view postContent) {
    // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
    // into the FormatError callers expect.
    const Json parsed = Json::parse(postContent, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw FormatError("The query source is not a JSON object.");
    std::string query;
    for (const auto& [name, value] : parsed.items()) {
        if (!query.empty()) query.push_back('&');
        query.append(name).push_back('=');
        query.append(FormEncode(ValueText(value)));
    }
    return query;
}

// The path replaces that of the base and is not appended: base path "/v1" with `path` "items"
// gives "/items", not "/v1/items". Scheme, host and port come from the base.
std::string EngineHttpClient::BuildRequestUri(const std::string& baseUri, const std::string& path, const std::string& query) {
    const std::string base = Trimmed(baseUri, '/');
    CURLU* url = curl_url();
    if (!url) throw InvalidOperationError("No URL builder.");
    std::string result;
    // The flag lets the parser accept schemes libcurl has no support for. A base that does not
    // parse leaves `result` empty, which leads to the throw below.
    if (curl_url_set(url, CURLUPART_URL, base.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        std::string fullPath = path.starts_with('/') ? std::string() : std::string("/");
        fullPath.append(path);
        curl_url_set(url, CURLUPART_PATH, fullPath.c_str(), 0);
        // A null value removes the part, so a query or fragment in the base does not reach the
        // result.
        curl_url_set(url, CURLUPART_QUERY, query.empty() ? nullptr : query.c_str(), 0);
        curl_url_set(url, CURLUPART_FRAGMENT, nullptr, 0);
        char* text = nullptr;
        if (curl_url_get(url, CURLUPART_URL, &text, 0) == CURLUE_OK) {
            result = text;
            // The text was allocated by libcurl and has to be released with its own function,
            // after the copy into `result`.
            curl_free(text);
        }
    }
    curl_url_cleanup(url);
    if (result.empty()) {
        std::string message = "The base URI \"";
        message.append(baseUri).append("\" is not an absolute URI.");
        throw FormatError(message);
    }
    return result;
}

std::optional<std::string> EngineHttpClient::ComputeSignature(std::span<const unsigned char> message) const {
    if (!m_signatureKey) {
        Log::Error("[SVDSDK][Http] Please set non-empty signature key to compute signatures.");
        return std::nullopt;
    }
    // Pointer and length are passed together, so zero bytes in the key or the message count like
    // any others.
    const std::string_view key(reinterpret_cast<const char*>(m_signatureKey->data()), m_signatureKey->size());
    return Crypto::ToHex(Crypto::HmacSha256(key, std::string_view(reinterpret_cast<const char*>(message.data()), message.size())));
}

Task<HttpExchange> EngineHttpClient::TransferAsync(std::string path, HttpMethod method, std::string postContent, bool isSigned) {
    HttpExchange exchange;
    // Taken before the base URI check, so an unsent exchange also carries its start time, which
    // SendAsync copies into the envelope.
    exchange.requestStartTime = DateTime::UtcNow();
    const auto began = Clock::Get().Monotonic();
    if (!baseUri) co_return exchange;

    exchange.verb = ToHttpVerb(method);
    exchange.uri = BuildRequestUri(*baseUri, path, method == HttpMethod::Get ? GetQuery(postContent) : std::string());
    if (Log::IsEnabled(LogLevel::Info))
        Log::Info("[SVDSDK][Http] Request {} \"{}\"\n{}\n", exchange.verb, LogText::Escaped(RedactTokens(exchange.uri)),
                  LogText::Excerpt(postContent));

    WebRequest request;
    // Verb and URI are copied, not moved, since the response log line needs them after the wait.
    request.method = exchange.verb.empty() ? "GET" : exchange.verb;
    request.url = exchange.uri;
    request.limits = limits;
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
        request.body = postContent;
        request.headers.emplace_back("Content-Type", "application/json");
        if (isSigned) {
            // Signs the bytes of request.body, the very text that is sent; an HMAC changes with
            // any byte, so the body must not be altered after this.
            const auto* bytes = reinterpret_cast<const unsigned char*>(request.body.data());
            if (auto signature = ComputeSignature({bytes, request.body.size()})) request.headers.emplace_back("Signature", *signature);
        }
    }
    if (!bearerTokenAuthorization.empty()) request.headers.emplace_back("Authorization", "Bearer " + bearerTokenAuthorization);

    WebResponse response = co_await m_web.SendAsync(std::move(request));
    // Copied before the connection check, so a failed transfer still reports its code to the
    // caller and to the log.
    exchange.isDone = response.isDone;
    exchange.result = response.result;
    exchange.httpStatusCode = static_cast<std::int32_t>(response.responseCode);
    exchange.body = std::move(response.body);
    if (Log::IsEnabled(LogLevel::Info)) {
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::Get().Monotonic() - began).count();
        Log::Info("[SVDSDK][Http] Response {} \"{}\" {} isDone: {} result: {} time: {} ms\n{}\n", exchange.verb,
                  LogText::Escaped(RedactTokens(exchange.uri)), exchange.httpStatusCode, exchange.isDone ? "True" : "False",
                  ToString(exchange.result), elapsed, LogText::Excerpt(exchange.body));
    }
    if (response.result == WebResult::ConnectionError) {
        if (Log::IsEnabled(LogLevel::Info))
            Log::Info("[SVDSDK][Http] webRequest failed with error code: {} ({})", exchange.httpStatusCode, response.error);
        co_return exchange;
    }
    // Reached for every result but a connection error, so error codes such as 404 count as
    // answered too, and SendAsync sorts them by status.
    exchange.answered = true;
    co_return exchange;
}

} // namespace Engine
