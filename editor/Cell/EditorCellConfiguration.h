#pragma once

#include "editor/Cell/EditorCellView.h"
#include "game/Sources/Runtime/Configuration/CellConfiguration.h"

namespace Client::LevelEditor {

// The stored cell of an edited one: its position, its stack as the preset (none when the
// stack is none) and its lock values. The lock type is not stored; loading derives it.
Runtime::CellConfiguration ToCellConfiguration(const EditorCellView& cell);

} // namespace Client::LevelEditor
