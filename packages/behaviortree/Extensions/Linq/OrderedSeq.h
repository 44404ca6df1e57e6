#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Collection/StableSort.h"
#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

namespace BehaviorTree::LinqExtensions {

namespace Detail {

// The keys of one chain entry for one enumeration: Compare(a, b) orders the
// elements at buffer positions a and b by this key (direction applied).
class KeyColumn {
public:
    virtual ~KeyColumn() = default;
    virtual int Compare(std::size_t a, std::size_t b) const = 0;
};

template <typename T>
class SortKey {
public:
    virtual ~SortKey() = default;
    // Calls the key selector once for every buffered element, in order.
    virtual std::unique_ptr<KeyColumn> Compute(const Buffer<T>& items) const = 0;
};

template <typename T, typename K, typename F>
class SortKeyOf final : public SortKey<T> {
public:
    SortKeyOf(F keySelector, Comparer<K> comparer, bool descending)
        : m_keySelector(std::move(keySelector)), m_comparer(std::move(comparer)), m_descending(descending) {}

    std::unique_ptr<KeyColumn> Compute(const Buffer<T>& items) const override {
        auto column = std::make_unique<Column>(this);
        if constexpr (requires { column->keys.reserve(items.size()); }) column->keys.reserve(items.size());
        for (const T& item : items) column->keys.push_back(std::invoke(m_keySelector, item));
        return column;
    }

private:
    struct Column final : KeyColumn {
        explicit Column(const SortKeyOf* owner) : owner(owner) {}
        int Compare(std::size_t a, std::size_t b) const override {
            const int order = owner->m_comparer.Compare(keys[a], keys[b]);
            if (!owner->m_descending) return order;
            return order < 0 ? 1 : (order > 0 ? -1 : 0);
        }
        const SortKeyOf* owner;
        Buffer<K> keys;
    };

    F m_keySelector;
    Comparer<K> m_comparer;
    bool m_descending;
};

template <typename T>
using SortChain = std::vector<std::shared_ptr<const SortKey<T>>>;

// The source sorted by its chain of keys, the first the primary one. Each
// enumeration buffers the source, computes every key once per element, sorts
// stably (equal elements keep source order, in either direction) and yields.
template <typename T>
class OrderedSource final : public SeqSource<T> {
public:
    OrderedSource(Seq<T> source, SortChain<T> chain) : m_source(std::move(source)), m_chain(std::move(chain)) {}

    const Seq<T>& Input() const noexcept { return m_source; }
    const SortChain<T>& Chain() const noexcept { return m_chain; }

    SeqEnumerator<T> Enumerate() const override { return Detail::MakeEnumerator<T, Cursor>(this); }

private:
    struct Sorted {
        Buffer<T> items;
        std::vector<std::uint32_t> order;
        std::size_t next = 0;
    };

    struct Cursor {
        const OrderedSource* self;
        std::unique_ptr<Sorted> sorted{};
        const T* Next() {
            if (!sorted) sorted = self->Sort();
            if (sorted->next >= sorted->order.size()) return nullptr;
            return &sorted->items[sorted->order[sorted->next++]];
        }
    };

    std::unique_ptr<Sorted> Sort() const {
        auto sorted = std::make_unique<Sorted>();
        if (const auto known = m_source.TryGetCount()) {
            if constexpr (requires { sorted->items.reserve(*known); }) sorted->items.reserve(*known);
        }
        SeqEnumerator<T> e = m_source.GetEnumerator();
        while (const T* element = e.Next()) sorted->items.push_back(*element);

        std::vector<std::unique_ptr<KeyColumn>> columns;
        columns.reserve(m_chain.size());
        for (const auto& key : m_chain) columns.push_back(key->Compute(sorted->items));

        // A caller's comparer may answer anything; the sort stays inside the buffer.
        sorted->order = ::BehaviorTree::Detail::StableSortedOrder<std::uint32_t>(sorted->items.size(), [&columns](std::uint32_t a, std::uint32_t b) {
            for (const auto& column : columns) {
                const int order = column->Compare(a, b);
                if (order != 0) return order < 0;
            }
            return false;
        });
        return sorted;
    }

    Seq<T> m_source;
    SortChain<T> m_chain;
};

} // namespace Detail

// A lazy sequence sorted by a chain of keys (OrderByAsProperty, ThenByAsProperty).
// ThenBy makes a new ordered sequence with one more subordinate key; this one is
// unchanged. AsSeq (or the conversion) gives the same sequence as a plain Seq.
// A default OrderedSeq is empty (no element, no key); OrderedSeq(nullptr) is absent.
template <typename T>
class OrderedSeq final {
public:
    using value_type = T;

    OrderedSeq() : m_source(std::make_shared<const Detail::OrderedSource<T>>(Seq<T>(), Detail::SortChain<T>{})) {}
    OrderedSeq(std::nullptr_t) noexcept {} // NOLINT: implicit by design

    // `source` sorted by one key.
    template <typename F, typename K = std::decay_t<std::invoke_result_t<const F&, const T&>>>
    static OrderedSeq By(Seq<T> source, F keySelector, Comparer<K> comparer = {}, bool descending = false) {
        return By(std::move(source), MakeKey<F, K>(std::move(keySelector), std::move(comparer), descending));
    }

    // A new ordered sequence: this chain plus one subordinate key.
    template <typename F, typename K = std::decay_t<std::invoke_result_t<const F&, const T&>>>
    OrderedSeq ThenBy(F keySelector, Comparer<K> comparer = {}, bool descending = false) const {
        return ThenBy(MakeKey<F, K>(std::move(keySelector), std::move(comparer), descending));
    }

    // One chain entry, shareable between ordered sequences (it holds no state).
    template <typename F, typename K = std::decay_t<std::invoke_result_t<const F&, const T&>>>
    static std::shared_ptr<const Detail::SortKey<T>> MakeKey(F keySelector, Comparer<K> comparer, bool descending) {
        return std::make_shared<const Detail::SortKeyOf<T, K, F>>(std::move(keySelector), std::move(comparer), descending);
    }

    static OrderedSeq By(Seq<T> source, std::shared_ptr<const Detail::SortKey<T>> key) {
        Detail::SortChain<T> chain;
        chain.push_back(std::move(key));
        return OrderedSeq(std::make_shared<const Detail::OrderedSource<T>>(std::move(source), std::move(chain)));
    }

    OrderedSeq ThenBy(std::shared_ptr<const Detail::SortKey<T>> key) const {
        if (!m_source) Detail::ThrowArgumentNull("source");
        Detail::SortChain<T> chain = m_source->Chain();
        chain.push_back(std::move(key));
        return OrderedSeq(std::make_shared<const Detail::OrderedSource<T>>(m_source->Input(), std::move(chain)));
    }

    bool IsNull() const noexcept { return m_source == nullptr; }
    explicit operator bool() const noexcept { return m_source != nullptr; }

    Seq<T> AsSeq() const noexcept { return Seq<T>(m_source); }
    operator Seq<T>() const noexcept { return AsSeq(); } // NOLINT: an ordered sequence is a sequence

    typename Seq<T>::iterator begin() const { return AsSeq().begin(); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit OrderedSeq(std::shared_ptr<const Detail::OrderedSource<T>> source) noexcept : m_source(std::move(source)) {}

    std::shared_ptr<const Detail::OrderedSource<T>> m_source;
};

template <typename T>
struct SeqTraits<OrderedSeq<T>> {
    static constexpr bool IsSequence = true;
    using Element = T;
    static Seq<T> ToSeq(const OrderedSeq<T>& value) noexcept { return value.AsSeq(); }
};

} // namespace BehaviorTree::LinqExtensions
