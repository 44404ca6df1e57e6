#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/Filters/Level/LevelSettingFilter.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor {

// The rotation dropdown: its options are GameFieldRotation::Values as text ("" for unset);
// a reset selects option 0.
class EditorLevelGameBoardRotationFilter final : public LevelSettingFilter<Engine::TextDropdown> {
public:
    static std::vector<std::string> OptionTexts();

protected:
    bool Fill() override;
    void ResetControl() override { m_control->SetValue(0); }
};

// A preset dropdown: its options are the names under Key of the built-in text resource
// Resource, in the order the resource lists them (never a downloaded copy); a reset selects
// option 0, and nothing is reset at start (the command writes option 0 then). An unreadable
// resource is logged and stops the filter.
template <const char* Resource, const char* Key>
class PresetNamesFilter final : public LevelSettingFilter<Engine::TextDropdown> {
protected:
    bool Fill() override;
    bool ResetsAtStart() const override { return false; }
    void ResetControl() override { m_control->SetValue(0); }
};

// The names of `key`'s object in the JSON text of the built-in resource `resource`, in file
// order; none (logged) when the resource cannot be read.
std::optional<std::vector<std::string>> BuiltInPresetNames(const char* resource, const char* key);

template <const char* Resource, const char* Key>
bool PresetNamesFilter<Resource, Key>::Fill() {
    const std::optional<std::vector<std::string>> names = BuiltInPresetNames(Resource, Key);
    if (!names) return false;
    m_control->ClearOptions();
    m_control->AddOptions(*names);
    return true;
}

// The hard-level toggle: a reset switches it off (IsHard unset).
class EditorLevelIsHardFilter final : public LevelSettingFilter<Engine::Toggle> {
protected:
    void ResetControl() override { m_control->SetIsOn(false); }
};

} // namespace Client::LevelEditor
