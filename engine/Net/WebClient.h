#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Net/WebRequest.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Engine {

class Runtime;

using WebRequestId = std::uint64_t;

// Web transfers on one non-blocking transfer engine. Poll advances them and calls back, on
// the polling (main) thread, for each that ended; a runtime's client (`Runtime::Service`)
// polls in the Network frame phase, a client made without a runtime is polled by hand.
// Every request completes exactly once: answered, failed, refused or cancelled. Callbacks
// never run inside Send or Cancel, only inside Poll (or the destructor, for requests still
// open then, as cancelled). Not thread-safe: use it from the main thread.
class WebClient final {
public:
    using Callback = std::function<void(WebResponse)>;

    WebClient();
    explicit WebClient(Runtime& runtime);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a transfer. A URL outside the allowed schemes and hosts, an empty method or a
    // header with a line break (or a name with ':') completes in the next Poll as a
    // connection error, without any connection.
    WebRequestId Send(WebRequest request, Callback onDone);
    // The same as a task; cancelling `token` cancels the transfer (the task then yields the
    // cancelled response rather than faulting).
    Task<WebResponse> SendAsync(WebRequest request, CancellationToken token = {});
    // Stops an open transfer; it completes in the next Poll as a cancelled connection
    // error. False when `id` is not open (finished, cancelled or unknown).
    bool Cancel(WebRequestId id);

    // Advances every transfer without blocking and delivers the ones that ended.
    void Poll();
    // Blocks until a transfer's socket is ready or `max` passed (tools and tests on real
    // sockets; the game never waits).
    void Wait(std::chrono::milliseconds max);
    // Waits and polls until `done` holds or `max` passed; returns `done()`.
    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds max);

    std::size_t OpenCount() const noexcept;
    // The share of an open transfer's answer body received so far, 0 to 1 (0 while the
    // length is not known); none when `id` is not open.
    std::optional<float> DownloadProgress(WebRequestId id) const;

private:
    struct Transfer;
    void Start(Transfer& transfer);
    void Finish(Transfer& transfer, int code);
    void Fail(Transfer& transfer, std::string error);
    void Close(Transfer& transfer);
    std::unique_ptr<Transfer> Take(Transfer& transfer);

    void* m_multi = nullptr;
    Runtime* m_runtime = nullptr;
    std::uint64_t m_hook = 0;
    WebRequestId m_nextId = 1;
    std::vector<std::unique_ptr<Transfer>> m_open;
    std::vector<std::unique_ptr<Transfer>> m_done;
};

} // namespace Engine
