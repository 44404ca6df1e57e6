#pragma once

#include <optional>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Net/Http/HttpMessages.h"

namespace SolVendar::PushNotifications {

// The body of "/api/push_tokens/submit": exactly these six members in this order, a null
// token written as JSON null; never signed.
struct PushTokenRequest : Engine::RequestMessage {
    std::string AppId;
    std::string InstallId;
    std::optional<std::string> PushToken;
    std::string PermissionLevel;
    std::string Os;
    std::string BuildVariant;
};

inline void to_json(Engine::Json& json, const PushTokenRequest& request) {
    json = Engine::Json::object();
    json["app_id"] = request.AppId;
    json["install_id"] = request.InstallId;
    json["push_token"] = request.PushToken ? Engine::Json(*request.PushToken) : Engine::Json(nullptr);
    json["permission_level"] = request.PermissionLevel;
    json["os"] = request.Os;
    json["build_variant"] = request.BuildVariant;
}

} // namespace SolVendar::PushNotifications
