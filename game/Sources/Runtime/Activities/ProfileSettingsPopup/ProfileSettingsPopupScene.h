#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The lobby's "PlayerProfileSettingsPopup" scene, loaded by the header's profile button and
// unloaded by its close: the avatar and the name at the top, the name field (its end of edit
// stores the name), the avatar cells in a row and "Close".
namespace Client::Runtime::ProfileSettingsPopupScene {

inline constexpr int SortingOrder = 40;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::ProfileSettingsPopupScene
