#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "StreakPopup" asset scene over the lobby: a backdrop canvas, the path under its camera
// (StreakPathPart) drawn over it, and over both the popup's canvas with the event's two-line
// title, the countdown, the progress strip, the join panel and its "Join" button, the play
// button (off until joined), the completed panel and "Close"; over those the input blocker, the
// play button's two popups, the milestone reward overlay with "Claim" and the info screen with
// "Got it" (StreakPopupParts). Its opening (InitStreakBehaviorTree) runs on a start runner; the
// buttons run JoinStreakBehaviorTree, StreakPopupPlayBehaviorTree, CloseStreakPopupBehaviorTree,
// ClaimStreakRewardBehaviorTree and HideStreakInfoBehaviorTree.
namespace Client::Runtime::StreakPopupScene {

inline constexpr const char* SceneName = "StreakPopup";
inline constexpr int SortingOrder = 60; // over the lobby, its header and its popups

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::StreakPopupScene
