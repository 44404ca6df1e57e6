#pragma once

#include "editor/Commands/Level/NumberSettingCommand.h"
#include "editor/Commands/Level/OptionTextSettingCommand.h"
#include "editor/Commands/Level/SetEditorLevelGameBoardRotationCommand.h"
#include "editor/Commands/Level/SetEditorLevelIsHardCommand.h"
#include "editor/Commands/Level/TextSettingCommand.h"

namespace Client::LevelEditor {

// One command per setting of the settings panel.
using SetEditorLevelIdCommand = TextSettingCommand<&EditorLevelView::Id>;
using SetEditorLevelWinScoreCommand = WholeSettingCommand<&EditorLevelView::WinScore>;
using SetEditorLevelTargetWoodPlanksCommand = WholeSettingCommand<&EditorLevelView::TargetWoodPlanks>;
using SetEditorLevelTargetEggsCommand = WholeSettingCommand<&EditorLevelView::TargetEggs>;
using SetEditorLevelTargetEggsBrownCommand = WholeSettingCommand<&EditorLevelView::TargetEggsBrown>;
using SetEditorLevelTargetGemsCommand = WholeSettingCommand<&EditorLevelView::TargetGems>;
using SetEditorLevelTargetHeartGemsCommand = WholeSettingCommand<&EditorLevelView::TargetHeartGems>;
using SetEditorLevelTargetStarGemsCommand = WholeSettingCommand<&EditorLevelView::TargetStarGems>;
using SetEditorLevelTargetSleepingTileCommand = WholeSettingCommand<&EditorLevelView::TargetSleepingTile>;
using SetEditorLevelMaxBlockSize = OptionalNumberSettingCommand<int, &EditorLevelView::MaxBlockSize>;
using SetEditorLevelWinRewardCommand = OptionalNumberSettingCommand<int, &EditorLevelView::WinReward>;
using SetEditorLevelTrophyCountCommand = OptionalNumberSettingCommand<int, &EditorLevelView::TrophyCount>;
using SetEditorLevelPlayOnCostCommand = OptionalNumberSettingCommand<int, &EditorLevelView::PlayOnCost>;
using SetEditorLevelCurrencyRewardMultiplierCommand =
    OptionalNumberSettingCommand<int, &EditorLevelView::CurrencyRewardMultiplier>;
using SetEditorLevelScaleBRCCommand = OptionalNumberSettingCommand<float, &EditorLevelView::ScaleBRC>;
using SetEditorLevelColorsCommand = TextSettingCommand<&EditorLevelView::Colors>;
using SetEditorLevelPredefinedHandCommand = EndEditTextSettingCommand<&EditorLevelView::PredefinedHand>;
using SetEditorLevelDefaultHandCommand = OptionTextSettingCommand<&EditorLevelView::DefaultHand>;
using SetEditorLevelBankStackInjectionCommand = OptionTextSettingCommand<&EditorLevelView::BankStackInjection>;

} // namespace Client::LevelEditor
