#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Collection/IStateCollection.h"

namespace BehaviorTree {

// First in, first out. Peek and Dequeue on an empty queue raise InvalidOperationError.
template <typename TValue>
class IStateQueue : public virtual IStateCollection<TValue> {
public:
    virtual void Enqueue(TValue value) = 0;
    virtual TValue Peek() const = 0;
    virtual TValue Dequeue() = 0;
};

template <typename TValue>
using StateQueuePtr = std::shared_ptr<IStateQueue<TValue>>;

} // namespace BehaviorTree
