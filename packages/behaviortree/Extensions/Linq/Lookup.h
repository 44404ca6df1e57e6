#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

namespace BehaviorTree::LinqExtensions {

// A key and the elements stored under it, in source order. Cheap to copy (the
// elements are shared). Enumerating a group yields its elements.
template <typename TKey, typename TElement>
class Grouping final {
public:
    Grouping(TKey key, Seq<TElement> elements) : m_key(std::move(key)), m_elements(std::move(elements)) {}

    const TKey& Key() const noexcept { return m_key; }
    const Seq<TElement>& Elements() const noexcept { return m_elements; }
    std::size_t Count() const { return m_elements.Count(); }

    typename Seq<TElement>::iterator begin() const { return m_elements.begin(); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    TKey m_key;
    Seq<TElement> m_elements;
};

// Read-only keyed groups: the number of groups, a key test, the elements under a key
// (an empty sequence for a key not present) and the groups in the order their keys
// first occurred. Keys compare with the comparer it was built with.
template <typename TKey, typename TElement>
class Lookup final {
public:
    explicit Lookup(EqualityComparer<TKey> comparer = {})
        : m_index(0, HashBy<TKey>{comparer}, EqualBy<TKey>{comparer}) {}

    int Count() const noexcept { return static_cast<int>(m_groups.size()); }
    bool Contains(const TKey& key) const { return m_index.find(key) != m_index.end(); }

    Seq<TElement> operator[](const TKey& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? Seq<TElement>::Empty() : m_groups[found->second].Elements();
    }

    const std::vector<Grouping<TKey, TElement>>& Groups() const noexcept { return m_groups; }
    auto begin() const noexcept { return m_groups.begin(); }
    auto end() const noexcept { return m_groups.end(); }

    // Builds a lookup: fill(file) calls file(key, element) once per element, in order.
    template <typename Fill>
    static Lookup Build(EqualityComparer<TKey> comparer, Fill fill) {
        Lookup lookup(comparer);
        std::vector<std::pair<TKey, Detail::Buffer<TElement>>> groups;
        std::unordered_map<TKey, std::size_t, HashBy<TKey>, EqualBy<TKey>> index(0, HashBy<TKey>{comparer}, EqualBy<TKey>{comparer});
        fill([&](TKey key, TElement element) {
            const auto found = index.find(key);
            if (found != index.end()) {
                groups[found->second].second.push_back(std::move(element));
                return;
            }
            index.emplace(key, groups.size());
            groups.emplace_back(std::move(key), Detail::Buffer<TElement>{});
            groups.back().second.push_back(std::move(element));
        });
        lookup.m_groups.reserve(groups.size());
        for (auto& [key, elements] : groups) lookup.m_groups.emplace_back(std::move(key), Seq<TElement>::Of(std::move(elements)));
        lookup.m_index = std::move(index);
        return lookup;
    }

private:
    std::vector<Grouping<TKey, TElement>> m_groups;
    std::unordered_map<TKey, std::size_t, HashBy<TKey>, EqualBy<TKey>> m_index;
};

template <typename TKey, typename TElement>
struct SeqTraits<Grouping<TKey, TElement>> {
    static constexpr bool IsSequence = true;
    using Element = TElement;
    static Seq<TElement> ToSeq(const Grouping<TKey, TElement>& value) noexcept { return value.Elements(); }
};

template <typename TKey, typename TElement>
struct SeqTraits<Lookup<TKey, TElement>> {
    static constexpr bool IsSequence = true;
    using Element = Grouping<TKey, TElement>;
    static Seq<Element> ToSeq(const Lookup<TKey, TElement>& value) { return Seq<Element>::Of(value.Groups()); }
};

} // namespace BehaviorTree::LinqExtensions
