#pragma once

#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"

namespace Velostra::DebugMenu::UiParts {

// The debug menu's small building blocks, drawn plainly: every part is a UI rectangle under
// `parent`, anchored at `anchorMin`..`anchorMax` of it with `offsetMin`/`offsetMax` insets.
Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {}, Engine::Vector2 offsetMax = {});
Engine::Image& Panel(const std::string& name, Engine::Transform& parent, Engine::Color color, Engine::Vector2 anchorMin,
                     Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {}, Engine::Vector2 offsetMax = {});
// A label filling its rectangle; it takes no pointer hits.
Engine::TextLabel& Label(const std::string& name, Engine::Transform& parent, const std::string& text, float fontSize,
                         Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
Engine::TextInputField& InputField(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax);
Engine::Toggle& CheckBox(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax);

inline const Engine::Color Background{0.12f, 0.12f, 0.14f, 0.92f};
inline const Engine::Color RowColor{0.2f, 0.2f, 0.23f, 1.0f};
inline const Engine::Color FieldColor{0.32f, 0.32f, 0.36f, 1.0f};
inline const Engine::Color AccentColor{0.25f, 0.55f, 0.85f, 1.0f};

} // namespace Velostra::DebugMenu::UiParts
