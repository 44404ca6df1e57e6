#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Net/Http/HttpMessages.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/Network/ResponseMessage.h"

namespace SolVendar::LiveOpsSdk {

using HttpMethod = Engine::HttpMethod;

// One call with its record types erased: how to write the request, how to read each kind of
// answer into `response`. The readers throw when a body does not fit its record.
struct HttpCall {
    ResponseMessageBase& response;
    std::function<Engine::Json()> writeRequest;
    std::function<void(const Engine::Json&)> readSuccess;
    std::function<void(const Engine::Json&)> readError;
};

// The live-operations service's JSON-over-HTTP transport. Url is the base address (none:
// calls fail at once, unsent). SendAsync never throws for an HTTP failure or an unreadable
// answer: the result tells (ResponseMessage); only a call that cannot start faults.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual std::optional<std::string> Url() const = 0;
    virtual void SetUrl(std::optional<std::string> url) = 0;

    // The typed call; `path` begins with '/'.
    template <typename TRequestMessage, typename TSuccessData, typename TErrorData>
    Engine::Task<ResponseMessage<TSuccessData, TErrorData>> SendAsync(std::string path, HttpMethod method,
                                                                      TRequestMessage requestMessage);

    // What implementations and decorators give: the call with `call.response` filled in.
    virtual Engine::Task<> SendCallAsync(std::string path, HttpMethod method, HttpCall& call) = 0;
};

template <typename TRequestMessage, typename TSuccessData, typename TErrorData>
Engine::Task<ResponseMessage<TSuccessData, TErrorData>> IHttpClient::SendAsync(std::string path, HttpMethod method,
                                                                               TRequestMessage requestMessage) {
    ResponseMessage<TSuccessData, TErrorData> response;
    HttpCall call{
        response,
        [&requestMessage] { return Engine::Json(requestMessage); },
        [&response](const Engine::Json& json) {
            if (json.is_null())
                response.Data.reset();
            else
                response.Data = json.template get<TSuccessData>();
        },
        [&response](const Engine::Json& json) {
            if (json.is_null())
                response.ErrorData.reset();
            else
                response.ErrorData = json.template get<TErrorData>();
        },
    };
    co_await SendCallAsync(std::move(path), method, call);
    co_return response;
}

} // namespace SolVendar::LiveOpsSdk
