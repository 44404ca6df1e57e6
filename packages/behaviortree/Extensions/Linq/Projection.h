/*
 * Turns a source into properties whose value is a lazy sequence of mapped, flattened or unchanged
 * elements. The public builders capture the source and selectors in a compute lambda, which on a
 * read validates them and passes the sequence to the Detail functions. Those wrap it in a second
 * lambda that makes a cursor over a new source enumerator. A cursor pulls one element per step
 * through Next, where null means the end, and it points at selectors held in that lambda, so the
 * lambda must stay in place while a cursor is in use.
 */
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Projection builders. Each read reads the source, checks it and the selectors
// (ArgumentNullError), and returns a new lazy sequence; selectors run while it is
// enumerated, once per element visited, again at every enumeration.
// - Select: selector(element) or selector(element, index) for each element.
// - SelectMany: the elements of the sequence the selector gives for each element, in
//   order (each inner sequence to its end before the next element); the two-function
//   form yields resultSelector(element, inner element). A selector may give any
//   sequence value (Seq, std::vector, ...).
// - Cast: the source sequence itself, unchanged (the element type is already T).
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename R, typename T, typename F>
Seq<R> Select(Seq<T> source, F selector) {
    return Lazy<R>([source = std::move(source), selector = std::move(selector)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            const F* selector;
            int index = 0;
            // The selector's result needs storage because Next hands out a pointer. The next call
            // that produces an element overwrites it, so a caller that wants to keep a value must
            // copy it first.
            std::optional<R> current{};
            const R* Next() {
                const T* element = inner.Next();
                if (!element) return nullptr;
                // The position is taken before the index advances: for elements 10 and 20 the
                // selector sees 0, then 1.
                const int at = index;
                index = NextIndex(index);
                current.emplace(CallIndexed(*selector, at, *element));
                return &*current;
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(source.GetEnumerator(), &selector);
    });
}

// resultSelector == nullptr: the inner elements themselves.
template <typename R, typename T, typename C, typename CollectionSelector, typename ResultSelector>
Seq<R> SelectMany(Seq<T> source, CollectionSelector collectionSelector, std::optional<ResultSelector> resultSelector) {
    return Lazy<R>([source = std::move(source), collectionSelector = std::move(collectionSelector),
                    resultSelector = std::move(resultSelector)] {
        struct Cursor {
            SeqEnumerator<T> outer;
            const CollectionSelector* collectionSelector;
            const std::optional<ResultSelector>* resultSelector;
            int index = 0;
            // Null until the first outer element is pulled and again once the outer sequence ends,
            // so the inner enumerator is only touched while an element is current. The outer
            // enumerator does not advance while the inner one is walked, because resultSelector
            // still reads this element.
            const T* element = nullptr;
            // Holds the sequence that innerEnumerator walks, and is declared first so that it is
            // destroyed after it.
            Seq<C> inner{};
            SeqEnumerator<C> innerEnumerator{};
            std::optional<R> current{};
            const R* Next() {
                // Loops rather than recursing, so a run of empty inner sequences costs no stack.
                // If the selector gives {} for the first element and {7, 8} for the second, the
                // first call goes round twice and returns 7, the second returns 8 without touching
                // the outer sequence.
                for (;;) {
                    if (element) {
                        if (const C* item = innerEnumerator.Next()) {
                            // Without a result selector the inner element is returned in place,
                            // uncopied, which requires R and C to be the same type.
                            if constexpr (std::is_same_v<ResultSelector, std::nullptr_t>) {
                                return item;
                            } else {
                                current.emplace(std::invoke(**resultSelector, *element, *item));
                                return &*current;
                            }
                        }
                    }
                    element = outer.Next();
                    if (!element) return nullptr;
                    const int at = index;
                    index = NextIndex(index);
                    // The call inside decltype is unevaluated, so the selector runs once per outer
                    // element.
                    inner = SeqTraits<std::decay_t<decltype(CallIndexed(*collectionSelector, at, *element))>>::ToSeq(
                        CallIndexed(*collectionSelector, at, *element));
                    innerEnumerator = inner.GetEnumerator();
                }
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(source.GetEnumerator(), &collectionSelector, &resultSelector);
    });
}

template <typename F, typename T>
using ManyResult = IndexedResult<F, T>;

} // namespace Detail

template <SourceArg S, typename F, typename T = SourceElement<S>, typename R = Detail::IndexedResult<F, T>>
    requires Detail::ElementFunction<F, T>
ReadOnlyPropertyPtr<Seq<R>> SelectAsProperty(S&& source, F selector) {
    return Detail::Computed<Seq<R>>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        // The source is checked before the selector, so when both are missing the source is the
        // one reported.
        Seq<T> sequence = source.ReadRequired("source");
        return Detail::Select<R, T>(std::move(sequence), Detail::RequireFunction(selector, "selector"));
    });
}

template <SourceArg S, typename F, typename T = SourceElement<S>, typename Many = Detail::ManyResult<F, T>>
    requires Detail::ElementFunction<F, T> && SequenceValue<Many>
ReadOnlyPropertyPtr<Seq<SeqElementOf<Many>>> SelectManyAsProperty(S&& source, F selector) {
    using R = SeqElementOf<Many>;
    return Detail::Computed<Seq<R>>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        Seq<T> sequence = source.ReadRequired("source");
        // R is passed for the inner element type as well, and nullptr_t selects the branch that
        // never invokes a result selector.
        return Detail::SelectMany<R, T, R, F, std::nullptr_t>(std::move(sequence), Detail::RequireFunction(selector, "selector"),
                                                              std::nullopt);
    });
}

template <SourceArg S, typename CollectionSelector, typename ResultSelector, typename T = SourceElement<S>,
          typename Many = Detail::ManyResult<CollectionSelector, T>, typename C = SeqElementOf<Many>,
          typename R = std::decay_t<std::invoke_result_t<const ResultSelector&, const T&, const C&>>>
    requires Detail::ElementFunction<CollectionSelector, T> && SequenceValue<Many>
ReadOnlyPropertyPtr<Seq<R>> SelectManyAsProperty(S&& source, CollectionSelector collectionSelector, ResultSelector resultSelector) {
    return Detail::Computed<Seq<R>>([source = MakeSource(std::forward<S>(source)), collectionSelector = std::move(collectionSelector),
                                     resultSelector = std::move(resultSelector)] {
        Seq<T> sequence = source.ReadRequired("source");
        // Both selectors are checked here, at the read, so a missing one fails even if the
        // sequence is never enumerated.
        Detail::RequireFunction(collectionSelector, "collectionSelector");
        Detail::RequireFunction(resultSelector, "resultSelector");
        return Detail::SelectMany<R, T, C, CollectionSelector, ResultSelector>(std::move(sequence), collectionSelector,
                                                                               std::optional<ResultSelector>(resultSelector));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> CastAsProperty(S&& source) {
    // Unlike AsEnumerableAsProperty, this demands a source: an absent one is an error instead of
    // an absent result.
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source))] { return source.ReadRequired("source"); });
}

} // namespace BehaviorTree::LinqExtensions
