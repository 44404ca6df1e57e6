#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEach.h"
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
class ForEachParallel final : public BehaviorAction {
public:
    ForEachParallel(ReadOnlyStateCollectionPtr<T> collection, ElementFactory<T> factory)
        : m_collection(std::move(collection)), m_factory(std::move(factory)) {}

    void OnStart() override {
        const IReadOnlyStateCollection<T>& collection = ::Engine::Deref(m_collection, "ForEachParallel collection");
        if (!m_factory) throw ::Engine::NullReferenceError("ForEachParallel has no factory.");
        const int count = collection.Count()->Value();
        NodeList children;
        children.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
        for (int i = 0; i < count; ++i) children.push_back(m_factory(LinqExtensions::ElementAtAsProperty(m_collection, i)->Value()));
        m_node = std::make_shared<Parallel>(std::move(children));
        m_node->OnStart();
    }

    NodeStatus Execute() override { return ::Engine::Deref(m_node, "ForEachParallel composite").Execute(); }

    void OnEnd() override {
        if (!m_node) return;
        m_node->OnEnd();
        m_node.reset();
    }

private:
    ReadOnlyStateCollectionPtr<T> m_collection;
    ElementFactory<T> m_factory;
    NodePtr m_node;
};

} // namespace BehaviorTree
