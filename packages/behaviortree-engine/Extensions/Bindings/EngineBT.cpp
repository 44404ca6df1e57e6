/*
 * Builds tree nodes and properties over the engine's global services: scenes, application, cursor,
 * time, log and settings. Scene and wait builders only pick a node class and pass their arguments
 * on, while the others wrap a lambda in an ActionNode or a property. Those lambdas ask for the
 * current service when they run and do not capture it, so nodes and shared properties are not tied
 * to the runtime that was current when they were made. Application, cursor and time properties are
 * function-local statics shared by all callers; the settings readers are made anew for each call.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"

#include "engine/App/Application.h"
#include "engine/App/FrameTime.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseLoadSceneAsync.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"
#include "packages/behaviortree-engine/Extensions/Scenes/UnloadSceneAsync.h"
#include "packages/behaviortree-engine/Extensions/Scenes/WaitForFrame.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::EngineBT {

namespace {
// T has to be named by the caller while F is deduced from the lambda. The callback is moved into
// the property, so whatever it captures lives as long as the property does.
template <typename T, typename F>
ReadOnlyPropertyPtr<T> Computed(F read) {
    return std::make_shared<FuncStateProperty<T>>(std::move(read));
}
::Engine::ISettingsStore& Store() { return ::Engine::Runtime::Current().Settings(); }
} // namespace

// Each call makes a separate node, so two places in a tree do not share one wait.
NodePtr WaitForFrameAsNode() { return std::make_shared<WaitForFrame>(); }
NodePtr WaitForTheFixedUpdateAsNode() { return std::make_shared<WaitForTheFixedUpdate>(); }

namespace SceneManagerBT {

// The four overloads choose the node class by argument type: a name or a Scene, either fixed now
// or held in a property.
NodePtr SetActiveSceneAsNode(std::string sceneName) { return std::make_shared<SetSceneActive>(std::move(sceneName)); }
// Passes on the property itself, not its present text, so the name may still be unset while the
// tree is being built.
NodePtr SetActiveSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName) {
    return std::make_shared<SetSceneStateActive>(std::move(sceneName));
}
NodePtr SetActiveSceneAsNode(::Engine::Scene scene) { return std::make_shared<SetSceneInstanceActive>(std::move(scene)); }
NodePtr SetActiveSceneAsNode(ReadOnlyPropertyPtr<::Engine::Scene> scene) {
    return std::make_shared<SetSceneInstanceStateActive>(std::move(scene));
}

// Returns a condition pointer, not a plain NodePtr, so the result also fits where a condition is
// asked for.
BehaviorConditionPtr IsSceneLoadedAsNode(std::string sceneName) { return std::make_shared<IsSceneLoadedByName>(std::move(sceneName)); }
BehaviorConditionPtr IsSceneLoadedAsNode(ReadOnlyPropertyPtr<std::string> sceneName) {
    return std::make_shared<IsSceneLoadedByNameState>(std::move(sceneName));
}

// The process property is optional; its null default is forwarded untouched, so the node has to
// cope with having none.
NodePtr LoadSceneAsNode(std::string sceneName, ::Engine::LoadSceneMode loadMode, SceneOperationProperty process) {
    return std::make_shared<LoadSceneAsync>(std::move(sceneName), loadMode, std::move(process));
}
// Only the name is deferred here; the load mode is fixed when the node is built.
NodePtr LoadSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName, ::Engine::LoadSceneMode loadMode, SceneOperationProperty process) {
    return std::make_shared<LoadSceneFromPropertyAsync>(std::move(sceneName), loadMode, std::move(process));
}

NodePtr UnloadSceneAsNode(std::string sceneName, SceneOperationProperty process) {
    return std::make_shared<UnloadSceneByNameAsync>(std::move(sceneName), std::move(process));
}
NodePtr UnloadSceneAsNode(ReadOnlyPropertyPtr<std::string> sceneName, SceneOperationProperty process) {
    return std::make_shared<UnloadSceneByPropertyNameAsync>(std::move(sceneName), std::move(process));
}

} // namespace SceneManagerBT

namespace ApplicationBT {

// The lambda owns its copy of the URL, so repeated runs open the same one whatever the caller does
// with the original string.
NodePtr OpenUrlAsNode(std::string url) {
    return std::make_shared<ActionNode>([url = std::move(url)] { ::Engine::Application::Current().OpenURL(url); });
}

// The static is set up on the first call, which C++ guarantees happens once even with several
// threads. Since one object serves every caller, a captured Application reference would bind them
// all to the first runtime. The const applies to the pointer: callers can set the frame rate but
// cannot swap the property.
const StatePropertyPtr<int>& TargetFrameRateAsProperty() {
    static const StatePropertyPtr<int> property = std::make_shared<AnonymousStateProperty<int>>(
        [] { return ::Engine::Application::Current().TargetFrameRate(); },
        [](int framesPerSecond) { ::Engine::Application::Current().SetTargetFrameRate(framesPerSecond); });
    return property;
}

const ReadOnlyPropertyPtr<bool>& IsFocusedAsProperty() {
    static const ReadOnlyPropertyPtr<bool> property = Computed<bool>([] { return ::Engine::Application::Current().IsFocused(); });
    return property;
}

} // namespace ApplicationBT

namespace CursorBT {

// Returned as a non-const reference, unlike the application and time properties, so assigning to
// the result replaces the shared property for later callers. Code that copied the pointer earlier
// keeps using the old one.
StatePropertyPtr<bool>& VisibleAsProperty() {
    static StatePropertyPtr<bool> property = std::make_shared<AnonymousStateProperty<bool>>(
        [] { return ::Engine::Cursor::Current().Visible(); },
        [](bool visible) { ::Engine::Cursor::Current().SetVisible(visible); });
    return property;
}

// Can be replaced by assignment in the same way as VisibleAsProperty.
StatePropertyPtr<::Engine::CursorLockMode>& LockStateAsProperty() {
    static StatePropertyPtr<::Engine::CursorLockMode> property =
        std::make_shared<AnonymousStateProperty<::Engine::CursorLockMode>>(
            [] { return ::Engine::Cursor::Current().LockState(); },
            [](::Engine::CursorLockMode lockState) { ::Engine::Cursor::Current().SetLockState(lockState); });
    return property;
}

} // namespace CursorBT

namespace TimeBT {

// Keep the pointer rather than a number read from it: the same property gives the new time in
// later frames, while a stored float stays as it was.
const ReadOnlyPropertyPtr<float>& TimeValueAsProperty() {
    static const ReadOnlyPropertyPtr<float> property = Computed<float>([] { return ::Engine::FrameTime::Current().Time(); });
    return property;
}
const ReadOnlyPropertyPtr<float>& DeltaTimeAsProperty() {
    static const ReadOnlyPropertyPtr<float> property = Computed<float>([] { return ::Engine::FrameTime::Current().DeltaTime(); });
    return property;
}
const ReadOnlyPropertyPtr<float>& FixedTimeAsProperty() {
    static const ReadOnlyPropertyPtr<float> property = Computed<float>([] { return ::Engine::FrameTime::Current().FixedTime(); });
    return property;
}
// Asks for the fixed step's length, whereas DeltaTimeAsProperty asks for the frame's.
const ReadOnlyPropertyPtr<float>& FixedDeltaTimeAsProperty() {
    static const ReadOnlyPropertyPtr<float> property =
        Computed<float>([] { return ::Engine::FrameTime::Current().FixedDeltaTime(); });
    return property;
}

} // namespace TimeBT

namespace DebugBT {

namespace {
// The level is fixed at build time but the message is read inside the action. A property holding
// "wave 1" at one run and "wave 2" at the next therefore logs both texts. The read comes before
// Write is entered, so if it throws, no entry is written.
NodePtr LogNode(::Engine::LogLevel level, Arg<std::string> message) {
    return std::make_shared<ActionNode>(
        [level, message = std::move(message)] { ::Engine::Log::Write(level, Detail::ReadBound(message, "message")); });
}
} // namespace

NodePtr LogAsNode(Arg<std::string> message) { return LogNode(::Engine::LogLevel::Info, std::move(message)); }
NodePtr LogWarningAsNode(Arg<std::string> message) { return LogNode(::Engine::LogLevel::Warning, std::move(message)); }
NodePtr LogErrorAsNode(Arg<std::string> message) { return LogNode(::Engine::LogLevel::Error, std::move(message)); }

} // namespace DebugBT

namespace SettingsStoreBT {

// The value's type selects the overload. A bool is promoted to int, so true is stored as 1, and a
// double does not compile because int and float fit it equally well; write 0.5f instead of 0.5.
NodePtr SaveAsNode(std::string key, std::string value) {
    return std::make_shared<ActionNode>([key = std::move(key), value = std::move(value)] {
        ::Engine::ISettingsStore& store = Store();
        store.SetString(key, value);
        // Save comes after the set so that the new value is part of what is saved.
        store.Save();
    });
}
NodePtr SaveAsNode(std::string key, int value) {
    return std::make_shared<ActionNode>([key = std::move(key), value] {
        ::Engine::ISettingsStore& store = Store();
        store.SetInt(key, value);
        store.Save();
    });
}
NodePtr SaveAsNode(std::string key, float value) {
    return std::make_shared<ActionNode>([key = std::move(key), value] {
        ::Engine::ISettingsStore& store = Store();
        store.SetFloat(key, value);
        store.Save();
    });
}

// Each reader calls the getter of its own type and converts nothing here, so read a key with the
// type it was saved under.
ReadOnlyPropertyPtr<std::string> GetStringsAsProperty(std::string key) {
    return Computed<std::string>([key = std::move(key)] { return Store().GetString(key); });
}
ReadOnlyPropertyPtr<int> GetIntAsProperty(std::string key) {
    return Computed<int>([key = std::move(key)] { return Store().GetInt(key); });
}
ReadOnlyPropertyPtr<float> GetFloatAsProperty(std::string key) {
    return Computed<float>([key = std::move(key)] { return Store().GetFloat(key); });
}
// Tells a stored 0 or empty text from an absent key, which the typed readers report alike.
ReadOnlyPropertyPtr<bool> HasKeyAsProperty(std::string key) {
    return Computed<bool>([key = std::move(key)] { return Store().HasKey(key); });
}

} // namespace SettingsStoreBT

} // namespace BehaviorTree::Engine::EngineBT
