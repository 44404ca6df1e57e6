/*
 * Reads the table of remote URLs whose content ships with the game. LoadBuiltIn fetches the
 * resource text and passes it to Parse, which rejects only text that is not a JSON object and
 * otherwise keeps whatever entries are usable.
 */
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

std::optional<GameServerConfigurationURLs> GameServerConfigurationURLs::Parse(std::string_view text) {
    constexpr std::string_view record = "GameServerConfigurationURLs";
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object {}", record, parsed.Error);
        return std::nullopt;
    }
    GameServerConfigurationURLs urls;
    ConfigurationJson::ReadString(*parsed.Value, "DailyChallengeEvents", urls.DailyChallengeEvents, record);
    const Engine::Json* months = ConfigurationJson::Find(*parsed.Value, "DailyChallengeConfigurations");
    // A missing or null month table is silently accepted, and another wrong type is only logged;
    // either way the record is returned with no months.
    if (months && months->is_object()) {
        for (auto it = months->begin(); it != months->end(); ++it) {
            const std::optional<int> month = ConfigurationJson::NumberKey(it.key());
            // Key "7" with a string value is stored as month 7; "0", "13" or a value that is not a
            // string is logged and skipped.
            if (!month || *month < 1 || *month > 12 || !it->is_string()) {
                Engine::Log::Warning("{}: the month entry \"{}\" is skipped", record, it.key());
                continue;
            }
            // If two keys give the same month, the later URL replaces the earlier one.
            urls.DailyChallengeConfigurations[*month] = it->get<std::string>();
        }
    } else if (months && !months->is_null()) {
        ConfigurationJson::WarnType(record, "DailyChallengeConfigurations", *months, "an object of months");
    }
    return urls;
}

std::shared_ptr<const GameServerConfigurationURLs> GameServerConfigurationURLs::LoadBuiltIn() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    // A missing resource and unreadable text both end in the same error and a null result; for
    // unreadable text Parse has already logged its own reason.
    std::optional<GameServerConfigurationURLs> urls = text ? Parse(*text) : std::nullopt;
    if (!urls) {
        Engine::Log::Error("Failed to load JSON file: {}", ResourceName);
        return nullptr;
    }
    return std::make_shared<const GameServerConfigurationURLs>(std::move(*urls));
}

} // namespace Client::Runtime
