#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Scenes/Behaviour.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

// A piece of state that lives in a scene as a component; the subclass decides where the
// value is kept and whether a write notifies anyone.
template <typename TValue>
class ComponentStateProperty : public ::Engine::Behaviour, public virtual IStateProperty<TValue> {
public:
    TValue Value() const override = 0;
    void SetValue(TValue value) override = 0;

protected:
    ComponentStateProperty() = default;
};

// A read-only piece of state held by a component.
template <typename TValue>
class ReadOnlyComponentStateProperty : public ::Engine::Behaviour, public virtual IReadOnlyStateProperty<TValue> {
public:
    TValue Value() const override = 0;

protected:
    ReadOnlyComponentStateProperty() = default;
};

} // namespace BehaviorTree::Engine
