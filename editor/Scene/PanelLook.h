#pragma once

#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"

namespace Client::LevelEditor::PanelLook {

// The editor's panels are laid out in canvas units of a 1280 × 720 frame.
inline constexpr float ReferenceWidth = 1280;
inline constexpr float ReferenceHeight = 720;
inline constexpr float RowHeight = 46;
inline constexpr float FontSize = 17;

// The hit-tested overlay canvas of the panels, scaled from the editor's frame.
Engine::GameObject& Canvas(const std::string& name);
// A column of rows stacked from the top, over the fractions `minX`..`maxX` of `parent`.
Engine::GameObject& Column(const std::string& name, Engine::Transform& parent, float minX, float maxX);
// A row of `column`: its label on the left; the control goes into the returned object (the
// right part of the row).
Engine::GameObject& Row(Engine::GameObject& column, const std::string& label);
Engine::TextInputField& Input(Engine::GameObject& slot);
Engine::TextDropdown& Dropdown(Engine::GameObject& slot);
Engine::Toggle& CheckBox(Engine::GameObject& slot);

} // namespace Client::LevelEditor::PanelLook
