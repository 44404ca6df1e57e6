#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>
#include <memory>

namespace BehaviorTree::Engine {

// Receives the pushes of an observable source: values, then at most one error or
// completion.
template <typename T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(T value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <typename T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

} // namespace BehaviorTree::Engine
