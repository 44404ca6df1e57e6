#include "packages/liveops/Network/EngineHttpClient.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/StrictJsonReading.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tasks/WorkerPool.h"
#include "engine/Time/Clock.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

bool IsAbsoluteUrl(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (const char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    const std::string_view rest = url.substr(colon + 3);
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// Answers up to this size are read on the main thread: their read takes well under a
// millisecond, less than the hop to the worker and back, which costs a frame.
constexpr std::size_t kReadInPlaceBytes = 64 * 1024;

// Why the body does not read as the call's record (an answer is its record or nothing: a
// member of the wrong type fails it), cut for the log since the reader may quote the answer
// (a parse error its last token); none when it reads.
std::optional<std::string> Unreadable(HttpCall& call, std::string_view body, std::int64_t code) {
    try {
        Engine::JsonParseResult parsed = Engine::TryParseJson(body);
        if (!parsed.Value) throw Engine::FormatError(parsed.Error);
        const Engine::StrictJsonReading strict;
        if (code < 400)
            call.readSuccess(*parsed.Value);
        else
            call.readError(*parsed.Value);
        return std::nullopt;
    } catch (...) {
        return LogText::Excerpt(Engine::DescribeException(std::current_exception()));
    }
}

// The work on an answer that may run on a worker: the read, and the body's excerpt for the
// lines when one is written.
struct AnswerRead {
    std::optional<std::string> unreadable;
    std::optional<std::string> excerpt;
};

AnswerRead ReadAnswer(HttpCall& call, std::string_view body, std::int64_t code, bool readable, bool logged) {
    AnswerRead read;
    if (readable) read.unreadable = Unreadable(call, body, code);
    if (logged || read.unreadable) read.excerpt = LogText::Excerpt(body);
    return read;
}

// Counts an answer on the worker for as long as its read lasts.
class ReadOnWorker final {
public:
    explicit ReadOnWorker(std::size_t& count) : m_count(count) { ++m_count; }
    ~ReadOnWorker() { --m_count; }
    ReadOnWorker(const ReadOnWorker&) = delete;
    ReadOnWorker& operator=(const ReadOnWorker&) = delete;

private:
    std::size_t& m_count;
};

// What the body of a failed send, or of an unreadable answer, says in the log.
void LogException(ILiveOpsLogger& logger, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logger.Log(e.what());
    } catch (...) {
        logger.Log("unknown exception");
    }
}

} // namespace

EngineHttpClient::EngineHttpClient(std::optional<std::string> baseUri, std::shared_ptr<ILiveOpsLogger> logger)
    : EngineHttpClient(Engine::Runtime::Current().Local<Engine::WebClient>(), std::move(baseUri), std::move(logger)) {}

EngineHttpClient::EngineHttpClient(Engine::WebClient& web, std::optional<std::string> baseUri, std::shared_ptr<ILiveOpsLogger> logger)
    : m_web(web), m_logger(std::move(logger)), m_baseUri(std::move(baseUri)) {
    if (!m_logger) throw Engine::ArgumentNullError("The live-ops HTTP client needs a logger.");
}

void EngineHttpClient::SetSignatureKey(std::string_view key) {
    if (key.empty()) return;
    m_signatureKey = std::vector<unsigned char>(key.begin(), key.end());
}

std::string EngineHttpClient::ToHttpVerb(HttpMethod method) { return Engine::EngineHttpClient::ToHttpVerb(method); }

std::string EngineHttpClient::RequestUrl(std::string_view baseUri, std::string_view path) {
    const auto first = baseUri.find_first_not_of('/');
    std::string url;
    if (first != std::string_view::npos) url = baseUri.substr(first, baseUri.find_last_not_of('/') - first + 1);
    url.append(path);
    if (!IsAbsoluteUrl(url)) throw Engine::FormatError(fmt::format("The live-ops URL \"{}\" is not an absolute URI.", url));
    return url;
}

Engine::Task<> EngineHttpClient::SendCallAsync(std::string path, HttpMethod method, HttpCall& call) {
    ResponseMessageBase& result = call.response;
    result.StatusCode = StatusCode::Failed;
    result.HttpStatusCode = 0;
    result.RequestStartTime = Engine::DateTime::UtcNow();
    const auto began = Engine::Clock::Get().Monotonic();
    const std::optional<std::string> base = m_baseUri; // read once: a later SetUrl leaves this call
    if (!base) co_return;

    const std::string url = RequestUrl(*base, path);
    const std::string verb = ToHttpVerb(method);
    std::string json;
    std::exception_ptr serialisation;
    try {
        json = Engine::DumpJson(call.writeRequest());
    } catch (...) {
        serialisation = std::current_exception();
    }
    if (serialisation) {
        m_logger->Log("[SVDLiveOps][Http] Exception during json serialization");
        LogException(*m_logger, serialisation);
        co_return;
    }
    if (m_logger->Enabled())
        m_logger->Log(fmt::format("[SVDLiveOps][Http] Request {} \"{}\"\n{}\n", verb, url, LogText::Excerpt(json)));

    Engine::WebRequest request;
    request.method = verb;
    request.url = url;
    request.limits = limits;
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
        request.body = std::move(json);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    // The answer comes by pointer: co_await hands each awaiter a copy of a copyable result,
    // and an answer may be megabytes.
    Engine::TaskCompletionSource<std::shared_ptr<Engine::WebResponse>> answered;
    m_web.Send(std::move(request), [answered](Engine::WebResponse answer) {
        answered.TrySetResult(std::make_shared<Engine::WebResponse>(std::move(answer)));
    });
    const std::shared_ptr<Engine::WebResponse> answer = co_await answered.Task();
    Engine::WebResponse& response = *answer;
    const bool isError = response.result == Engine::WebResult::ConnectionError;
    const bool logged = m_logger->Enabled();
    const double elapsed = std::chrono::duration<double, std::milli>(Engine::Clock::Get().Monotonic() - began).count();
    result.HttpStatusCode = static_cast<std::int32_t>(response.responseCode);
    const bool readable = !isError && !response.body.empty() && response.responseCode < 500;

    // A large answer's read and log excerpt (a parse, a hash) cost more than a frame: they run
    // on the compute worker, and so does every answer that arrives while one is there, so that
    // the answers come back in the order they arrived (the worker is one thread). The body
    // goes with the job and is freed there; the lines take the excerpt the job made.
    AnswerRead read;
    const bool onWorker = m_readsOnWorker > 0 || (response.body.size() > kReadInPlaceBytes && (readable || logged));
    if (onWorker) {
        const ReadOnWorker counted(m_readsOnWorker);
        // Made before the co_await: g++ 12 may destroy a temporary of a co_await expression
        // twice, and this one owns the body.
        auto job = [&call, body = std::move(response.body), code = response.responseCode, readable, logged] {
            return ReadAnswer(call, body, code, readable, logged);
        };
        Engine::Task<AnswerRead> reading = Engine::WorkerPool::Compute()->Run(std::move(job));
        read = co_await reading;
    }
    const auto excerpt = [&] { return read.excerpt ? *read.excerpt : LogText::Excerpt(response.body); };

    if (logged)
        m_logger->Log(fmt::format("[SVDLiveOps][Http] Response {} \"{}\" {} isDone: {} isError: {} time: {} ms\n{}\n", verb, url,
                                  response.responseCode, TrueFalse(response.isDone), TrueFalse(isError), elapsed, excerpt()));
    if (isError) {
        if (logged) {
            m_logger->Log(fmt::format("webRequest failed with error code: {}", response.responseCode));
            // Why, in the transfer's words: refused, cut, oversize, a redirect loop, a time-out.
            if (!response.error.empty())
                m_logger->Log(fmt::format("[SVDLiveOps][Http] {} \"{}\" failed: {}", verb, url, LogText::Escaped(response.error)));
        }
        co_return;
    }

    if (readable) {
        if (!onWorker) {
            co_await Engine::Delay(std::chrono::milliseconds(1));
            read.unreadable = Unreadable(call, response.body, response.responseCode);
        }
        if (read.unreadable) {
            m_logger->LogError(fmt::format("[SVDLiveOps][Http] Failed to deserialize response {} \"{}\" {} isDone: {} isError: {}\n{}\n",
                                           verb, url, response.responseCode, TrueFalse(response.isDone), TrueFalse(isError),
                                           excerpt()));
            Engine::Log::Write(Engine::LogLevel::Error, *read.unreadable, true);
            co_return;
        }
        if (!onWorker) co_await Engine::Delay(std::chrono::milliseconds(1));
    }
    result.StatusCode = StatusCode::Completed;
}

} // namespace SolVendar::LiveOpsSdk
