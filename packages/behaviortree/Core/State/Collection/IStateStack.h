#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Collection/IStateCollection.h"

namespace BehaviorTree {

// Last in, first out. Peek and Pop on an empty stack raise InvalidOperationError.
template <typename TValue>
class IStateStack : public virtual IStateCollection<TValue> {
public:
    virtual void Push(TValue v) = 0;
    virtual TValue Peek() const = 0;
    virtual TValue Pop() = 0;
};

template <typename TValue>
using StateStackPtr = std::shared_ptr<IStateStack<TValue>>;

} // namespace BehaviorTree
