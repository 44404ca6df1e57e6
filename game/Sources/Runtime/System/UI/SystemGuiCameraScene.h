#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::SystemGuiCameraScene {

inline constexpr const char* Name = "System_GUI_Camera";

// The GUI camera scene, which lives for the whole run: the GUI camera, the overlay's canvas
// with its full-screen raw image (inactive) and the LoadingOverlay (disabled), and the
// UICameraInstaller, run on the application context.
void Build(Engine::SceneBuildContext& context);

// Sets the builder of the asset scene Name.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::SystemGuiCameraScene
