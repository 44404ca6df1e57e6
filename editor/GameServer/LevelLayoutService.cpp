/*
 * Gathers what a level-layout request needs before it leaves. Send asks CanSend first and calls
 * AppId and NewClient only after it passes, because those two dereference Config unchecked. The
 * token is read once, in FromStart, so a later change of the environment variable doesn't reach an
 * existing service.
 */
#include "editor/GameServer/LevelLayoutService.h"

#include <cstdlib>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"

namespace Client::LevelEditor {

LevelLayoutService LevelLayoutService::FromStart(std::shared_ptr<const SolVendar::GameServer::GameServerConfig> config) {
    LevelLayoutService service;
    service.Config = std::move(config);
    service.UserToken = UserTokenFromEnvironment();
    return service;
}

std::optional<std::string> LevelLayoutService::UserTokenFromEnvironment() {
    const char* value = std::getenv(UserTokenVariable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    // The text is copied because getenv's buffer belongs to the environment and may change later.
    return std::string(value);
}

bool LevelLayoutService::CanSend() const {
    // UserToken is a public field, so an empty text is refused here too, although
    // UserTokenFromEnvironment never returns one.
    if (!UserToken || UserToken->empty()) {
        Engine::Log::Error("Level layouts: no user token (set {} before the editor starts); nothing is sent",
                           UserTokenVariable);
        return false;
    }
    if (!Config) {
        Engine::Log::Error("Level layouts: no game-server configuration; nothing is sent");
        return false;
    }
    if (!Config->ServerUrl(Engine::Runtime::Current().Settings())) {
        Engine::Log::Error("Level layouts: the game-server configuration has no server URL; nothing is sent");
        return false;
    }
    return true;
}

std::string LevelLayoutService::AppId() const { return Config->AppId(Engine::Runtime::Current().Settings()); }

std::shared_ptr<Engine::IHttpClient> LevelLayoutService::NewClient() const {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The coroutine in Transfer shares ownership of this client, which keeps it alive after Send
    // has returned.
    auto client = std::make_shared<Engine::EngineHttpClient>(runtime.Local<Engine::WebClient>());
    client->baseUri = Config->ServerUrl(runtime.Settings());
    return client;
}

} // namespace Client::LevelEditor
