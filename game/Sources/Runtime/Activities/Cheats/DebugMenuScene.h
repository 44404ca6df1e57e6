#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

namespace Client::Runtime::DebugMenuScene {

// "Diagnostic_DebugMenu": the debug menu's own scope, loaded at start-up when the debug switch
// is on and kept for the run. Its installer puts the menu and the overlay on a canvas above
// the game and attaches them to the registry of the application context; its launcher shows
// the overlay and toggles the menu on a two-finger swipe down. The pages register from the
// scenes of their installers (Cheats/Installers).
void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::DebugMenuScene
