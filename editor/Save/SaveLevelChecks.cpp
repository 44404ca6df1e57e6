/*
 * Gathers the reasons why a level cannot be saved yet, going on after a failed check so that the
 * dialog can show them together. Each line brings its own leading newline, and the caller takes an
 * empty text as permission to save.
 */
#include "editor/Save/SaveLevelChecks.h"

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Level/EditorLevelConfiguration.h"
#include "editor/Level/EditorLevelView.h"

namespace Client::LevelEditor::SaveLevelChecks {

namespace {

// One target of 1 is enough: TargetCoins 1 with the others at 0 gives false. Zero and negative
// values both count as not set.
bool AllTargetsBelowOne(const EditorLevelView& level) {
    for (const int target : {level.WinScore, level.TargetWoodPlanks, level.TargetEggs, level.TargetEggsBrown,
                             level.TargetCoins, level.TargetGems, level.TargetHeartGems, level.TargetStarGems,
                             level.TargetSleepingTile})
        if (target >= 1) return false;
    return true;
}

// Summed as long long, so large int counts on many cells do not overflow. Empty references are
// skipped.
long long WoodPlanksOnBoard(const EditorGameFieldView& board) {
    long long planks = 0;
    for (const Engine::Ref<EditorCellView>& cell : board.Cells())
        if (cell) planks += cell->WoodPlanks;
    return planks;
}

} // namespace

std::string MissingFields(const EditorLevelView& level, const EditorGameFieldView& board) {
    std::string lines;
    if (board.Cells().empty()) lines += "\nNo Cells on Game Field!";
    if (level.Id.empty()) lines += "\nLevel Id!";
    if (AllTargetsBelowOne(level))
        lines += "\nWin Score or TargetWoodPlanks or TargetEggs or Target Coins or Target Gems or Target Sleeping Tiles!";
    // Cells holding 3 and 2 planks give 5, so a target of 5 passes and 6 fails.
    if (level.TargetWoodPlanks >= 0 && level.TargetWoodPlanks > WoodPlanksOnBoard(board))
        lines += "\nTargetWoodPlanks greater then sum of Wood planks on field";
    // An unset size passes; only a set value below 1 is refused.
    if (level.MaxBlockSize && *level.MaxBlockSize < 1) lines += "\nMax Block Size!";
    if (level.Colors.empty()) lines += "\nNo Colors!";
    // Unset or empty text means no predefined hands and passes. The parsed value is dropped here,
    // as the save command reads the text again.
    if (level.PredefinedHand && !level.PredefinedHand->empty() && !ReadPredefinedHand(*level.PredefinedHand))
        lines += "\nNot valid PredefinedHand!";
    return lines;
}

} // namespace Client::LevelEditor::SaveLevelChecks
