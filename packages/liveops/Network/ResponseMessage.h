#pragma once

#include <cstdint>
#include <optional>

#include "engine/Json/Json.h"
#include "engine/Net/Http/HttpMessages.h"
#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

// Completed: an answer arrived and was read (or, from 500 on, not read); Failed: anything
// else. The client never leaves ServerError in a result.
using StatusCode = Engine::StatusCode;

// What every result has whatever its records: the outcome, the HTTP code (0 until an
// answer arrived) and when the call began.
class ResponseMessageBase {
public:
    virtual ~ResponseMessageBase() = default;

    SolVendar::LiveOpsSdk::StatusCode StatusCode = SolVendar::LiveOpsSdk::StatusCode::Completed;
    std::int32_t HttpStatusCode = 0;
    Engine::DateTime RequestStartTime{};

    virtual bool HasData() const noexcept = 0;
    // Below 300 (signed: no lower bound), Completed, and a success record read.
    bool IsSuccessful() const noexcept {
        return HttpStatusCode < 300 && StatusCode == SolVendar::LiveOpsSdk::StatusCode::Completed && HasData();
    }
};

// The result of one call. Data holds the body read as the success record (codes below 400),
// ErrorData as the error record (400 to 499); each is empty when not read and when the body
// was the JSON null.
template <typename TSuccessData, typename TErrorData>
class ResponseMessage final : public ResponseMessageBase {
public:
    std::optional<TSuccessData> Data;
    std::optional<TErrorData> ErrorData;

    bool HasData() const noexcept override { return Data.has_value(); }
};

// The error record of every endpoint: a body that is a JSON object (or null), kept as
// nothing more than the fact that it was read.
struct ErrorResponse {};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const ErrorResponse&) {
    j = BasicJsonType::object();
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, ErrorResponse&) {
    if (!j.is_object()) throw Engine::FormatError(std::string("ErrorResponse expected an object, found ") + j.type_name());
}

} // namespace SolVendar::LiveOpsSdk
