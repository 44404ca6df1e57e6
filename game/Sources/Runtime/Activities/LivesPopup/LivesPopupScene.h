#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The lobby's "LivesPopup" scene, loaded for each opening: the lives popup on its own canvas,
// shown by its start, its refill (RestoreLivesFromLobbyBehaviorTree) and close
// (HideLivesPopupBehaviorTree) buttons.
namespace Client::Runtime::LivesPopupScene {

inline constexpr int SortingOrder = 50; // over the lobby and its header

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LivesPopupScene
