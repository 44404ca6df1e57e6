/*
 * Binds the level settings to concrete filter types by alias, so that adding a setting takes one
 * line here and no new class. Text inputs pair a view member with a default, and a reset writes
 * that default's text into the control. The member plays no part in the reset itself but keeps the
 * types distinct: Id, Colors and PredefinedHand all share EmptyText and would otherwise be one
 * type. Preset dropdowns pair a resource with a key inside it.
 */
#pragma once

#include "editor/Filters/Level/DropdownSettingFilters.h"
#include "editor/Filters/Level/InputSettingFilter.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Level/LevelEditorDefaultValues.h"

namespace Client::LevelEditor {

namespace PresetResources {
// These are named arrays because a string literal can't be a template argument. Being inline
// constexpr, each is one object across all translation units, so an alias names the same filter
// type wherever this header is included.
inline constexpr char InvisibleHand[] = "InvisibleHandConfiguration";
// The top-level key looked up in the resource above. Its value has to be a JSON object, whose
// member names become the options.
inline constexpr char InvisibleHands[] = "InvisibleHands";
// Resource and key are both const char* parameters, so swapping them would still compile and show
// up only when Fill runs.
inline constexpr char BankStackInjection[] = "BankStackInjectionConfiguration";
inline constexpr char BankStackInjections[] = "BankStackInjections";
} // namespace PresetResources

// One filter per setting of the settings panel.
namespace Defaults = LevelEditorDefaultValues;
using EditorLevelIdFilter = InputSettingFilter<&EditorLevelView::Id, EmptyText>;
using EditorLevelWinScoreFilter = InputSettingFilter<&EditorLevelView::WinScore, Defaults::WinScore>;
using EditorTargetWoodPlanksFilter = InputSettingFilter<&EditorLevelView::TargetWoodPlanks, Defaults::TargetWoodPlanks>;
using EditorTargetEggsFilter = InputSettingFilter<&EditorLevelView::TargetEggs, Defaults::TargetEggs>;
using EditorTargetEggsBrownFilter = InputSettingFilter<&EditorLevelView::TargetEggsBrown, Defaults::TargetEggsBrown>;
using EditorTargetGemFilter = InputSettingFilter<&EditorLevelView::TargetGems, Defaults::TargetGems>;
using EditorTargetHeartGemFilter = InputSettingFilter<&EditorLevelView::TargetHeartGems, Defaults::TargetHeartGems>;
using EditorTargetStarGemFilter = InputSettingFilter<&EditorLevelView::TargetStarGems, Defaults::TargetStarGems>;
using EditorTargetSleepingTileFilter =
    InputSettingFilter<&EditorLevelView::TargetSleepingTile, Defaults::TargetSleepingTiles>;
using EditorLevelMaxBlockSizeFilter = InputSettingFilter<&EditorLevelView::MaxBlockSize, Defaults::MaxBlockSize>;
using EditorLevelWinRewardFilter = InputSettingFilter<&EditorLevelView::WinReward, Defaults::WinReward>;
using EditorLevelTrophyCountFilter = InputSettingFilter<&EditorLevelView::TrophyCount, Defaults::TrophyCount>;
using EditorLevelPlayOnCostFilter = InputSettingFilter<&EditorLevelView::PlayOnCost, Defaults::PlayOnCost>;
using EditorLevelCurrencyRewardMultiplierFilter =
    InputSettingFilter<&EditorLevelView::CurrencyRewardMultiplier, Defaults::CurrencyRewardMultiplier>;
using EditorLevelScaleBRCFilter = InputSettingFilter<&EditorLevelView::ScaleBRC, Defaults::ScaleBRC>;
using EditorLevelColorsFilter = InputSettingFilter<&EditorLevelView::Colors, EmptyText>;
using EditorLevelPredefinedFilter = InputSettingFilter<&EditorLevelView::PredefinedHand, EmptyText>;
using EditorLevelDefaultHandFilter = PresetNamesFilter<PresetResources::InvisibleHand, PresetResources::InvisibleHands>;
using EditorLevelBankStackInjectionFilter =
    PresetNamesFilter<PresetResources::BankStackInjection, PresetResources::BankStackInjections>;
// Not a level setting: the bank-id input of a panel that uploads levels.
using EditorBankIdFilter = InputSettingFilter<nullptr, EmptyText>;

} // namespace Client::LevelEditor
