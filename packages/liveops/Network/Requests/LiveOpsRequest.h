#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/Network/Requests/Platform.h"

namespace SolVendar::LiveOpsSdk {

// The body of every live-operations call, written with its eleven keys in this order.
struct LiveOpsRequest {
    struct AttributeArguments {
        Engine::Json Value; // as it was set
    };
    struct Attribute {
        std::string Key;
        AttributeArguments Arguments;
    };
    // Also the element of the persisted trigger queue.
    struct Trigger {
        std::string Key;
        Engine::Json Arguments = Engine::Json::object(); // argument name -> value
    };

    std::optional<std::string> AppId; // null without a game-server configuration
    std::string InstallId;
    std::string UserId;
    std::string AppVersion;
    LiveOpsSdk::Platform Platform = LiveOpsSdk::Platform::Android;
    std::string LiveOpsVersion;
    std::vector<Attribute> Attributes;
    std::optional<std::vector<Trigger>> Triggers; // null outside the campaigns call
    std::string LanguageCode;
    std::string UtcOffset;
    std::string Idfv;

    virtual ~LiveOpsRequest() = default;
};

void to_json(Engine::Json& json, const LiveOpsRequest::AttributeArguments& value);
void to_json(Engine::Json& json, const LiveOpsRequest::Attribute& value);
void to_json(Engine::Json& json, const LiveOpsRequest::Trigger& value);
void to_json(Engine::Json& json, const LiveOpsRequest& value);
// Strict: a missing "key", a key that is no text or arguments that are no object fail.
void from_json(const Engine::Json& json, LiveOpsRequest::Trigger& value);

} // namespace SolVendar::LiveOpsSdk
