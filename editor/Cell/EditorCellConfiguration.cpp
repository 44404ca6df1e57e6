/*
 * Converts an edited cell into the configuration that is stored, copying the lock values as they
 * are.
 */
#include "editor/Cell/EditorCellConfiguration.h"

#include <string>

#include "engine/Core/Text.h"

namespace Client::LevelEditor {

Runtime::CellConfiguration ToCellConfiguration(const EditorCellView& cell) {
    std::optional<Runtime::ChipArray> preset;
    // No stack and an empty stack stay distinct: the first gives no preset, the second a preset
    // with zero chips. Each UTF-16 code unit becomes one chip.
    if (const std::optional<std::string>& stack = cell.StackOnCell()) {
        const std::u16string chips = Engine::Strings::ToUtf16(*stack);
        preset = Runtime::ChipArray(chips.begin(), chips.end());
    }
    return Runtime::CellConfiguration(cell.Position(), std::move(preset), cell.ScoreToUnlock, cell.ScorePercentToUnlock,
                                      cell.ScoreTableToUnlock, cell.MovesToUnlock, cell.RVToUnlock, cell.WoodPlanks,
                                      cell.IsChickenOccupies, cell.IsChickenBrownOccupies, cell.PepperBombs);
}

} // namespace Client::LevelEditor
