#pragma once

#include <chrono>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"
#include "engine/Net/Http/HttpMessages.h"
#include "engine/Net/Http/LogRedaction.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/Task.h"

namespace Engine {

// A JSON-over-HTTP client bound to one base URI. A send never throws for HTTP-level
// failures: the envelope tells whether an answer was handled (Completed), its code and the
// body read by status band. Implementations give the transfer (TransferAsync); reading the
// answer is shared:
// - no answer (nothing sent, connection error): Failed, the code as reported;
// - an answer below 500: after a 1 ms timer hop, a code below 400 reads the body ("{}" when
//   blank) as TSuccess, 400 to 499 as TError, then another 1 ms hop; a body that cannot be
//   read gives Failed with the code set, one Error line and one exception entry; the body is
//   read under StrictJsonReading, so a value of the wrong type (or a top level that is no
//   object, for a record) is such a body, not a record of defaults;
// - every answer read (or of 500 and above, not read) ends Completed with its code.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // The transfer of a text send: the request built from `path`, `method` and the JSON text
    // `postContent` (signed when `isSigned`), sent and awaited.
    virtual Task<HttpExchange> TransferAsync(std::string path, HttpMethod method, std::string postContent, bool isSigned) = 0;

    template <typename TSuccess, typename TError>
    Task<ResponseMessage<TSuccess, TError>> SendAsync(std::string path, HttpMethod method, std::string postContent, bool isSigned);

    // The typed send: the request serialised to JSON first; a request that cannot be
    // serialised gives Failed, code 0, logged.
    template <typename TRequest, typename TSuccess, typename TError>
    Task<ResponseMessage<TSuccess, TError>> SendAsync(std::string path, HttpMethod method, TRequest request);

protected:
    static void LogUnreadableAnswer(const HttpExchange& exchange, const std::string& path, const std::string& body,
                                    const std::exception& error);
};

template <typename TSuccess, typename TError>
Task<ResponseMessage<TSuccess, TError>> IHttpClient::SendAsync(std::string path, HttpMethod method, std::string postContent,
                                                               bool isSigned) {
    const HttpExchange exchange = co_await TransferAsync(path, method, std::move(postContent), isSigned);
    ResponseMessage<TSuccess, TError> envelope;
    envelope.statusCode = StatusCode::Failed;
    envelope.requestStartTime = exchange.requestStartTime;
    envelope.httpStatusCode = exchange.httpStatusCode;
    if (!exchange.answered) co_return envelope;

    std::string body = exchange.body;
    if (body.find_first_not_of(" \t\r\n\f\v") == std::string::npos) body = "{}";
    if (exchange.httpStatusCode < 500) {
        co_await Delay(std::chrono::milliseconds(1));
        bool read = false;
        try {
            // Nesting is bounded: reading and logging the value walk it recursively.
            JsonParseResult parsed = TryParseJson(body);
            if (!parsed.Value) throw FormatError(parsed.Error);
            const Json json = std::move(*parsed.Value);
            // An answer is what it claims or nothing: a wrong type fails it.
            const StrictJsonReading strict;
            if (exchange.httpStatusCode < 400) {
                envelope.data = json.get<TSuccess>();
            } else {
                envelope.errorData = json.get<TError>();
            }
            read = true;
        } catch (const std::exception& error) {
            LogUnreadableAnswer(exchange, path, body, error);
        }
        if (!read) co_return envelope;
        co_await Delay(std::chrono::milliseconds(1));
    }
    envelope.statusCode = StatusCode::Completed;
    envelope.httpStatusCode = exchange.httpStatusCode;
    co_return envelope;
}

template <typename TRequest, typename TSuccess, typename TError>
Task<ResponseMessage<TSuccess, TError>> IHttpClient::SendAsync(std::string path, HttpMethod method, TRequest request) {
    static_assert(std::is_base_of_v<RequestMessage, TRequest>, "typed requests derive from RequestMessage");
    std::string text;
    bool serialised = false;
    try {
        text = DumpJson(Json(request));
        serialised = true;
    } catch (const std::exception& error) {
        Log::Error("[SVDSDK][Http] Failed to serialize request");
        Log::Exception(error);
    }
    if (!serialised) {
        ResponseMessage<TSuccess, TError> envelope;
        envelope.statusCode = StatusCode::Failed;
        envelope.requestStartTime = DateTime::UtcNow();
        co_return envelope;
    }
    const bool isSigned = static_cast<const RequestMessage&>(request).Signed();
    co_return co_await SendAsync<TSuccess, TError>(std::move(path), method, std::move(text), isSigned);
}

} // namespace Engine
