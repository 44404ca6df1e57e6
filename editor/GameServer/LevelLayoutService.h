#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "editor/REST/LevelEditorErrorResponse.h"
#include "engine/Net/Http/HttpMessages.h"
#include "engine/Net/Http/IHttpClient.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/GameServer/GameServerConfig.h"

namespace Client::LevelEditor {

template <typename TResponse>
using LevelLayoutResponse = Engine::ResponseMessage<TResponse, LevelEditorErrorResponse>;

// What the level-layout commands send with: the game-server configuration (its server URL
// and app id read at each send, under the runtime's settings) and the editor's user token.
// Each send uses a client of its own; nothing waits, retries or catches.
struct LevelLayoutService {
    static constexpr const char* UserTokenVariable = "HEXGAME_LEVEL_LAYOUT_USER_TOKEN";
    static constexpr const char* LevelLayoutsPath = "api/internal/zorvik/level_layouts";

    std::shared_ptr<const SolVendar::GameServer::GameServerConfig> Config;
    std::optional<std::string> UserToken;

    // The configuration with the token of UserTokenVariable (none when unset or empty).
    static LevelLayoutService FromStart(std::shared_ptr<const SolVendar::GameServer::GameServerConfig> config);
    static std::optional<std::string> UserTokenFromEnvironment();

    // Writes the app id and the token into the request and sends it to `path`. Without a
    // token or a configuration nothing is sent: the task ends at once as a send without
    // connection (Failed, code 0, neither data nor error), after one Error line.
    template <typename TResponse, typename TRequest>
    Engine::Task<LevelLayoutResponse<TResponse>> Send(std::string path, Engine::HttpMethod method, TRequest request) const;

    // The answer of a send that never left: Failed, code 0, `error` as its error record.
    template <typename TResponse>
    static Engine::Task<LevelLayoutResponse<TResponse>> Unsent(std::optional<LevelEditorErrorResponse> error = std::nullopt);

private:
    // False (one Error line) when a send cannot go out.
    bool CanSend() const;
    // The app id, and a client on the server URL of this moment.
    std::string AppId() const;
    std::shared_ptr<Engine::IHttpClient> NewClient() const;
};

namespace LevelLayoutServiceDetail {

// The frame holds the client until the answer.
template <typename TResponse, typename TRequest>
Engine::Task<LevelLayoutResponse<TResponse>> Transfer(std::shared_ptr<Engine::IHttpClient> client, std::string path,
                                                      Engine::HttpMethod method, TRequest request) {
    co_return co_await client->SendAsync<TRequest, TResponse, LevelEditorErrorResponse>(std::move(path), method,
                                                                                       std::move(request));
}

} // namespace LevelLayoutServiceDetail

template <typename TResponse>
Engine::Task<LevelLayoutResponse<TResponse>> LevelLayoutService::Unsent(std::optional<LevelEditorErrorResponse> error) {
    LevelLayoutResponse<TResponse> response;
    response.statusCode = Engine::StatusCode::Failed;
    response.errorData = std::move(error);
    co_return response;
}

template <typename TResponse, typename TRequest>
Engine::Task<LevelLayoutResponse<TResponse>> LevelLayoutService::Send(std::string path, Engine::HttpMethod method,
                                                                      TRequest request) const {
    if (!CanSend()) return Unsent<TResponse>();
    request.AppId = AppId();
    request.UserToken = *UserToken;
    return LevelLayoutServiceDetail::Transfer<TResponse>(NewClient(), std::move(path), method, std::move(request));
}

} // namespace Client::LevelEditor
