#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "RateUsPopup" scene, loaded for each opening: on its own canvas a dimmed screen with a
// panel, five star buttons (their lit stars set by the star picker as it wakes, then by each
// tap), "Send" (the score) and "Close"; the opening's report on a start runner and the
// store review component.
namespace Client::Runtime::RateUsPopupScene {

inline constexpr int SortingOrder = 50; // over the lobby and its header
inline constexpr int Stars = 5;
inline constexpr const char* SendText = "Send";
inline constexpr const char* CloseText = "Close";

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::RateUsPopupScene
