#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// Reopening the calendar window from a tree that runs inside it.
namespace CalendarReload {

inline constexpr const char* SceneName = "DailyChallenge";

// A Sequence: `carrier` (the object whose run instruction drives the tree) moved to the root,
// world position kept, and kept through unloads; the unload of "DailyChallenge" queued with
// the loader; until the engine no longer has it loaded; until the loader's table no longer
// holds it; its load queued; until the engine has it loaded; `carrier` destroyed.
BehaviorTree::NodePtr Reload(const BehaviorTree::Engine::Assets::AssetSceneLoader& loader, Engine::Ref<Engine::GameObject> carrier);

} // namespace CalendarReload

} // namespace Client::Runtime
