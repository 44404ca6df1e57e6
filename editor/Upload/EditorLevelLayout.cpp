/*
 * Turns the level open in the editor into the layout an upload carries. The board is converted
 * first, by BuildEditorField, because a refusal there ends the work before any setting is copied.
 * The settings then follow one by one from the view. The result holds either a layout or a reason,
 * so a caller has to test Layout before using it.
 */
#include "editor/Upload/EditorLevelLayout.h"

#include <utility>

#include "editor/Level/EditorLevelConfiguration.h"
#include "editor/Level/EditorLevelView.h"

namespace Client::LevelEditor {

EditorLevelLayoutResult BuildEditorLevelLayout(const EditorLevelView& view, const EditorGameFieldView& board) {
    EditorFieldResult field = BuildEditorField(board);
    if (!field.Field) return {std::nullopt, std::move(field.Reason)};

    Runtime::LevelLayoutConfig layout;
    layout.Id = view.Id;
    // The hash and the bank stay unset in the layout itself: UploadLevelView::Upload puts both
    // into the request that wraps it, the hash computed from this finished layout.
    layout.ContentHash = std::nullopt;
    layout.BankId = 0;
    layout.Colors = ColorsOf(view.Colors);
    layout.Field = std::move(field.Field);
    layout.PredefinedHandBRC = std::nullopt;
    layout.TargetScore = view.WinScore;
    layout.TargetCoins = view.TargetCoins;
    layout.TargetWoodPlanks = view.TargetWoodPlanks;
    layout.TargetEggs = view.TargetEggs;
    layout.TargetEggsBrown = view.TargetEggsBrown;
    layout.TargetGems = view.TargetGems;
    layout.TargetHeartGems = view.TargetHeartGems;
    layout.TargetStarGems = view.TargetStarGems;
    layout.TargetSleepingTile = view.TargetSleepingTile;
    // An empty preset name is none, as a saved level stores it.
    if (!view.DefaultHand.empty()) layout.InvisibleHand = view.DefaultHand;
    if (!view.BankStackInjection.empty()) layout.BankStackInjection = view.BankStackInjection;
    layout.CurrencyReward = view.WinReward;
    layout.PlayOnCost = view.PlayOnCost;
    layout.CurrencyRewardMultiplier = view.CurrencyRewardMultiplier;
    layout.ScaleBRC = view.ScaleBRC;
    layout.GameBoardRotation = view.GameBoardRotation;
    layout.IsHard = view.IsHard;
    layout.MaxBlockSize = view.MaxBlockSize;
    layout.TrophyCount = view.TrophyCount;
    return {std::move(layout), std::string()};
}

} // namespace Client::LevelEditor
