/*
 * Runs HTTP transfers on one libcurl multi handle without blocking. Send puts a Transfer into
 * m_open and either starts it or fails it; Poll drives libcurl and hands ended transfers to
 * Finish, which follows a redirect by starting the same Transfer again or completes it. Completed
 * and failed transfers move from m_open to m_done, and Poll calls back from there. The move is
 * made through Take, so a transfer sits in one list at a time and is completed once.
 */
#include "engine/Net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace Engine {

namespace {

// libcurl's global setup has to come before its other calls, and call_once keeps it to one run
// however many clients are made.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Compares scheme, host and port. The default port is filled in, so an https URL without a port
// and one with :443 both give "https|host|443|". A URL that does not parse gives an empty string,
// which matches nothing, not even another such URL.
bool SameOrigin(const std::string& a, const std::string& b) {
    auto origin = [](const std::string& url) {
        std::string result;
        CURLU* parsed = curl_url();
        if (!parsed) return result;
        if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
            for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
                char* text = nullptr;
                if (curl_url_get(parsed, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) {
                    result.append(text).push_back('|');
                    curl_free(text);
                }
            }
        }
        curl_url_cleanup(parsed);
        return result;
    };
    const std::string left = origin(a);
    return !left.empty() && left == origin(b);
}

bool IsNamed(const std::string& header, std::string_view name) {
    // Equal sizes also keep header[i] in range below.
    if (header.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

} // namespace

// State of one request across all its hops. The id, callback, deadline and redirect count last for
// the whole request, while the easy handle and header list are made anew for each hop. libcurl
// holds pointers to this object, so it must not move in memory; the lists therefore hold
// unique_ptrs.
struct WebClient::Transfer {
    WebRequestId id = 0;
    WebRequest request; // method, URL and body of the current hop
    Callback onDone;
    // Owned, like headerList; Close frees both and sets them to null.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::chrono::steady_clock::time_point deadline{};
    int redirects = 0;
    bool oversize = false;
    bool cancelled = false;
    std::string answer;
    WebHeaders headers;
    WebResponse response;
    CancellationTokenRegistration registration;
    // libcurl writes here while the easy handle lives, so the buffer must outlast the handle.
    char errorText[CURL_ERROR_SIZE] = {};

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // Checked before the append, so `answer` never grows past the limit even when the server
        // announced no length.
        if (transfer.answer.size() + bytes > transfer.request.limits.maxAnswerBytes) {
            transfer.oversize = true;
            return bytes == 0 ? 1 : 0; // anything but `bytes` stops the transfer
        }
        transfer.answer.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            transfer.headers.clear(); // a new answer (after 100 Continue or a redirect)
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Split at the first colon, so colons inside a value are kept. The blank line that
            // ends the headers has no colon and adds nothing.
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            transfer.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        return bytes;
    }
};

WebClient::WebClient() {
    InitCurlOnce();
    m_multi = curl_multi_init();
    if (!m_multi) throw InvalidOperationError("The web transfer engine could not start.");
}

WebClient::WebClient(Runtime& runtime) : WebClient() {
    m_runtime = &runtime;
    // The hook holds `this`, so the destructor has to remove it.
    m_hook = runtime.AddPhaseHook(FramePhase::Network, [this] { Poll(); });
}

WebClient::~WebClient() {
    // Whatever is still open completes as cancelled; callbacks that send again get their
    // requests cancelled in the next round.
    for (int round = 0; round < 8 && (!m_open.empty() || !m_done.empty()); ++round) {
        // Fail takes the front transfer out of m_open, which is what ends this loop.
        while (!m_open.empty()) {
            Transfer& transfer = *m_open.front();
            transfer.cancelled = true;
            Fail(transfer, "cancelled: the web client closed");
        }
        Poll();
    }
    // The round limit keeps a callback that sends again each time from holding up the destructor
    // forever; what is then left is closed without a callback. Easy handles must leave the multi
    // handle before that is cleaned up.
    for (auto& transfer : m_open) Close(*transfer);
    m_open.clear();
    m_done.clear();
    if (m_runtime) m_runtime->RemovePhaseHook(m_hook);
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

WebRequestId WebClient::Send(WebRequest request, Callback onDone) {
    auto owned = std::make_unique<Transfer>();
    Transfer& transfer = *owned;
    transfer.id = m_nextId++;
    transfer.request = std::move(request);
    transfer.onDone = std::move(onDone);
    // A total of zero or less means no deadline, marked by time_point::max().
    const auto total = transfer.request.limits.totalTimeout;
    transfer.deadline = total.count() > 0 ? std::chrono::steady_clock::now() + total
                                          : std::chrono::steady_clock::time_point::max();
    // The transfer joins m_open before the checks, since Fail moves it to m_done from there.
    m_open.push_back(std::move(owned));
    std::string why;
    const auto breaksLines = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    const bool badHeader = std::any_of(transfer.request.headers.begin(), transfer.request.headers.end(), [&](const auto& header) {
        // A line break would end the header and begin another one, and a ':' in the name would
        // shift the start of the value.
        return header.first.empty() || breaksLines(header.first) || breaksLines(header.second) || header.first.find(':') != std::string::npos;
    });
    const bool badMethod = transfer.request.method.empty() ||
                           transfer.request.method.find_first_of(" \t\r\n") != std::string::npos;
    if (badMethod || badHeader) {
        Fail(transfer, badMethod ? "refused request (no usable method)" : "refused request (a header name or value breaks the header)");
    } else if (!IsAllowedWebUrl(transfer.request.url, &why)) {
        std::string error = "refused URL (";
        error.append(why).append(")");
        Fail(transfer, std::move(error));
    } else {
        Start(transfer);
    }
    // Still valid after Fail: the owning pointer may have moved to m_done, but the object stays
    // where it was.
    return transfer.id;
}

Task<WebResponse> WebClient::SendAsync(WebRequest request, CancellationToken token) {
    TaskCompletionSource<WebResponse> source;
    const WebRequestId id = Send(std::move(request), [source](WebResponse response) { source.TrySetResult(std::move(response)); });
    if (token.CanBeCanceled()) {
        // A request that Send refused has already left m_open and gets no registration; its result
        // comes with the next Poll.
        for (auto& transfer : m_open)
            if (transfer->id == id) {
                Transfer* open = transfer.get(); // stays alive if Register cancels at once
                open->registration = token.Register([this, id] { Cancel(id); });
                // If Register cancelled at once, m_open has lost an element and the loop's
                // iterators are invalid, so the loop must end here.
                break;
            }
    }
    return source.Task();
}

bool WebClient::Cancel(WebRequestId id) {
    for (auto& transfer : m_open)
        if (transfer->id == id) {
            // Set before Fail, which copies the flag into the response.
            transfer->cancelled = true;
            Fail(*transfer, "cancelled");
            // Fail has erased from m_open, so the loop must not go on.
            return true;
        }
    return false;
}

// Starts one hop, called by Send for the first and by Finish after a redirect. The time allowed is
// what is left until the request's deadline: with a total of 10 s and 4 s spent on the first hop,
// the second gets 6000 ms.
void WebClient::Start(Transfer& transfer) {
    WebRequest& request = transfer.request;
    long remaining = 0;
    if (transfer.deadline != std::chrono::steady_clock::time_point::max()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - std::chrono::steady_clock::now());
        // Zero must not reach CURLOPT_TIMEOUT_MS, where it means no time limit.
        if (left.count() <= 0) {
            Fail(transfer, "timed out");
            return;
        }
        remaining = static_cast<long>(left.count());
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail(transfer, "the transfer could not be created");
        return;
    }
    // Stored before anything else can fail, so that Close finds the handle.
    transfer.easy = easy;
    transfer.answer.clear();
    transfer.headers.clear();
    transfer.errorText[0] = '\0';

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets Poll get from a finished handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L); // redirects are checked and followed here
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // At least 1, because 0 would select libcurl's own default.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<long long>(1, request.limits.connectTimeout.count())));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, remaining);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, request.limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.limits.lowSpeedTime.count()));
    // Stops an answer whose announced length is too large before its body arrives; OnBody counts
    // the bytes that do arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxAnswerBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    const std::string& method = request.method;
    bool hasBody = false;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // The post options below make libcurl send a POST; CURLOPT_CUSTOMREQUEST replaces just the
        // method word, for example with PUT.
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        // A DELETE without a body sends none, while a PUT or POST without one sends a body of
        // length 0.
        if (method != "DELETE" || !request.body.empty()) {
            hasBody = true;
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl keeps this pointer and makes no copy, so request.body must not change until
            // Close. The explicit size lets the body hold null bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        }
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        if (IsNamed(name, "Content-Type")) hasContentType = true;
        std::string line = name;
        // libcurl reads "Name:" as an order to leave the header out and "Name;" as a header
        // without a value.
        if (value.empty()) {
            line.push_back(';'); // a header with an empty value
        } else {
            line.append(": ").append(value);
        }
        transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
    }
    // Without this line libcurl would label the body as form data.
    if (hasBody && !hasContentType) transfer.headerList = curl_slist_append(transfer.headerList, "Content-Type:");
    // Keeps libcurl from sending "Expect: 100-continue" and waiting for the server's go-ahead
    // before a larger body.
    transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);

    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) Fail(transfer, "the transfer could not start");
}

// The easy handle goes first, since it uses the header list without a copy. The null checks allow
// a second call, and Start can fill both fields again.
void WebClient::Close(Transfer& transfer) {
    if (transfer.easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    if (transfer.headerList) {
        curl_slist_free_all(transfer.headerList);
        transfer.headerList = nullptr;
    }
}

// Hands over ownership, or null when the transfer is no longer open. It erases from m_open, so
// iterators into that list are invalid afterwards.
std::unique_ptr<WebClient::Transfer> WebClient::Take(Transfer& transfer) {
    const auto found = std::find_if(m_open.begin(), m_open.end(), [&](const auto& open) { return open.get() == &transfer; });
    if (found == m_open.end()) return nullptr;
    std::unique_ptr<Transfer> owned = std::move(*found);
    m_open.erase(found);
    return owned;
}

// Ends a transfer at any stage, started or not, and drops whatever part of an answer had arrived.
// The callback does not run here; the transfer waits in m_done for Poll.
void WebClient::Fail(Transfer& transfer, std::string error) {
    Close(transfer);
    WebResponse& response = transfer.response;
    response.result = WebResult::ConnectionError;
    response.responseCode = 0;
    response.body.clear();
    response.headers.clear();
    response.url = transfer.request.url;
    response.error = std::move(error);
    response.cancelled = transfer.cancelled;
    response.isDone = true;
    if (auto owned = Take(transfer)) m_done.push_back(std::move(owned));
}

void WebClient::Finish(Transfer& transfer, int code) {
    const auto result = static_cast<CURLcode>(code);
    if (result != CURLE_OK) {
        std::string error;
        // When OnBody stops the transfer, libcurl reports a write error, so the flag is needed to
        // name the real cause. The result code covers a length announced as too large.
        if (transfer.oversize || result == CURLE_FILESIZE_EXCEEDED) {
            error = "the answer is larger than ";
            error.append(std::to_string(transfer.request.limits.maxAnswerBytes)).append(" bytes");
        } else {
            error = curl_easy_strerror(result);
            if (transfer.errorText[0] != '\0') error.append(": ").append(transfer.errorText);
        }
        Fail(transfer, std::move(error));
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    const char* location = nullptr;
    // With following turned off, libcurl still gives the absolute URL it would have gone to.
    curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
    // Other 3xx answers, such as 304, are delivered as they are and count as Success.
    const bool redirect = location && (status == 301 || status == 302 || status == 303 || status == 307 || status == 308);
    if (redirect) {
        // Copied, because `location` belongs to the easy handle that Close frees.
        const std::string target = location;
        std::string why;
        // Counted before the comparison: with maxRedirects at 5, five are followed and the sixth
        // fails.
        if (++transfer.redirects > transfer.request.limits.maxRedirects) {
            Fail(transfer, "too many redirects");
        } else if (!IsAllowedWebUrl(target, &why)) {
            std::string error = "refused redirect to ";
            error.append(target).append(" (").append(why).append(")");
            Fail(transfer, std::move(error));
        } else {
            // Must come before the request is changed, as the handle still points at request.body.
            Close(transfer);
            WebRequest& request = transfer.request;
            // Credentials meant for one origin are not passed on to another. They stay removed for
            // later hops, even back to the first origin. The comparison needs the old request.url,
            // so it precedes the assignment below.
            if (!SameOrigin(request.url, target))
                std::erase_if(request.headers, [](const auto& header) {
                    return IsNamed(header.first, "Authorization") || IsNamed(header.first, "Cookie");
                });
            // 303 turns every method but HEAD into GET; 301 and 302 do so for POST alone; 307 and
            // 308 keep method and body. A PUT answered with 303 becomes a GET, with 302 it stays a
            // PUT.
            if (status == 303 ? request.method != "HEAD" : (status != 307 && status != 308 && request.method == "POST")) {
                request.method = "GET";
                request.body.clear();
                std::erase_if(request.headers, [](const auto& header) { return IsNamed(header.first, "Content-Type"); });
            }
            request.url = target;
            // The transfer has stayed in m_open, so it keeps its id and can still be cancelled.
            Start(transfer);
        }
        return;
    }
    char* effective = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective);
    WebResponse& response = transfer.response;
    // An error status still delivers its body and headers.
    response.result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
    response.responseCode = status;
    response.body = std::move(transfer.answer);
    response.headers = std::move(transfer.headers);
    // Copied before Close, which frees the string behind `effective`.
    response.url = effective ? effective : transfer.request.url;
    response.isDone = true;
    Close(transfer);
    if (auto owned = Take(transfer)) m_done.push_back(std::move(owned));
}

void WebClient::Poll() {
    if (!m_open.empty()) {
        auto* multi = static_cast<CURLM*>(m_multi);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Finish removes the handle, which invalidates `message`, so the result is read before
            // the call and nothing after it.
            if (transfer) Finish(*transfer, static_cast<int>(message->data.result));
        }
    }
    if (m_done.empty()) return;
    // Callbacks may call Send or Cancel, which can add to m_done. Working on a separate list keeps
    // this loop's iterators valid and leaves the new entries for a later Poll.
    std::vector<std::unique_ptr<Transfer>> done = std::move(m_done);
    m_done.clear();
    for (auto& transfer : done) {
        Callback callback = std::move(transfer->onDone);
        WebResponse response = std::move(transfer->response);
        // The transfer is destroyed before its callback runs, so callback and response are moved
        // out first.
        transfer.reset();
        if (!callback) continue;
        try {
            callback(std::move(response));
        } catch (...) {
            Log::Exception(std::current_exception(), "A web request's completion");
        }
    }
}

void WebClient::Wait(std::chrono::milliseconds max) {
    // Negative waits become 0. curl_multi_poll waits out the time even when there is no transfer
    // to watch.
    curl_multi_poll(static_cast<CURLM*>(m_multi), nullptr, 0, static_cast<int>(std::max<long long>(0, max.count())), nullptr);
}

bool WebClient::PollUntil(const std::function<bool()>& done, std::chrono::milliseconds max) {
    const auto end = std::chrono::steady_clock::now() + max;
    // Polls once before the first check, so even a `max` of 0 delivers what is ready.
    Poll();
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // Waits at most 20 ms at a time, so a `done` that depends on something other than a socket
        // is also checked again soon.
        Wait(std::min(left, std::chrono::milliseconds(20)));
        Poll();
    }
    return true;
}

std::size_t WebClient::OpenCount() const noexcept { return m_open.size(); }

std::optional<float> WebClient::DownloadProgress(WebRequestId id) const {
    for (const auto& transfer : m_open) {
        if (transfer->id != id) continue;
        // Stays -1 when no length is known or the transfer has no handle. With 512 of 2048 bytes
        // received the result is 0.25; a redirect clears `answer`, so the share can fall again.
        curl_off_t length = -1;
        if (transfer->easy) curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length <= 0) return 0.0f;
        return std::min(1.0f, static_cast<float>(static_cast<double>(transfer->answer.size()) / static_cast<double>(length)));
    }
    return std::nullopt;
}

} // namespace Engine
