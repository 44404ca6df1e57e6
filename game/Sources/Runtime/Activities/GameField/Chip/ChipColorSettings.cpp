/*
 * Turns a JSON list of symbols and colours into the chip look table and finds entries in it.
 * LoadBuiltIn only fetches the text; FromJsonText checks each entry on its own, so a bad one is
 * dropped without losing the rest. ChipTemplate stays empty here until ChipTemplates::Build fills
 * it in.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {

// Duplicate symbols are not rejected on loading, so a later entry with the same Id stays in the
// list but is not reached here. The result points into the vector and is valid only until that
// vector changes or the settings object goes away.
const ChipColorData* ChipColorSettings::Find(Chip id) const noexcept {
    for (const ChipColorData& data : m_chipColors)
        if (data.Id == id) return &data;
    return nullptr;
}

ChipColorSettings ChipColorSettings::FromJsonText(std::string_view text) {
    std::vector<ChipColorData> colors;
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so ends in the branch below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        Engine::Log::Error("ChipColorSettings: the text is not a JSON array; no chip colours");
        return ChipColorSettings{};
    }
    for (const nlohmann::json& entry : json) {
        // An entry that is not an object gets end() for both lookups, which the checks below treat
        // as missing fields.
        const auto id = entry.is_object() ? entry.find("Id") : entry.end();
        const auto color = entry.is_object() ? entry.find("Color") : entry.end();
        const ChipArray symbol = id != entry.end() && id->is_string() ? ChipText::FromUtf8(id->get_ref<const std::string&>()) : ChipArray{};
        if (symbol.size() != 1 ||
            color == entry.end() || !color->is_array() || color->size() != 4) {
            Engine::Log::Error("ChipColorSettings: entry {} needs a one-letter \"Id\" and a four-channel \"Color\"; skipped",
                               entry.dump());
            continue;
        }
        ChipColorData data;
        data.Id = symbol[0];
        std::uint8_t* channels[] = {&data.R, &data.G, &data.B, &data.A};
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            const nlohmann::json& channel = (*color)[static_cast<std::size_t>(i)];
            // Channels must be written as integers: [255, 128, 0, 255] passes, while 128.0 is a
            // float in JSON and drops the whole entry.
            if (!channel.is_number_integer() || channel.get<int>() < 0 || channel.get<int>() > 255) ok = false;
            else *channels[i] = static_cast<std::uint8_t>(channel.get<int>());
        }
        if (!ok) {
            Engine::Log::Error("ChipColorSettings: entry '{}' has a channel outside 0..255; skipped", ChipText::ToUtf8(data.Id));
            continue;
        }
        data.Sprite = Engine::Sprite::CreateRegularPolygon(6, 0.45f, 0.0f, "Chip " + ChipText::ToUtf8(data.Id));
        colors.push_back(std::move(data));
    }
    return ChipColorSettings(std::move(colors));
}

ChipColorSettings ChipColorSettings::LoadBuiltIn() {
    const std::optional<std::string> text = Engine::Resources::LoadText("ChipColorSettings");
    if (!text) {
        Engine::Log::Error("Failed to load JSON file: ChipColorSettings");
        return ChipColorSettings{};
    }
    return FromJsonText(*text);
}

} // namespace Client::Runtime
