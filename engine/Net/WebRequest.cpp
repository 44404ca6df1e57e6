/*
 * Decides which URLs may be requested and offers small helpers for results and headers.
 * IsAllowedWebUrl and WebUrlHost both split the URL through SchemeAndHost, which uses libcurl's
 * parser, the one the transfers use as well. No function here opens a connection or looks up a
 * name.
 */
#include "engine/Net/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Scheme and host of an absolute URL, lower-case; false when it is no URL.
bool SchemeAndHost(std::string_view url, std::string& scheme, std::string& host) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    const std::string text(url);
    // The flag lets unknown schemes parse, so IsAllowedWebUrl can name the scheme it refuses
    // instead of calling the text no URL.
    bool ok = curl_url_set(parsed, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
        // libcurl allocates each part, so it is freed once copied.
        curl_free(part);
        part = nullptr;
    } else {
        ok = false;
    }
    if (ok && curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    } else {
        ok = false;
    }
    curl_url_cleanup(parsed);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ok && !host.empty();
}

} // namespace

std::string_view ToString(WebResult result) noexcept {
    switch (result) {
    case WebResult::InProgress: return "InProgress";
    case WebResult::Success: return "Success";
    case WebResult::ConnectionError: return "ConnectionError";
    case WebResult::ProtocolError: return "ProtocolError";
    case WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

// Returns the first match when a header is repeated. A missing header and an empty one both give
// an empty string.
std::string WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

std::optional<std::string> WebUrlHost(std::string_view url) {
    std::string scheme;
    std::string host;
    if (!SchemeAndHost(url, scheme, host)) return std::nullopt;
    return host;
}

bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoreCase(host, "localhost")) return true;
    std::string text(host);
    // URL hosts carry an IPv6 address in brackets, which inet_pton does not accept.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    in_addr v4{};
    // ntohl puts the first octet on top: 0x7F000001 >> 24 is 127. The whole 127 block counts, not
    // one address.
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    // Exactly the one IPv6 loopback address counts; an IPv4 address mapped into IPv6 does not.
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

// `why` may be null and is written only on a refusal. The plain comparisons below rely on
// SchemeAndHost giving lower case.
bool IsAllowedWebUrl(std::string_view url, std::string* why) {
    std::string scheme;
    std::string host;
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (!SchemeAndHost(url, scheme, host)) return refuse("not an absolute URL");
    if (scheme == "https") return true;
    if (scheme == "http") {
        // Plain http is unencrypted, so it is accepted only where the traffic stays on this
        // machine.
        if (IsLoopbackHost(host)) return true;
        return refuse("http is allowed only to a loopback host");
    }
    std::string reason = "the scheme \"";
    reason.append(scheme).append("\" is not allowed");
    return refuse(std::move(reason));
}

} // namespace Engine
