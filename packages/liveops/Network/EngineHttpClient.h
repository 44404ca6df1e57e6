#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Net/WebClient.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/IHttpClient.h"

namespace SolVendar::LiveOpsSdk {

// The client on the engine's web requests. One call:
// - no base address: Failed, code 0, nothing sent or logged;
// - the URL is the base with every '/' trimmed from both ends, then the path;
// - the request record as compact JSON (nulls written, enums as their wire strings); POST and
//   PUT send it with "Content-Type: application/json", GET and DELETE send no body;
// - every request carries `limits` (connect 10 s, total 30 s, answer cap 16 MiB): a time-out
//   or an oversize answer is a connection error;
// - a connection error is Failed with the transport's code (0); any answer is Completed
//   unless its non-empty body, below 500, does not read as its record (below 400 the success
//   record, 400 to 499 the error record), which is Failed with the code set. The read runs
//   between two 1 ms delays;
// - an answer past 64 KiB, and every answer that arrives while one is there, is read (with
//   its excerpt for the lines) on the compute worker (Engine::WorkerPool::Compute), so that no
//   frame waits on its parse; the answers come back on the main thread in the order they
//   arrived. A read the pool drops at shutdown ends the call cancelled.
// Request and answer lines go through the logger's Log, built only while it is enabled; the
// unreadable-answer line through LogError. Logged bodies are LogText::Excerpt's: tokens
// redacted, control characters escaped, cut past 2 KiB.
class EngineHttpClient final : public IHttpClient {
public:
    // The current runtime's web client.
    EngineHttpClient(std::optional<std::string> baseUri, std::shared_ptr<ILiveOpsLogger> logger);
    EngineHttpClient(Engine::WebClient& web, std::optional<std::string> baseUri, std::shared_ptr<ILiveOpsLogger> logger);

    Engine::WebRequestLimits limits;

    std::optional<std::string> Url() const override { return m_baseUri; }
    void SetUrl(std::optional<std::string> url) override { m_baseUri = std::move(url); }

    // A non-empty key's bytes are kept; no call signs with them.
    void SetSignatureKey(std::string_view key);
    const std::optional<std::vector<unsigned char>>& SignatureKey() const noexcept { return m_signatureKey; }

    Engine::Task<> SendCallAsync(std::string path, HttpMethod method, HttpCall& call) override;

    // GET, POST, PUT, DELETE; any other method "".
    static std::string ToHttpVerb(HttpMethod method);
    // The base trimmed of '/' at both ends, then `path`; FormatError when that is no absolute
    // URL.
    static std::string RequestUrl(std::string_view baseUri, std::string_view path);

private:
    Engine::WebClient& m_web;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::optional<std::string> m_baseUri;
    std::optional<std::vector<unsigned char>> m_signatureKey;
    std::size_t m_readsOnWorker = 0; // answers on the worker now (main thread only)
};

} // namespace SolVendar::LiveOpsSdk
