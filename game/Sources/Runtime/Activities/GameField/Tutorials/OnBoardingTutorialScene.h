#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The asset scene "OnBordingTutorial", built by code; its context's parent is the game
// field's ("Activity_Main"), whose states and services its trees resolve.
namespace Client::Runtime::OnBoardingTutorialScene {

// The polyline "Line" (off) under "OnBoardingTutorial", which carries the arrow command, and
// the arrow head "Arrow" (its triangle "Head") under the line, both in the look's arrow colour
// over the board; the start tree and the unload watcher, each started by a start
// runner on its own instruction; the check and pass trees with the runner on
// WasMergingOnGameFieldState.
void Build(Engine::SceneBuildContext& context);

// Sets the builder of "OnBordingTutorial" in the game's scene table.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::OnBoardingTutorialScene
