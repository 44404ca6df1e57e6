#include "packages/platform/GameServer/InitCallResponse.h"

#include <array>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/StrictJsonReading.h"

namespace SolVendar::GameServer {
namespace {

constexpr std::array<std::string_view, 7> kListedKeys = {"token",   "account", "settings",       "data_regulations",
                                                         "debug",   "configs", "update_required"};

bool IsListed(std::string_view key) {
    for (std::string_view listed : kListedKeys)
        if (listed == key) return true;
    return false;
}

// A listed member of the wrong type: FormatError under StrictJsonReading (the answer is then
// no init response), else a warning and the member stays as it is.
void WrongType(const char* key, const Engine::Json& value, const char* expected) {
    std::string text = "Json: InitCallResponse.";
    text.append(key).append(" should be ").append(expected).append(", found ").append(value.type_name());
    if (Engine::StrictJsonReading::Active()) throw Engine::FormatError(text);
    Engine::Log::Warning("{}; it is left out", text);
}

template <typename T>
void ReadOptional(const Engine::Json& json, const char* key, std::optional<T>& target) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    target = it->get<T>();
}

} // namespace

std::optional<std::string> InitCallResponse::ConfigUrl(std::string_view configName) const {
    if (!Configs) return std::nullopt;
    const auto it = Configs->find(std::string(configName));
    if (it == Configs->end() || !it->second) return std::nullopt;
    return it->second->Url;
}

void to_json(Engine::Json& json, const InitCallResponse& response) {
    json = Engine::Json::object();
    json["account"] = response.Account ? Engine::Json(*response.Account) : Engine::Json();
    json["settings"] = response.Settings ? *response.Settings : Engine::Json();
    json["data_regulations"] = response.DataRegulations ? Engine::Json(*response.DataRegulations) : Engine::Json();
    if (response.Debug) {
        Engine::Json debug = *response.Debug;
        debug["slack_config"].erase("token");
        json["debug"] = std::move(debug);
    } else {
        json["debug"] = nullptr;
    }
    if (response.Configs) {
        Engine::Json configs = Engine::Json::object();
        for (const auto& [name, entry] : *response.Configs) configs[name] = entry ? Engine::Json(*entry) : Engine::Json();
        json["configs"] = std::move(configs);
    } else {
        json["configs"] = nullptr;
    }
    json["update_required"] = response.UpdateRequired ? Engine::Json(*response.UpdateRequired) : Engine::Json();
    for (const auto& [key, section] : response.customSections) json[key] = section;
}

void from_json(const Engine::Json& json, InitCallResponse& response) {
    if (!Engine::JsonFields::IsRecord(json, "InitCallResponse")) return;
    if (const auto it = json.find("token"); it != json.end() && !it->is_null()) {
        if (it->is_string()) response.Token = it->get<std::string>();
        else WrongType("token", *it, "a string");
    }
    ReadOptional(json, "account", response.Account);
    if (const auto it = json.find("settings"); it != json.end() && !it->is_null()) {
        if (it->is_object()) response.Settings = *it;
        else WrongType("settings", *it, "an object");
    }
    ReadOptional(json, "data_regulations", response.DataRegulations);
    ReadOptional(json, "debug", response.Debug);
    if (const auto it = json.find("configs"); it != json.end() && !it->is_null()) {
        if (it->is_object()) {
            auto& configs = response.Configs.emplace();
            for (const auto& [name, entry] : it->items())
                configs[name] = entry.is_null() ? std::nullopt : std::optional<ConfigEntry>(entry.get<ConfigEntry>());
        } else {
            WrongType("configs", *it, "an object");
        }
    }
    ReadOptional(json, "update_required", response.UpdateRequired);
    for (const auto& [key, value] : json.items())
        if (!IsListed(key)) response.customSections[key] = value;
}

} // namespace SolVendar::GameServer
