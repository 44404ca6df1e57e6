#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

// Loops over a plain sequence. Each builder returns a FuncBehaviorTree whose every
// start asks the source whether it has elements, then their number, then enumerates
// it (a lazy query runs three times; a property source is read for each), and makes
// one child per element with the factory: element, or element and zero-based index.
// The children run in a new Sequence (one after another, first Failure ends it) or
// Parallel (side by side). An empty source gives one shared ReturnSuccess child, so
// the loop succeeds at its first tick without calling the factory. Nothing is read
// when built; errors of the source or the factory leave the start.
namespace BehaviorTree::IEnumerableExtensions {

template <typename T>
using IndexedElementFactory = std::function<NodePtr(T, int)>;

namespace Detail {

// `source` is called once per query. A source whose enumeration disagrees with the
// count it reported raises InvalidOperationError.
template <typename T, typename Source, typename Make>
NodeList GenerateNodes(const Source& source, const Make& make) {
    if (!source().Any()) return NodeList{ReturnSuccess::Default()};
    const std::size_t count = source().Count();
    NodeList children(count);
    SeqEnumerator<T> e = source().GetEnumerator();
    std::size_t i = 0;
    while (const T* element = e.Next()) {
        if (i == count) throw ::Engine::InvalidOperationError("The sequence yielded more elements than it counted.");
        children[i] = make(*element, static_cast<int>(i));
        ++i;
    }
    if (i != count) throw ::Engine::InvalidOperationError("The sequence yielded fewer elements than it counted.");
    return children;
}

template <typename T>
NodeList GenerateForeachNodes(const Seq<T>& collection, const std::function<NodePtr(T)>& factory) {
    if (!factory) throw ::Engine::NullReferenceError("Loop has no factory.");
    return GenerateNodes<T>([&]() -> const Seq<T>& { return collection; }, [&](const T& e, int) { return factory(e); });
}

template <typename T>
NodeList GenerateForNodes(const Seq<T>& collection, const IndexedElementFactory<T>& factory) {
    if (!factory) throw ::Engine::NullReferenceError("Loop has no factory.");
    return GenerateNodes<T>([&]() -> const Seq<T>& { return collection; }, [&](const T& e, int i) { return factory(e, i); });
}

template <typename T>
NodeList GenerateForNodes(const ReadOnlyPropertyPtr<Seq<T>>& collection, const IndexedElementFactory<T>& factory) {
    if (!factory) throw ::Engine::NullReferenceError("Loop has no factory.");
    return GenerateNodes<T>([&] { return ::Engine::Deref(collection, "Sequence property").Value(); },
                            [&](const T& e, int i) { return factory(e, i); });
}

template <typename Composite, typename Generate>
NodePtr Loop(Generate generate) {
    return std::make_shared<FuncBehaviorTree<>>([generate = std::move(generate)]() -> NodePtr { return std::make_shared<Composite>(generate()); });
}

} // namespace Detail

template <typename T>
NodePtr ForEach(Seq<T> collection, std::type_identity_t<std::function<NodePtr(T)>> factory) {
    return Detail::Loop<Sequence>(
        [collection = std::move(collection), factory = std::move(factory)] { return Detail::GenerateForeachNodes(collection, factory); });
}

template <typename T>
NodePtr ForEachParallel(Seq<T> collection, std::type_identity_t<std::function<NodePtr(T)>> factory) {
    return Detail::Loop<Parallel>(
        [collection = std::move(collection), factory = std::move(factory)] { return Detail::GenerateForeachNodes(collection, factory); });
}

template <typename T>
NodePtr For(Seq<T> collection, std::type_identity_t<IndexedElementFactory<T>> factory) {
    return Detail::Loop<Sequence>(
        [collection = std::move(collection), factory = std::move(factory)] { return Detail::GenerateForNodes(collection, factory); });
}

// The property is read anew for each of the three queries of a start.
template <SequenceProperty P, typename T = SequenceElement<P>>
NodePtr For(std::shared_ptr<P> collection, std::type_identity_t<IndexedElementFactory<T>> factory) {
    ReadOnlyPropertyPtr<Seq<T>> source = std::move(collection);
    return Detail::Loop<Sequence>(
        [source = std::move(source), factory = std::move(factory)] { return Detail::GenerateForNodes<T>(source, factory); });
}

template <typename T>
NodePtr ForParallel(Seq<T> collection, std::type_identity_t<IndexedElementFactory<T>> factory) {
    return Detail::Loop<Parallel>(
        [collection = std::move(collection), factory = std::move(factory)] { return Detail::GenerateForNodes(collection, factory); });
}

} // namespace BehaviorTree::IEnumerableExtensions
