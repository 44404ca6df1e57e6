#pragma once

#include "engine/Assets/ObjectTemplate.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// The cell content in a chapter's look: a dormant copy of `content` beside it whose
// "CellModel" draws the chapter's cell template (made inside it) in place of its own
// renderers, so the locks, highlight and unlock parts work as before. A content without
// "CellModel" takes the template at its root.
namespace ChapterCellContent {
Engine::Ref<Engine::GameObject> Make(const Engine::GameObject& content, const Engine::ObjectTemplate& look);
} // namespace ChapterCellContent

} // namespace Client::Runtime
