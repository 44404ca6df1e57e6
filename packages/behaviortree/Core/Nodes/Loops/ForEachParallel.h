#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Nodes/Loops/CollectionLoop.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"

namespace BehaviorTree {

// A loop over a state collection, all elements side by side.
// - OnStart: reads the count once (n); for each position i < n reads the element
//   through one read of a LinqExtensions::ElementAtAsProperty and calls the factory
//   with it; the children go into a new Parallel, whose start starts every child in
//   order.
// - Execute: the Parallel's status: every child not yet succeeded is ticked each
//   tick (all of them, also after one failed); Failure if any failed, else Running
//   while any runs, else Success (at the first tick for an empty collection).
// - OnEnd: ends the Parallel (and so every child) and drops it.
template <typename T>
class ForEachParallel final : public CollectionLoop<T> {
public:
    ForEachParallel(ReadOnlyStateCollectionPtr<T> collection, ElementFactory<T> factory)
        : CollectionLoop<T>(std::move(collection), std::move(factory),
                            {"ForEachParallel collection", "ForEachParallel has no factory.",
                             "ForEachParallel composite"}) {}

protected:
    T ReadElement(const IReadOnlyStateCollection<T>&, int index) const override {
        return LinqExtensions::ElementAtAsProperty(this->Collection(), index)->Value();
    }
    NodePtr Compose(NodeList children) const override { return std::make_shared<Parallel>(std::move(children)); }
};

} // namespace BehaviorTree
