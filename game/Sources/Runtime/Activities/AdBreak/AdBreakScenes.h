#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The ad break's two scenes, built by code:
// - "AdBreakDispatcher" (long-lived): the absence state, the dispatcher tree started at each
//   return of the player, and the active-scene handler started at each change of the active
//   scene;
// - "AdBreakPopup" (an asset scene for one ad break): its installer with the popup's coins
//   counter, the hidden panel with the reward, the coins effect and the popup's tree, started
//   when the scene opens.
namespace Client::Runtime::AdBreakScenes {

inline constexpr const char* Dispatcher = "AdBreakDispatcher";
inline constexpr int PopupSortingOrder = 70;
inline constexpr float CollectCoinsMs = 800.0f;

void BuildDispatcher(Engine::SceneBuildContext& context);
void BuildPopup(Engine::SceneBuildContext& context);
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::AdBreakScenes
