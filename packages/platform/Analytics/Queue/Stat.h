#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json/Json.h"
#include "packages/platform/Analytics/Queue/BinaryExtensions.h"

namespace SolVendar::Analytics {

// One analytics record as the own tracker queues and uploads it.
// - Its JSON form has exactly the keys "id", "name", "game_type", "screen_name",
//   "argument_type", "argument_value", "subgame", "payload", "created_at", "app_version",
//   "offline", "session_id" in this order; absent texts and payload are null.
// - Json() builds that text once and caches it; later field changes don't change it.
//   SetJson replaces the cache (records read back from the file carry their stored text).
// - Serialize writes the current element layout (version 7: the byte 7 and the JSON text);
//   Deserialize reads versions 0 to 6 and 7 or above, throwing Engine::FormatError when the
//   bytes don't hold a record.
struct Stat {
    static constexpr std::uint8_t CurrentVersion = 7;

    std::int32_t Id = 0;
    std::string Name;
    std::optional<std::string> GameType;
    std::optional<std::string> ScreenName;
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::optional<std::string> Subgame;
    std::optional<Engine::Json> Payload; // an object
    std::string CreatedAt;
    std::string AppVersion;
    bool Offline = false;
    std::int32_t SessionNumber = 0;
    std::uint8_t Type = 0;
    bool WarningEvent = false;

    const std::string& Json() const;
    void SetJson(std::string json) { m_json = std::move(json); }
    bool HasCachedJson() const noexcept { return m_json.has_value(); }

    Engine::Json ToJson() const;
    static std::string Serialize(const Stat& stat);
    static Stat Deserialize(BinaryReader& reader);

private:
    mutable std::optional<std::string> m_json;
};

} // namespace SolVendar::Analytics
