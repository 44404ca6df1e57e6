#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace BehaviorTree::Engine::Assets {
class GameSceneTable;
}

namespace Client::Runtime::CheckConnectionDispatcherScene {

inline constexpr const char* SceneName = "CheckConnectionDispatcher";

// "ConnectionLostDispatcher": the connection-lost runner with the show tree; and the popup
// "ConnectionLostPopup" (inactive until shown): the look's hit-tested canvas over every screen,
// a backdrop that takes the presses meant for what lies under it, a panel with its title, its
// message and "CloseButton" ("OK"), whose button runner starts the close tree. The state comes
// from the application context.
void Build(::Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::CheckConnectionDispatcherScene
