#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The weekly quests popup, the asset scene "WeeklyQuestsPopup", built by code for the 9:16
// frame on a hit-tested canvas over the lobby: a dimmed screen taking the presses meant for the
// lobby, the panel with its title, the countdown with its label, the info and close buttons,
// the chest bar (a view per chest, each a button opening its tooltip, the bar's end the target
// of the flying stars) with its "{stars}/{last}" label, the quest list (a layout over the row
// template: panel, icon, stars, description, bar, label, checkbox, the flying star and the
// row's move effects), the all-claimed state, the input blocker, the tooltips, the info panel
// and the chest overlay with its claim button (the one WeeklyRewardClaimOverlay).
// The entry tree starts with the scene; every other tree runs on its own run instruction.
namespace Client::Runtime::WeeklyQuestsPopupScene {

inline constexpr int SortingOrder = 60; // over the lobby, its header and its navigation bar
inline constexpr const char* Title = "Weekly quests";
inline constexpr const char* CloseText = "Close";
inline constexpr const char* InfoText = "?";
inline constexpr const char* InfoCloseText = "Got it";
inline constexpr const char* ClaimText = "Claim";
inline constexpr const char* AllCompletedText = "All quests done!";
inline constexpr const char* InfoBody = "Complete quests to earn stars.\nStars open the chests on the bar.";
inline constexpr int Chests = 3;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::WeeklyQuestsPopupScene
