#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Entity.h"
#include "packages/behaviortree-engine/Core/Observable/IObservable.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree::Engine {

// A readable value whose observers receive an Entity when it changes. When that is (every
// write, or only a real change) is the implementation's choice.
template <typename T>
class IReadOnlyObservableStateProperty : public virtual IReadOnlyStateProperty<T>, public virtual IObservable<Entity> {};

} // namespace BehaviorTree::Engine
