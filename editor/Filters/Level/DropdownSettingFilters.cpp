/*
 * Supplies the option lists of two kinds of settings dropdown: rotations come from a fixed table,
 * preset names from a JSON resource. The lists are built when a filter's Fill runs at creation; a
 * Fill that returns false ends Awake before the reset and delete events are connected.
 */
#include "editor/Filters/Level/DropdownSettingFilters.h"

#include <nlohmann/json.hpp>

#include "editor/Level/SettingText.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldRotation.h"

namespace Client::LevelEditor {

std::vector<std::string> EditorLevelGameBoardRotationFilter::OptionTexts() {
    std::vector<std::string> texts;
    // An option's index is its position in Values, so a reset to option 0 picks whatever that
    // table lists first.
    for (const std::optional<int>& value : Runtime::GameFieldRotation::Values)
        texts.push_back(value ? SettingText::Write(*value) : std::string());
    return texts;
}

bool EditorLevelGameBoardRotationFilter::Fill() {
    m_control->ClearOptions();
    m_control->AddOptions(OptionTexts());
    return true;
}

std::optional<std::vector<std::string>> BuiltInPresetNames(const char* resource, const char* key) {
    const std::optional<std::string> text = Engine::Resources::LoadText(resource);
    if (!text) {
        Engine::Log::Error("The built-in resource {} is missing; its presets are not offered", resource);
        return std::nullopt;
    }
    // The false argument turns exceptions off: malformed text gives a discarded value, which
    // is_object() rejects. ordered_json keeps the file's key order, which becomes the option
    // order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains(key) || !json[key].is_object()) {
        Engine::Log::Error("The built-in resource {} has no {} object; its presets are not offered", resource, key);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& [name, preset] : json[key].items()) names.push_back(name);
    return names;
}

} // namespace Client::LevelEditor
