/*
 * Puts the editor back to a new level in three steps: the selection, the board, then the settings.
 * A missing selection state or board is logged and the next step still runs. The settings come
 * last because a missing level view ends the method.
 */
#include "editor/Reset/ResetEditorLevelCommand.h"

#include <vector>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Filters/Level/EditorLevelFilters.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Level/LevelEditorDefaultValues.h"
#include "engine/Core/Log.h"

namespace Client::LevelEditor {

namespace {

std::string FirstPresetName(const char* resource, const char* key) {
    // The names are read on each call. Both tests come before front(), which must not be called on
    // an empty list.
    const std::optional<std::vector<std::string>> names = BuiltInPresetNames(resource, key);
    return names && !names->empty() ? names->front() : std::string();
}

} // namespace

void ResetEditorLevelCommand::Execute() {
    // Comes before the cells are removed, so the selection does not outlast the cell it refers to.
    if (m_selectedEditorCellState) m_selectedEditorCellState->SetValue({});
    else Engine::Log::Error("ResetEditorLevelCommand: no selected-cell state; the selection is kept");

    if (m_gameFieldView) {
        // Loops over a copy of the list, because removing a cell changes the board's own cells and
        // would disturb a loop running over them.
        const std::vector<Engine::Ref<EditorCellView>> placed = m_gameFieldView->Cells();
        for (const Engine::Ref<EditorCellView>& cell : placed) m_gameFieldView->RemoveCellOnGameField(cell);
    } else {
        Engine::Log::Error("ResetEditorLevelCommand: no board; its cells are kept");
    }

    if (!m_editorLevelView) {
        Engine::Log::Error("ResetEditorLevelCommand: no level settings; they are kept");
        return;
    }
    namespace Defaults = LevelEditorDefaultValues;
    EditorLevelView& view = *m_editorLevelView;
    view.Id.clear();
    view.Colors.clear();
    view.DefaultHand = FirstPresetName(PresetResources::InvisibleHand, PresetResources::InvisibleHands);
    view.BankStackInjection = FirstPresetName(PresetResources::BankStackInjection, PresetResources::BankStackInjections);
    // A target counts only from 1 in SaveLevelChecks, so 0 means not asked for. A level that was
    // just reset cannot be saved until at least one target is raised.
    view.WinScore = view.TargetWoodPlanks = view.TargetEggs = view.TargetEggsBrown = view.TargetCoins = 0;
    view.TargetGems = view.TargetHeartGems = view.TargetStarGems = view.TargetSleepingTile = 0;
    view.WinReward = Defaults::WinReward;
    view.MaxBlockSize = Defaults::MaxBlockSize;
    view.GameBoardRotation = Defaults::GameBoardRotation;
    view.PlayOnCost = Defaults::PlayOnCost;
    view.CurrencyRewardMultiplier = Defaults::CurrencyRewardMultiplier;
    view.ScaleBRC = Defaults::ScaleBRC;
    view.IsHard = Defaults::IsHard;
    view.TrophyCount = Defaults::TrophyCount;
}

} // namespace Client::LevelEditor
