#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// The steps the settings popup and the popups over it share: its close, the level's save and
// the way home.
namespace Client::Runtime {

namespace SettingsPopupNodes {
// The queued unload of "SettingsPopup" (an error is logged without a loader).
BehaviorTree::NodePtr Unload(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader);
// The level in progress written, as a try step.
BehaviorTree::NodePtr SaveLevel(std::shared_ptr<ILevelFileCommands> file);
// ExitToLobbySourceState := source, then the exit tree started on its own instruction.
BehaviorTree::NodePtr ExitToLobby(std::shared_ptr<ExitToLobbySourceState> state, LevelExitSource source,
                                  Engine::Ref<ExitToLobbyBehaviorTree> exit);
} // namespace SettingsPopupNodes

} // namespace Client::Runtime
