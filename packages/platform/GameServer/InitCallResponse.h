#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"

namespace SolVendar::GameServer {

struct AccountModel {
    std::string PublicId;
};
HEX_JSON_FIELDS(AccountModel, (PublicId, "public_id"));

struct DataRegulationsSettings {
    bool GDPR = false;
};
HEX_JSON_FIELDS(DataRegulationsSettings, (GDPR, "gdpr"));

struct SlackSettings {
    std::optional<std::string> Token;
    std::optional<std::string> Channel;
};
HEX_JSON_FIELDS(SlackSettings, (Token, "token"), (Channel, "channel"));

struct DebugSettings {
    bool Enabled = false;
    SlackSettings SlackConfig;
};
HEX_JSON_FIELDS(DebugSettings, (Enabled, "enabled"), (SlackConfig, "slack_config"));

struct ConfigEntry {
    std::string Url;
};
HEX_JSON_FIELDS(ConfigEntry, (Url, "url"));

struct UpdateRequiredSettings {
    std::string Type;
    Engine::Json Rewards = Engine::Json::array();
};
HEX_JSON_FIELDS(UpdateRequiredSettings, (Type, "type"), (Rewards, "rewards"));

// The answer of an init call. Members the record does not list are kept whole as custom
// sections under their own keys. Writing the record (the cache file) leaves out the
// top-level "token" and the "debug"/"slack_config" token: nothing reads them back, and a
// cache must not hold them in clear.
struct InitCallResponse {
    std::string Token;
    std::optional<AccountModel> Account;
    std::optional<Engine::Json> Settings; // object of remote-configuration values
    std::optional<DataRegulationsSettings> DataRegulations;
    std::optional<DebugSettings> Debug;
    std::optional<std::map<std::string, std::optional<ConfigEntry>>> Configs;
    std::optional<UpdateRequiredSettings> UpdateRequired;
    std::map<std::string, Engine::Json> customSections;

    // The section `key` read as TData; TData's default without such a section.
    template <typename TData>
    TData GetCustomSection(std::string_view key) const {
        const auto it = customSections.find(std::string(key));
        if (it == customSections.end() || it->second.is_null()) return TData{};
        return it->second.get<TData>();
    }

    // The URL of configuration `configName`; none without "configs" or such an entry.
    std::optional<std::string> ConfigUrl(std::string_view configName) const;
};

void to_json(Engine::Json& json, const InitCallResponse& response);
void from_json(const Engine::Json& json, InitCallResponse& response);

} // namespace SolVendar::GameServer
