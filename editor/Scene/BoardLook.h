#pragma once

#include "editor/Cell/EditorCellView.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor::BoardLook {

// The cell template under `parent`: the empty look (an outlined hexagon, shown), the placed
// look (a filled hexagon), the top chip (a tinted chip and the five symbol sprites), the
// selection ring, four lock marks, the position and lock labels, a hexagonal collider on the
// cell layer, and the cell's commands wired to them.
EditorCellView& CellTemplate(Engine::Transform& parent);

} // namespace Client::LevelEditor::BoardLook
