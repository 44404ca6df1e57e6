#pragma once

#include <memory>
#include <utility>

#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Loops/CollectionLoop.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"

namespace BehaviorTree {

// A loop over a state collection, one element after another.
// - OnStart: reads the count once (n), then for each position i < n reads Value
//   afresh and calls the factory with the element at i; the children go into a new
//   Sequence, which is started. Every start reads the collection again, so a change
//   is seen at the next start, never during a run.
// - Execute: the Sequence's status: the first Failure ends the loop (later children,
//   already built, never start); Running while a child runs; Success after the last
//   (at the first tick for an empty collection, without calling the factory).
// - OnEnd: ends the Sequence and drops it.
// A factory that changes the collection while the children are built can make a
// position vanish: ArgumentOutOfRangeError from the element lookup. Nothing is caught.
template <typename T>
class ForEach final : public CollectionLoop<T> {
public:
    ForEach(ReadOnlyStateCollectionPtr<T> collection, ElementFactory<T> factory)
        : CollectionLoop<T>(std::move(collection), std::move(factory),
                            {"ForEach collection", "ForEach has no factory.", "ForEach sequence"}) {}

protected:
    T ReadElement(const IReadOnlyStateCollection<T>& collection, int index) const override {
        return collection.Value().ElementAt(index);
    }
    NodePtr Compose(NodeList children) const override { return std::make_shared<Sequence>(std::move(children)); }
};

} // namespace BehaviorTree
