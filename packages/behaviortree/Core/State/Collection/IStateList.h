#pragma once

#include <functional>
#include <memory>

#include "packages/behaviortree/Core/State/Collection/IStateCollection.h"

namespace BehaviorTree {

// A negative, zero or positive result as a is below, equal to or above b.
template <typename TValue>
using Comparison = std::function<int(const TValue& a, const TValue& b)>;

template <typename TValue>
class IStateList : public virtual IStateCollection<TValue> {
public:
    virtual void Add(TValue v) = 0;
    // Removes the first element equal to v; false (and no change) when there is none.
    virtual bool Remove(const TValue& v) = 0;
    virtual void Sort(Comparison<TValue> comparison) = 0;
};

template <typename TValue>
using StateListPtr = std::shared_ptr<IStateList<TValue>>;

} // namespace BehaviorTree
