#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "engine/Di/IDisposable.h"
#include "packages/behaviortree-engine/Core/Observable/IObserver.h"

namespace BehaviorTree::Engine {

// A subscription: Dispose ends it; disposing twice is harmless.
using SubscriptionPtr = std::shared_ptr<::Engine::IDisposable>;

// A push source. Subscribe registers the observer until the returned subscription is
// disposed (or the source completes).
template <typename T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual SubscriptionPtr Subscribe(ObserverPtr<T> observer) = 0;
};

template <typename T>
using ObservablePtr = std::shared_ptr<IObservable<T>>;

} // namespace BehaviorTree::Engine
