#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Limits of one transfer. Every request has them; a caller may lift the total time-out
// (zero) for a long download, which the low-speed abort then still guards.
struct WebRequestLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000}; // zero: no total limit
    long lowSpeedBytesPerSecond = 1;                // slower than this ...
    std::chrono::seconds lowSpeedTime{30};          // ... for this long aborts
    std::size_t maxAnswerBytes = 16u * 1024u * 1024u;
    int maxRedirects = 5;
};

// One web request: the answer is kept in memory.
struct WebRequest {
    std::string method = "GET"; // GET, POST, PUT, DELETE, HEAD or any other verb
    std::string url;
    WebHeaders headers;
    std::string body; // sent for every method but GET and HEAD when not empty
    WebRequestLimits limits;
};

// How a transfer ended. A connection error got no usable answer (no connection, TLS
// failure, time-out, oversize answer, cut connection, refused URL or redirect, cancel); a
// protocol error is an answer of 400 or more.
enum class WebResult : int { InProgress = 0, Success, ConnectionError, ProtocolError, DataProcessingError };

std::string_view ToString(WebResult result) noexcept;

struct WebResponse {
    WebResult result = WebResult::InProgress;
    std::int64_t responseCode = 0; // 0 for every connection error
    std::string body;              // empty for a connection error
    WebHeaders headers;            // of the final answer, names as sent
    std::string url;               // the URL that answered (after redirects)
    std::string error;             // what went wrong, for logs; empty on success
    bool cancelled = false;
    bool isDone = false;

    // The first header of that name (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
};

// Whether a URL may be fetched: https to any host, http only to a loopback host
// (127.0.0.0/8, ::1, localhost). Anything else, or text that is no URL, is refused; `why`
// then says so.
bool IsAllowedWebUrl(std::string_view url, std::string* why = nullptr);
bool IsLoopbackHost(std::string_view host);
// The lower-case host of an absolute URL; none when the text is no URL.
std::optional<std::string> WebUrlHost(std::string_view url);

} // namespace Engine
