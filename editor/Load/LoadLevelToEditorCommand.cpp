/*
 * Replaces what the editor shows by a stored level. The required parts are checked and the level
 * is looked up before the reset, so a load that fails there leaves the editor as it was. After the
 * reset the cells are placed one by one, each with a lock type derived from its stored lock
 * values, then the settings are copied and the selected-level state is set.
 */
#include "editor/Load/LoadLevelToEditorCommand.h"

#include <memory>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfiguration.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Level/SelectedEditorLevelState.h"
#include "editor/Reset/ResetEditorLevelCommand.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::LevelEditor {

namespace {

using Runtime::CellLockType;

// The first lock that holds wins: ScoreToUnlock 100 with MovesToUnlock 5 gives Score. Numbers of
// zero or below and an empty score table count as unset. Place still copies the values that lose.
CellLockType LockTypeOf(const Runtime::CellConfiguration& cell) {
    if (cell.ScoreToUnlock > 0) return CellLockType::Score;
    if (cell.ScorePercentToUnlock > 0) return CellLockType::ScorePercent;
    if (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) return CellLockType::ScoreTable;
    if (cell.MovesToUnlock > 0) return CellLockType::Moves;
    if (cell.WoodPlanks > 0) return CellLockType::WoodPlanks;
    if (cell.PepperBombs > 0) return CellLockType::PepperBombs;
    if (cell.RVToUnlock) return CellLockType::RV;
    if (cell.IsChickenOccupies) return CellLockType::ChickenNest;
    if (cell.IsChickenBrownOccupies) return CellLockType::ChickenNestBrown;
    return CellLockType::None;
}

void Place(EditorGameFieldView& board, const Runtime::CellConfiguration& stored) {
    // Tested first because the position is dereferenced below; only this cell is dropped and the
    // caller goes on with the next.
    if (!stored.Position) {
        Engine::Log::Error("A stored cell has no position; it is skipped");
        return;
    }
    const Engine::Ref<EditorCellView> cell = board.GetEmptyCell(*stored.Position);
    if (!cell) return; // logged by the board
    cell->SetPosition(*stored.Position);
    cell->ScoreTableToUnlock = stored.ScoreTableToUnlock;
    cell->ScoreToUnlock = stored.ScoreToUnlock;
    cell->ScorePercentToUnlock = stored.ScorePercentToUnlock;
    cell->RVToUnlock = stored.RVToUnlock;
    cell->IsChickenOccupies = stored.IsChickenOccupies;
    cell->IsChickenBrownOccupies = stored.IsChickenBrownOccupies;
    cell->MovesToUnlock = stored.MovesToUnlock;
    cell->WoodPlanks = stored.WoodPlanks;
    cell->PepperBombs = stored.PepperBombs;
    cell->SetStackOnCell(stored.Preset ? Runtime::ChipText::ToUtf8(*stored.Preset) : std::string());
    cell->CellLockType = LockTypeOf(stored);
    // Takes no argument, so the lock values and the type are put on the cell before it.
    cell->SetLockTypeText();
    board.AddCellOnGameField(cell);
}

} // namespace

// Makes the same two lookups as Execute but does not test the board or the reset command, so true
// does not promise that Execute will load.
bool LoadLevelToEditorCommand::StoresHoldLevel() const {
    if (!m_editorLevelView) return false;
    const std::string& id = m_editorLevelView->Id;
    return (m_levelConfigurationService && m_levelConfigurationService->GetLevelConfiguration(id)) ||
           (m_dailyChallengeConfigurationService && m_dailyChallengeConfigurationService->GetDailyChallengeLevelConfiguration(id));
}

void LoadLevelToEditorCommand::Execute() {
    if (!m_editorLevelView || !m_gameFieldView || !m_resetEditorLevelCommand) {
        Engine::Log::Error("LoadLevelToEditorCommand: the level settings, the board or the reset command is missing; nothing is loaded");
        return;
    }
    const std::string id = m_editorLevelView->Id;
    std::shared_ptr<const Runtime::LevelConfiguration> level;
    if (m_levelConfigurationService) level = m_levelConfigurationService->GetLevelConfiguration(id);
    // Overwrites `level` only on a hit, so a miss here keeps the journey level found above.
    if (m_dailyChallengeConfigurationService)
        if (auto daily = m_dailyChallengeConfigurationService->GetDailyChallengeLevelConfiguration(id)) level = daily;
    if (!level) {
        Engine::Log::Error("No level with Id '{}' to load", id);
        return;
    }

    // From here on the editor changes. `level` shares ownership, so the configuration stays alive
    // through the reset.
    m_resetEditorLevelCommand->Execute();
    // A level without a field places no cells, but its settings are still applied.
    if (level->Field())
        for (const Runtime::CellConfiguration& stored : level->Field()->Cells()) Place(*m_gameFieldView, stored);
    ApplyToEditorLevelView(*level, *m_editorLevelView);
    // Set last, so that the view already holds the new settings when the state refers to it. A
    // missing state is only logged, as the board and the view are loaded by then.
    if (m_selectedEditorLevelState) m_selectedEditorLevelState->SetValue(m_editorLevelView);
    else Engine::Log::Error("LoadLevelToEditorCommand: no selected-level state; the settings inputs are not refreshed");
}

} // namespace Client::LevelEditor
