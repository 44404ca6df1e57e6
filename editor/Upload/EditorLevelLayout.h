#pragma once

#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;

// The layout of the level being edited, as an upload sends it: the placed cells as the save
// writes them, the settings of the view (DefaultHand as InvisibleHand, WinScore as
// TargetScore, WinReward as CurrencyReward, the optional ones as set, an empty preset name as
// none), no predefined hands,
// no ContentHash and BankId 0. No layout when the cell-string writer refuses a cell; Reason
// is then its message, which names the cell.
struct EditorLevelLayoutResult {
    std::optional<Runtime::LevelLayoutConfig> Layout;
    std::string Reason;
};
EditorLevelLayoutResult BuildEditorLevelLayout(const EditorLevelView& view, const EditorGameFieldView& board);

} // namespace Client::LevelEditor
