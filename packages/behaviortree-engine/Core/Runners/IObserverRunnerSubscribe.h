#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Entity.h"
#include "packages/behaviortree-engine/Core/Observable/IObservable.h"

namespace BehaviorTree::Engine {

// An observer runner that code subscribes to a source.
template <typename TValue>
class IObserverRunnerSubscribe {
public:
    virtual ~IObserverRunnerSubscribe() = default;
    virtual void Subscribe(ObservablePtr<TValue> value) = 0;
};

// A runner that observes a state's change notifications.
class IObserverStateRunnerSubscribe : public IObserverRunnerSubscribe<Entity> {};

} // namespace BehaviorTree::Engine
