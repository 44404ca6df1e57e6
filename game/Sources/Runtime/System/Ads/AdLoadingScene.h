#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "AdLoading" popup, opened by the rewarded-video flow while its ad is not ready: a dimmed
// screen with a panel, its text and the "Retry" and "Cancel" (close) buttons (each runs its window tree on
// an instruction of its own) over a canvas whose raycaster the trees switch off.
namespace Client::Runtime::AdLoadingScene {

inline constexpr int SortingOrder = 60; // over the game field's popups

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::AdLoadingScene
