#include "packages/liveops/Network/Requests/LiveOpsRequest.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

void to_json(Engine::Json& json, const LiveOpsRequest::AttributeArguments& value) {
    json = Engine::Json::object();
    json["value"] = value.Value;
}

void to_json(Engine::Json& json, const LiveOpsRequest::Attribute& value) {
    json = Engine::Json::object();
    json["key"] = value.Key;
    json["arguments"] = value.Arguments;
}

void to_json(Engine::Json& json, const LiveOpsRequest::Trigger& value) {
    json = Engine::Json::object();
    json["key"] = value.Key;
    json["arguments"] = value.Arguments.is_null() ? Engine::Json::object() : value.Arguments;
}

void to_json(Engine::Json& json, const LiveOpsRequest& value) {
    json = Engine::Json::object();
    json["app_id"] = value.AppId ? Engine::Json(*value.AppId) : Engine::Json(nullptr);
    json["install_id"] = value.InstallId;
    json["account_id"] = value.UserId;
    json["app_version"] = value.AppVersion;
    json["platform"] = value.Platform;
    json["sdk_version"] = value.LiveOpsVersion;
    json["attributes"] = Engine::Json::array();
    for (const auto& attribute : value.Attributes) json["attributes"].push_back(attribute);
    if (value.Triggers) {
        json["triggers"] = Engine::Json::array();
        for (const auto& trigger : *value.Triggers) json["triggers"].push_back(trigger);
    } else {
        json["triggers"] = nullptr;
    }
    json["language_code"] = value.LanguageCode;
    json["utc_offset"] = value.UtcOffset;
    json["idfv"] = value.Idfv;
}

void from_json(const Engine::Json& json, LiveOpsRequest::Trigger& value) {
    if (!json.is_object()) throw Engine::FormatError("[SVDLiveOps] A trigger is no JSON object.");
    const auto key = json.find("key");
    if (key == json.end() || !key->is_string()) throw Engine::FormatError("[SVDLiveOps] A trigger has no \"key\" text.");
    value.Key = key->get<std::string>();
    const auto arguments = json.find("arguments");
    if (arguments == json.end() || arguments->is_null()) {
        value.Arguments = Engine::Json::object();
    } else if (arguments->is_object()) {
        value.Arguments = *arguments;
    } else {
        throw Engine::FormatError("[SVDLiveOps] The trigger " + value.Key + " has arguments that are no object.");
    }
}

} // namespace SolVendar::LiveOpsSdk
