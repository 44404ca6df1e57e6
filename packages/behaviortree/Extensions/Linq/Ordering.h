#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/OrderedSeq.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Ordering builders. A read reads the source, checks it and the key selector
// (ArgumentNullError) and returns a new lazy sequence; no key is computed at the
// read. Each enumeration of an ordered result buffers the source, calls every key
// selector once per element and sorts stably by the chain (a descending key inverts
// only its own comparison; elements equal on every key keep source order).
// - OrderBy gives an OrderedSeq, which ThenBy / ThenByDescending extend into a new
//   one at every read. OrderByDescending gives a plain Seq (it cannot be extended).
// - Reverse: each enumeration buffers the source and yields it backwards.
// - AsEnumerable: the source sequence itself; an absent one reads as absent.
// A missing comparer means the key type's natural order.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename T>
class ReverseSource final : public SeqSource<T> {
public:
    explicit ReverseSource(Seq<T> source) : m_source(std::move(source)) {}

    SeqEnumerator<T> Enumerate() const override { return Detail::MakeEnumerator<T, Cursor>(&m_source); }
    std::optional<std::size_t> TryCount() const override { return m_source.TryGetCount(); }
    bool HasIndex() const override { return m_source.Source()->HasIndex(); }
    T At(std::size_t index) const override { return m_source.Source()->At(*m_source.TryGetCount() - 1 - index); }

private:
    struct Cursor {
        const Seq<T>* source;
        std::unique_ptr<Buffer<T>> items{};
        std::size_t left = 0;
        const T* Next() {
            if (!items) {
                items = std::make_unique<Buffer<T>>();
                SeqEnumerator<T> e = source->GetEnumerator();
                while (const T* element = e.Next()) items->push_back(*element);
                left = items->size();
            }
            if (left == 0) return nullptr;
            return &(*items)[--left];
        }
    };

    Seq<T> m_source;
};

template <typename T>
struct IsOrderedSeq : std::false_type {};
template <typename T>
struct IsOrderedSeq<OrderedSeq<T>> : std::true_type {};

// An ordered source of ThenBy: a fixed OrderedSeq or a property holding one.
template <typename S>
struct OrderedSourceOf : std::false_type {};
template <typename T>
struct OrderedSourceOf<OrderedSeq<T>> : std::true_type {
    using Element = T;
};
template <typename P>
    requires ReadOnlyProperty<P> && IsOrderedSeq<PropertyValue<P>>::value
struct OrderedSourceOf<std::shared_ptr<P>> : std::true_type {
    using Element = typename PropertyValue<P>::value_type;
};

template <typename T>
class OrderedArg final {
public:
    explicit OrderedArg(OrderedSeq<T> fixed) : m_fixed(std::move(fixed)) {}
    explicit OrderedArg(ReadOnlyPropertyPtr<OrderedSeq<T>> property) : m_property(std::move(property)), m_isProperty(true) {}

    OrderedSeq<T> Read() const { return m_isProperty ? ::Engine::Deref(m_property, "Source property").Value() : m_fixed; }

private:
    OrderedSeq<T> m_fixed;
    ReadOnlyPropertyPtr<OrderedSeq<T>> m_property;
    bool m_isProperty = false;
};

template <typename T, typename S>
OrderedArg<T> MakeOrderedArg(S&& source) {
    if constexpr (IsOrderedSeq<std::remove_cvref_t<S>>::value) {
        return OrderedArg<T>(std::forward<S>(source));
    } else {
        return OrderedArg<T>(ReadOnlyPropertyPtr<OrderedSeq<T>>(std::forward<S>(source)));
    }
}

template <typename F, typename T>
using KeyOf = std::decay_t<std::invoke_result_t<const F&, const T&>>;

// The key entry is made once, when the tree is built, and shared by every read.
template <typename T, typename F, typename K>
auto OrderByRead(Source<T> source, F keySelector, Comparer<K> comparer, bool descending) {
    const bool missing = IsMissingFunction(keySelector);
    return [source = std::move(source), key = OrderedSeq<T>::template MakeKey<F, K>(std::move(keySelector), std::move(comparer), descending),
            missing] {
        Seq<T> sequence = source.ReadRequired("source");
        if (missing) ThrowArgumentNull("keySelector");
        return OrderedSeq<T>::By(std::move(sequence), key);
    };
}

template <typename T, typename F, typename K>
auto ThenByRead(OrderedArg<T> source, F keySelector, Comparer<K> comparer, bool descending) {
    const bool missing = IsMissingFunction(keySelector);
    return [source = std::move(source), key = OrderedSeq<T>::template MakeKey<F, K>(std::move(keySelector), std::move(comparer), descending),
            missing] {
        OrderedSeq<T> ordered = source.Read();
        if (ordered.IsNull()) ThrowArgumentNull("source");
        if (missing) ThrowArgumentNull("keySelector");
        return ordered.ThenBy(key);
    };
}

} // namespace Detail

// An ordered source argument of ThenBy: a fixed OrderedSeq or a property of one.
template <typename S>
concept OrderedSourceArg = Detail::OrderedSourceOf<std::remove_cvref_t<S>>::value;

template <OrderedSourceArg S>
using OrderedElement = typename Detail::OrderedSourceOf<std::remove_cvref_t<S>>::Element;

template <SourceArg S, typename F, typename T = SourceElement<S>, typename K = Detail::KeyOf<F, T>>
ReadOnlyPropertyPtr<OrderedSeq<T>> OrderByAsProperty(S&& source, F keySelector, std::type_identity_t<Comparer<K>> comparer = {}) {
    return Detail::Computed<OrderedSeq<T>>(Detail::OrderByRead<T, F, K>(MakeSource(std::forward<S>(source)), std::move(keySelector),
                                                                         std::move(comparer), false));
}

template <SourceArg S, typename F, typename T = SourceElement<S>, typename K = Detail::KeyOf<F, T>>
ReadOnlyPropertyPtr<Seq<T>> OrderByDescendingAsProperty(S&& collection, F keySelector, std::type_identity_t<Comparer<K>> comparer = {}) {
    return Detail::Computed<Seq<T>>([read = Detail::OrderByRead<T, F, K>(MakeSource(std::forward<S>(collection)), std::move(keySelector),
                                                                         std::move(comparer), true)] { return read().AsSeq(); });
}

template <OrderedSourceArg S, typename F, typename T = OrderedElement<S>, typename K = Detail::KeyOf<F, T>>
ReadOnlyPropertyPtr<OrderedSeq<T>> ThenByAsProperty(S&& source, F keySelector, std::type_identity_t<Comparer<K>> comparer = {}) {
    return Detail::Computed<OrderedSeq<T>>(
        Detail::ThenByRead<T, F, K>(Detail::MakeOrderedArg<T>(std::forward<S>(source)), std::move(keySelector), std::move(comparer), false));
}

template <OrderedSourceArg S, typename F, typename T = OrderedElement<S>, typename K = Detail::KeyOf<F, T>>
ReadOnlyPropertyPtr<OrderedSeq<T>> ThenByDescendingAsProperty(S&& source, F keySelector, std::type_identity_t<Comparer<K>> comparer = {}) {
    return Detail::Computed<OrderedSeq<T>>(
        Detail::ThenByRead<T, F, K>(Detail::MakeOrderedArg<T>(std::forward<S>(source)), std::move(keySelector), std::move(comparer), true));
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> ReverseAsProperty(S&& source) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source))] {
        Seq<T> sequence = source.ReadRequired("source");
        return Seq<T>(std::make_shared<const Detail::ReverseSource<T>>(std::move(sequence)));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> AsEnumerableAsProperty(S&& source) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source))] { return source.Read(); });
}

} // namespace BehaviorTree::LinqExtensions
