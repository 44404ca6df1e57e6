#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "engine/Input/Cursor.h"
#include "engine/Scenes/Scene.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseSceneAsyncAction.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Nodes and properties over the engine's global services. Every builder returns a new node
// or property; the static properties (application, time) are made once, on first use, and
// ask the engine of the current runtime at every access.
namespace BehaviorTree::Engine::EngineBT {

// WaitForFrame / WaitForTheFixedUpdate: the last frame's length, or the fixed step's, in
// clock time from the start.
NodePtr WaitForFrameAsNode();
NodePtr WaitForTheFixedUpdateAsNode();

namespace SceneManagerBT {

// SetSceneActive, SetSceneStateActive, SetSceneInstanceActive, SetSceneInstanceStateActive.
NodePtr SetActiveSceneAsNode(std::string sceneName);
NodePtr SetActiveSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName);
NodePtr SetActiveSceneAsNode(::Engine::Scene scene);
NodePtr SetActiveSceneAsNode(ReadOnlyPropertyPtr<::Engine::Scene> scene);

// IsSceneLoadedByName / IsSceneLoadedByNameState.
BehaviorConditionPtr IsSceneLoadedAsNode(std::string sceneName);
BehaviorConditionPtr IsSceneLoadedAsNode(ReadOnlyPropertyPtr<std::string> sceneName);

// LoadSceneAsync / LoadSceneFromPropertyAsync (the name read once, at the start).
NodePtr LoadSceneAsNode(std::string sceneName, ::Engine::LoadSceneMode loadMode, SceneOperationProperty process = nullptr);
NodePtr LoadSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName, ::Engine::LoadSceneMode loadMode,
                        SceneOperationProperty process = nullptr);

// UnloadSceneByNameAsync / UnloadSceneByPropertyNameAsync.
NodePtr UnloadSceneAsNode(std::string sceneName, SceneOperationProperty process = nullptr);
NodePtr UnloadSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName, SceneOperationProperty process = nullptr);

} // namespace SceneManagerBT

namespace ApplicationBT {

// Hands the URL to Application::OpenURL, which accepts http, https and mailto links to one
// address, starts the desktop's handler without a shell and logs a refusal; Success either way.
NodePtr OpenUrlAsNode(std::string url);
// The engine's target frame rate (read and write).
const StatePropertyPtr<int>& TargetFrameRateAsProperty();
const ReadOnlyPropertyPtr<bool>& IsFocusedAsProperty();

} // namespace ApplicationBT

// The current runtime's pointer cursor (read and write at every access). The two fields may
// be replaced, as in the engine they are plain assignable statics.
namespace CursorBT {

StatePropertyPtr<bool>& VisibleAsProperty();
StatePropertyPtr<::Engine::CursorLockMode>& LockStateAsProperty();

} // namespace CursorBT

// Seconds, as of the current frame.
namespace TimeBT {

const ReadOnlyPropertyPtr<float>& TimeValueAsProperty();
const ReadOnlyPropertyPtr<float>& DeltaTimeAsProperty();
const ReadOnlyPropertyPtr<float>& FixedTimeAsProperty();
const ReadOnlyPropertyPtr<float>& FixedDeltaTimeAsProperty();

} // namespace TimeBT

// Log entries of the message, fixed or read when the node runs; Success.
namespace DebugBT {

NodePtr LogAsNode(Arg<std::string> message);
NodePtr LogWarningAsNode(Arg<std::string> message);
NodePtr LogErrorAsNode(Arg<std::string> message);

} // namespace DebugBT

// The runtime's stored settings; key and value fixed when built.
namespace SettingsStoreBT {

// Stores the value under the key, then saves the store at once; Success.
NodePtr SaveAsNode(std::string key, std::string value);
NodePtr SaveAsNode(std::string key, int value);
NodePtr SaveAsNode(std::string key, float value);

// Read at every access: empty text, 0 and 0 for a missing key.
ReadOnlyPropertyPtr<std::string> GetStringsAsProperty(std::string key);
ReadOnlyPropertyPtr<int> GetIntAsProperty(std::string key);
ReadOnlyPropertyPtr<float> GetFloatAsProperty(std::string key);
ReadOnlyPropertyPtr<bool> HasKeyAsProperty(std::string key);

} // namespace SettingsStoreBT

} // namespace BehaviorTree::Engine::EngineBT
