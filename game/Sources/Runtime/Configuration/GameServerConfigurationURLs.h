#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Client::Runtime {

// The remote URLs whose content is built in (resource "GameServerConfigurationURLs", keys
// are the member names): the event list's, shipped as "DailyChallengeEvents", and each
// month's, shipped as "DailyChallengeMonth<month>Configuration". Such URLs are never fetched.
struct GameServerConfigurationURLs {
    static constexpr std::string_view ResourceName = "GameServerConfigurationURLs";

    std::optional<std::string> DailyChallengeEvents;
    std::map<int, std::string> DailyChallengeConfigurations; // month 1-12 -> URL

    // None, logged, when the text is no JSON object.
    static std::optional<GameServerConfigurationURLs> Parse(std::string_view text);
    // The built-in record; null, logged as "Failed to load JSON file: GameServerConfigurationURLs",
    // when the resource is missing or unreadable (the installer then binds nothing).
    static std::shared_ptr<const GameServerConfigurationURLs> LoadBuiltIn();
};

} // namespace Client::Runtime
