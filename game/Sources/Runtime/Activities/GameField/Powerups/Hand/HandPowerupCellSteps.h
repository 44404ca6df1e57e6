#pragma once

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"

// The small cell steps the hand's input and trees share; each skips what the cell lacks.
namespace Client::Runtime::HandPowerupCellSteps {

// The cell's stack back in its place (local position zero).
inline void PutStackBack(const CellView& cell) {
    if (cell.ChipsStackView()) cell.ChipsStackView()->GetTransform().SetLocalPosition({0, 0, 0});
}

// The cell's planks object back in its place (local position zero).
inline void PutPlanksBack(CellView& cell) {
    if (cell.WoodenPlanks()) cell.WoodenPlanks()->GetTransform().SetLocalPosition({0, 0, 0});
}

// The planks display with the given initial and current counts.
inline void ShowPlanks(CellView& cell, int init, int count) {
    if (cell.ShowCellWoodPlanksPreviewCommand()) cell.ShowCellWoodPlanksPreviewCommand()->Execute(init, count);
}

// The planks display with the cell's own counts.
inline void ShowOwnPlanks(CellView& cell) { ShowPlanks(cell, cell.InitWoodPlanks(), cell.WoodPlanks()); }

} // namespace Client::Runtime::HandPowerupCellSteps
