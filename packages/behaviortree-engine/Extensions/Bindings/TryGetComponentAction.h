#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

// Looks a TComponent up on the object at every run: Success when found, else Failure. The
// result of the last run stays in the node (empty after a run that found none).
template <typename TComponent>
class TryGetComponentAction final : public BehaviorAction {
public:
    // `slot` receives the node's result as it is now, that is empty; the node never writes
    // it again (the caller's variable may be gone by the time the node runs).
    TryGetComponentAction(::Engine::Ref<::Engine::GameObject> sceneObject, ::Engine::Ref<TComponent>& slot)
        : m_sceneObject(std::move(sceneObject)) {
        slot = m_component;
    }

    NodeStatus Execute() override {
        return m_sceneObject->TryGetComponent(m_component) ? NodeStatus::Success : NodeStatus::Failure;
    }

    const ::Engine::Ref<TComponent>& Component() const noexcept { return m_component; }

private:
    ::Engine::Ref<::Engine::GameObject> m_sceneObject;
    ::Engine::Ref<TComponent> m_component;
};

// Looks a TComponent up on the object at every run: when found, writes it into the property
// and succeeds; else fails and leaves the property as it was.
template <typename TComponent>
class TryGetStateComponentAction final : public BehaviorAction {
public:
    TryGetStateComponentAction(::Engine::Ref<::Engine::GameObject> sceneObject,
                               StatePropertyPtr<::Engine::Ref<TComponent>> component)
        : m_sceneObject(std::move(sceneObject)), m_component(std::move(component)) {}

    NodeStatus Execute() override {
        ::Engine::Ref<TComponent> found;
        if (!m_sceneObject->TryGetComponent(found)) return NodeStatus::Failure;
        ::Engine::Deref(m_component, "Component property").SetValue(std::move(found));
        return NodeStatus::Success;
    }

private:
    ::Engine::Ref<::Engine::GameObject> m_sceneObject;
    StatePropertyPtr<::Engine::Ref<TComponent>> m_component;
};

} // namespace BehaviorTree::Engine
