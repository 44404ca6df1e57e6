#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Fakes {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;  // without the query
    std::string query; // the raw text after '?', empty when none
    Headers headers;
    std::string body;
    std::chrono::steady_clock::time_point arrival;

    std::string Header(std::string_view name) const; // first of that name (any case), or empty
    bool HasHeader(std::string_view name) const;
};

// What the server does with one request.
struct Answer {
    enum class Kind { Reply, NeverReply, DropMidReply, Trickle };

    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Headers headers;
    std::chrono::milliseconds delay{0}; // before the reply starts
    std::size_t announcedLength = 0;    // DropMidReply: the Content-Length sent before `body` and the cut
    std::size_t chunkBytes = 0;         // Trickle: `body` in pieces of this size ...
    std::chrono::milliseconds interval{0}; // ... with this pause before each

    static Answer Reply(int status, std::string body, std::string contentType = "application/json");
    static Answer Redirect(int status, std::string location);
    static Answer NeverReply();
    // Sends the status line, a Content-Length of `announcedLength`, then `partialBody`, and
    // closes the connection.
    static Answer DropMidReply(std::string partialBody, std::size_t announcedLength);
    // The whole `body` (its full Content-Length announced) in pieces of `chunkBytes`, each
    // after a pause of `interval`; Stop cuts it short.
    static Answer Trickle(int status, std::string body, std::size_t chunkBytes, std::chrono::milliseconds interval,
                          std::string contentType = "application/octet-stream");
    Answer&& After(std::chrono::milliseconds wait) && {
        delay = wait;
        return std::move(*this);
    }
};

using Handler = std::function<Answer(const RecordedRequest&)>;

// A real HTTP (or HTTPS) server on 127.0.0.1 with an ephemeral port, for tests. Each
// route (method and exact path) answers with its scripted answers first, one per request in
// order, then with its handler, then with the fallback handler, then 404. Every request is
// kept. Thread-safe: the server
// answers on its own threads while the test scripts and reads from its own.
class FakeServer final {
public:
    struct Options {
        bool https = false; // a fresh self-signed certificate for 127.0.0.1, made in memory
    };

    FakeServer();
    explicit FakeServer(Options options);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    void Start(); // binds and serves; throws std::runtime_error when it cannot
    void Stop();  // releases held replies and joins; safe to call twice
    bool IsRunning() const noexcept { return m_port != 0; }

    int Port() const noexcept { return m_port; }
    std::string BaseUrl() const;                // "http://127.0.0.1:<port>" (https in https mode)
    std::string Url(std::string_view path) const; // BaseUrl() + path

    void Route(std::string method, std::string path, Handler handler);
    void Default(std::string method, std::string path, Answer answer); // a handler that always gives `answer`
    void Script(std::string method, std::string path, Answer answer); // the next request's answer
    void Script(std::string method, std::string path, std::vector<Answer> answers);
    // Answers every request that no script or route answers (a file tree, say).
    void Fallback(Handler handler);

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> Requests(std::string_view path) const;
    std::size_t Count(std::string_view path) const;
    void ClearRequests();
    // Blocks until `count` requests arrived in all or `max` passed; returns whether they did.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds max) const;

private:
    struct Impl;
    Answer Choose(const RecordedRequest& request);
    // Waits; true when the server is stopping.
    bool Hold(std::chrono::milliseconds wait, bool forever);

    Options m_options;
    std::unique_ptr<Impl> m_impl;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, std::deque<Answer>> m_scripts;
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    Handler m_fallback;
    std::vector<RecordedRequest> m_requests;
};

} // namespace Fakes
