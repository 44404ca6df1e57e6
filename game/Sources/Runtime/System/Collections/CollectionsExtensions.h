#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <ranges>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Index and extreme-element queries over sequences, walked in their order; -1 means not
// found. Any input range serves; the property forms take a re-enumerable Seq and walk it
// anew at every read.
namespace Client::Runtime::CollectionsExtensions {

// The element type of anything a range-for walks (standard containers, Seq).
template <typename R>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<R&>()))>;

// The position of the first element equal to `item`, or -1.
template <typename R, typename T>
    requires(!std::predicate<const T&, const ElementOf<R>&> && std::equality_comparable_with<const ElementOf<R>&, const T&>)
int FindIndex(R&& sequence, const T& item) {
    int index = 0;
    for (auto&& element : sequence) {
        if (element == item) return index;
        ++index;
    }
    return -1;
}

// The position of the first element satisfying the predicate (it stops there), or -1.
template <typename R, typename P>
    requires std::predicate<P&, const ElementOf<R>&>
int FindIndex(R&& sequence, P predicate) {
    int index = 0;
    for (auto&& element : sequence) {
        if (predicate(element)) return index;
        ++index;
    }
    return -1;
}

// The position of the last element satisfying the predicate, or -1; always walks it all.
template <typename R, typename P>
    requires std::predicate<P&, const ElementOf<R>&>
int FindLastIndex(R&& sequence, P predicate) {
    int index = 0;
    int found = -1;
    for (auto&& element : sequence) {
        if (predicate(element)) found = index;
        ++index;
    }
    return found;
}

// How many leading elements satisfy the predicate; stops at the first that does not.
template <typename R, typename P>
    requires std::predicate<P&, const ElementOf<R>&>
int CountUntil(R&& sequence, P predicate) {
    int count = 0;
    for (auto&& element : sequence) {
        if (!predicate(element)) break;
        ++count;
    }
    return count;
}

namespace Detail {
// Folds from the first element; the best is kept only when `keep(key(best), key(next))`
// holds, so on equal keys the later element wins. The key is read twice per comparison.
template <typename R, typename K, typename Keep>
ElementOf<R> Extreme(R&& sequence, K& key, Keep keep, const char* what) {
    std::optional<ElementOf<R>> best;
    for (auto&& next : sequence) {
        if (!best) best.emplace(next);
        else if (!keep(key(*best), key(next))) *best = next;
    }
    if (!best) throw Engine::InvalidOperationError(std::string(what) + " of an empty sequence: the sequence contains no elements.");
    return std::move(*best);
}
} // namespace Detail

// The element with the greatest key; the later one on equal keys. InvalidOperationError
// for an empty sequence.
template <typename R, typename K>
ElementOf<R> MaxItem(R&& sequence, K key) {
    return Detail::Extreme(std::forward<R>(sequence), key, [](const auto& a, const auto& b) { return a > b; }, "MaxItem");
}

// The element with the smallest key; the later one on equal keys. InvalidOperationError
// for an empty sequence.
template <typename R, typename K>
ElementOf<R> MinItem(R&& sequence, K key) {
    return Detail::Extreme(std::forward<R>(sequence), key, [](const auto& a, const auto& b) { return a < b; }, "MinItem");
}

// Calls the action on every element, in order.
template <typename R, typename A>
void ForEachAction(R&& sequence, A action) {
    for (auto&& element : sequence) action(element);
}

// Removes the key when the map holds it; nothing otherwise.
template <typename Map, typename K>
void TryRemove(Map& dictionary, const K& key) {
    const auto it = dictionary.find(key);
    if (it != dictionary.end()) dictionary.erase(it);
}

// Exchanges two elements of a list or array; ArgumentOutOfRangeError outside it.
template <typename List>
    requires std::ranges::random_access_range<List>
void Swap(List& list, int indexA, int indexB) {
    const auto size = static_cast<long long>(std::ranges::size(list));
    for (const int index : {indexA, indexB})
        if (index < 0 || index >= size)
            throw Engine::ArgumentOutOfRangeError("Index " + std::to_string(index) + " is outside the list of " +
                                                  std::to_string(size) + " elements.");
    using std::swap;
    swap(std::ranges::begin(list)[indexA], std::ranges::begin(list)[indexB]);
}

// FindIndex(sequence, predicate) recomputed at every read.
template <typename T, typename P>
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> FindIndexAsProperty(BehaviorTree::Seq<T> sequence, P predicate) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>(
        [sequence = std::move(sequence), predicate = std::move(predicate)] { return FindIndex(sequence, predicate); });
}

// FindLastIndex(sequence, predicate) recomputed at every read.
template <typename T, typename P>
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> FindLastIndexAsProperty(BehaviorTree::Seq<T> sequence,
                                                                                  P predicate) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>(
        [sequence = std::move(sequence), predicate = std::move(predicate)] { return FindLastIndex(sequence, predicate); });
}

} // namespace Client::Runtime::CollectionsExtensions
