#include "packages/liveops/Network/EngineHttpClient.h"

#include <cctype>
#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/StrictJsonReading.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Tasks/Delay.h"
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
    const Engine::WebResponse response = co_await m_web.SendAsync(std::move(request));
    const bool isError = response.result == Engine::WebResult::ConnectionError;
    if (m_logger->Enabled()) {
        const double elapsed = std::chrono::duration<double, std::milli>(Engine::Clock::Get().Monotonic() - began).count();
        m_logger->Log(fmt::format("[SVDLiveOps][Http] Response {} \"{}\" {} isDone: {} isError: {} time: {} ms\n{}\n", verb, url,
                                  response.responseCode, TrueFalse(response.isDone), TrueFalse(isError), elapsed,
                                  LogText::Excerpt(response.body)));
    }
    result.HttpStatusCode = static_cast<std::int32_t>(response.responseCode);
    if (isError) {
        if (m_logger->Enabled()) m_logger->Log(fmt::format("webRequest failed with error code: {}", response.responseCode));
        co_return;
    }

    if (!response.body.empty() && response.responseCode < 500) {
        co_await Engine::Delay(std::chrono::milliseconds(1));
        std::exception_ptr unreadable;
        try {
            Engine::JsonParseResult parsed = Engine::TryParseJson(response.body);
            if (!parsed.Value) throw Engine::FormatError(parsed.Error);
            // An answer is its record or nothing: a member of the wrong type fails it.
            const Engine::StrictJsonReading strict;
            if (response.responseCode < 400)
                call.readSuccess(*parsed.Value);
            else
                call.readError(*parsed.Value);
        } catch (...) {
            unreadable = std::current_exception();
        }
        if (unreadable) {
            m_logger->LogError(fmt::format("[SVDLiveOps][Http] Failed to deserialize response {} \"{}\" {} isDone: {} isError: {}\n{}\n",
                                           verb, url, response.responseCode, TrueFalse(response.isDone), TrueFalse(isError),
                                           LogText::Excerpt(response.body)));
            // The reader's message may quote the answer (a parse error its last token): cut too.
            Engine::Log::Write(Engine::LogLevel::Error, LogText::Excerpt(Engine::DescribeException(unreadable)), true);
            co_return;
        }
        co_await Engine::Delay(std::chrono::milliseconds(1));
    }
    result.StatusCode = StatusCode::Completed;
}

} // namespace SolVendar::LiveOpsSdk
