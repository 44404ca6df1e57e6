#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {
class GameSceneTable;
}

namespace Client::Runtime::CheckConnectionDispatcherScene {

inline constexpr const char* SceneName = "CheckConnectionDispatcher";

// "ConnectionLostDispatcher": the connection-lost runner with the show tree; and the popup
// "ConnectionLostPopup" (inactive until shown: a canvas, a message and "CloseButton", whose
// button runner starts the close tree). The state comes from the application context.
void Build(::Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::CheckConnectionDispatcherScene
