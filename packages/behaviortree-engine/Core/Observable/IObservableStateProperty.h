#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Observable/IReadOnlyObservableStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

// A readable and writable value whose observers receive an Entity when it changes.
template <typename T>
class IObservableStateProperty : public virtual IReadOnlyObservableStateProperty<T>, public virtual IStateProperty<T> {};

} // namespace BehaviorTree::Engine
