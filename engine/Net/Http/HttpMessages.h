#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Net/Http/LogText.h"
#include "engine/Net/WebRequest.h"
#include "engine/Time/DateTime.h"

namespace Engine {

enum class HttpMethod { Get, Post, Put, Delete, Head, Patch };

// The outcome of a transfer; the client delivers only Completed and Failed.
enum class StatusCode : std::int32_t { Completed = 0, Failed = 1, ServerError = 2 };

// Base of every typed request body. No request here is signed.
struct RequestMessage {
    virtual ~RequestMessage() = default;
    virtual bool Signed() const { return false; }
};

// The result of one send: whether an answer was handled, its HTTP code and its body read as
// the success type (codes below 400) or the error type (400 to 499). Callers decide by
// IsSuccessful or the code, never by exceptions.
template <typename TSuccess, typename TError>
struct ResponseMessage {
    StatusCode statusCode = StatusCode::Completed;
    std::int32_t httpStatusCode = 0;
    std::optional<TSuccess> data;
    std::optional<TError> errorData;
    DateTime requestStartTime{};

    bool IsSuccessful() const noexcept {
        return httpStatusCode == 200 && statusCode == StatusCode::Completed && data.has_value();
    }
};

// An answer body that could not be read; written as an exception entry, never thrown to
// callers. Its message is the reader's, cut and escaped as a logged body.
class ServerResponseDeserializationException final : public std::runtime_error {
public:
    ServerResponseDeserializationException(std::string_view endpoint, const std::exception& inner)
        : std::runtime_error(LogText::Excerpt(inner.what())), m_stackTrace(std::string(endpoint)) {
        m_stackTrace.append("\n").append(typeid(inner).name()).append("\n");
    }
    const std::string& StackTrace() const noexcept { return m_stackTrace; }

private:
    std::string m_stackTrace;
};

// What the transfer of one send brought back, before the body is read.
struct HttpExchange {
    bool answered = false; // an answer arrived (not a connection error, not unsent)
    std::int32_t httpStatusCode = 0;
    DateTime requestStartTime{};
    std::string verb;
    std::string uri;
    std::string body;
    bool isDone = false;
    WebResult result = WebResult::InProgress;
};

} // namespace Engine
