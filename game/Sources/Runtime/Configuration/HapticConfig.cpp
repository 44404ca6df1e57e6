/*
 * Parses the haptics table from JSON text and looks up its rows by type, where the order of the
 * rows decides between duplicates.
 */
#include "game/Sources/Runtime/Configuration/HapticConfig.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

namespace Client::Runtime::Haptic {

std::optional<HapticConfig::HapticEntry> HapticConfig::FirstEntry(EntryType type) const {
    // The row is returned as a copy, so it stays valid after the table is gone.
    for (const HapticEntry& entry : Entries)
        if (entry.Type == type) return entry;
    return std::nullopt;
}

std::optional<HapticConfig> HapticConfig::Parse(std::string_view text) {
    const std::optional<::Engine::Json> json = ::Engine::ParseJson(text, TypeName);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        ::Engine::Log::Error("{}: the text is not a JSON object", TypeName);
        return std::nullopt;
    }
    return json->get<HapticConfig>();
}

} // namespace Client::Runtime::Haptic
