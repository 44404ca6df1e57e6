/*
 * Builds grouping, joining and keyed-collection queries in three layers. The public templates at
 * the end derive the key, element and result types from the callables and wrap the inputs with
 * MakeSource. The helpers ending in Property capture all of that in a Computed lambda, which reads
 * the sources, checks the functions and then calls a worker template. GroupBy and Join return a
 * Lazy sequence whose cursor points at its lambda's captures and builds its keyed index on the
 * first Next, so no selector runs before then. ToLookup and ToDictionary do their whole walk
 * inside the Computed lambda and hand back a finished collection.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Lookup.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Grouping and joining by a key computed from each element; keys compare with
// `comparer` (or the default equality of the key type).
// - GroupBy: a read checks the source and functions (ArgumentNullError) and returns a
//   lazy sequence. Each enumeration first walks the whole source, calling keySelector
//   then elementSelector once per element, and then yields the groups in the order
//   their keys were first met (or resultSelector(key, elements) per group). A missing
//   key (null, empty optional) is a key like any other.
// - Join: a read reads outer, then inner, and returns a lazy sequence. Each
//   enumeration files all of inner by key (missing keys left out), then walks outer
//   and yields resultSelector(outer, inner) for each inner element with an equal key,
//   in inner order. GroupJoin yields one resultSelector(outer, matches) per outer
//   element, the matches empty when there are none.
// - ToLookup / ToDictionary: the read itself walks the source and returns a new
//   Lookup / Dictionary. ToDictionary raises DuplicateKeyError for a repeated key and
//   ArgumentNullError for a missing one; the partial dictionary is dropped.
// Errors of the functions leave the enumeration (GroupBy, Join, GroupJoin) or the
// read (ToLookup, ToDictionary).
namespace BehaviorTree::LinqExtensions {

namespace Detail {

// Shared by GroupBy, which calls it on the first Next, and by ToLookupProperty, which calls it
// during the read. E appears only in the return type, so it cannot be deduced, and because it
// stands last the callers spell out the whole template list. The sequence must be present; callers
// check that first.
template <typename K, typename T, typename KeySelector, typename ElementSelector, typename E>
Lookup<K, E> Group(const Seq<T>& sequence, const KeySelector& keySelector, const ElementSelector& elementSelector,
                   const EqualityComparer<K>& comparer) {
    // Build calls this lambda before it returns, so capturing the parameters by reference is
    // enough. It keeps groups in first-key order: elements a, b, c with keys 1, 2, 1 become the
    // groups 1: [a, c] and 2: [b].
    return Lookup<K, E>::Build(comparer, [&](auto&& file) {
        SeqEnumerator<T> e = sequence.GetEnumerator();
        while (const T* element = e.Next()) {
            // Key and element are computed in separate statements because C++ leaves the
            // evaluation order of call arguments open; nesting both calls inside file(...) would
            // lose the promise that keySelector runs first. The locals are also values of their
            // own, even if a selector returns a reference into the element.
            K key = std::invoke(keySelector, *element);
            E stored = std::invoke(elementSelector, *element);
            file(std::move(key), std::move(stored));
        }
    });
}

// resultSelector == nullptr: the groups themselves.
template <typename R, typename K, typename E, typename T, typename KeySelector, typename ElementSelector, typename ResultSelector>
Seq<R> GroupBy(Seq<T> source, KeySelector keySelector, ElementSelector elementSelector, ResultSelector resultSelector,
               EqualityComparer<K> comparer) {
    // The lambda owns the source, the functions and the comparer, and the cursors refer to these
    // captures by address. Those addresses are good only while this lambda object exists.
    return Lazy<R>([source = std::move(source), keySelector = std::move(keySelector), elementSelector = std::move(elementSelector),
                    resultSelector = std::move(resultSelector), comparer = std::move(comparer)] {
        // Pointers to the captures, bundled so that the cursor is built from a single value and
        // starting an enumeration copies no function or comparer.
        struct Functions {
            const Seq<T>* source;
            const KeySelector* keySelector;
            const ElementSelector* elementSelector;
            const ResultSelector* resultSelector;
            const EqualityComparer<K>* comparer;
        };
        // State of one enumeration. Each cursor builds its own lookup, so enumerating the sequence
        // twice walks the source and runs the selectors twice.
        struct Cursor {
            Functions f;
            // Empty until the first Next, which makes it the "already walked" flag as well. If a
            // selector throws during the walk it stays empty, and another Next would begin the
            // walk again.
            std::optional<Lookup<K, E>> groups{};
            std::size_t next = 0;
            // Holds the latest resultSelector result so that Next can return a pointer to it;
            // unused when the groups themselves are yielded.
            std::optional<R> current{};
            const R* Next() {
                if (!groups) groups.emplace(Group<K, T, KeySelector, ElementSelector, E>(*f.source, *f.keySelector, *f.elementSelector, *f.comparer));
                // next is not advanced at the end, so further calls keep returning null. An empty
                // source gives a lookup without groups and ends here on the first call.
                if (next >= groups->Groups().size()) return nullptr;
                const Grouping<K, E>& group = groups->Groups()[next++];
                // A nullptr_t selector type marks the form without a resultSelector. R must then
                // be Grouping<K, E>, since the pointer returned goes straight to the group stored
                // in this cursor's lookup, which does not change once built.
                if constexpr (std::is_same_v<ResultSelector, std::nullptr_t>) {
                    return &group;
                } else {
                    // The new result is computed before emplace destroys the old one, but after
                    // that a pointer returned by the previous Next is dead. next has moved on
                    // already, so a throwing resultSelector does not get the same group again.
                    current.emplace(std::invoke(*f.resultSelector, group.Key(), group.Elements()));
                    return &*current;
                }
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(Functions{&source, &keySelector, &elementSelector, &resultSelector, &comparer});
    });
}

// The inner elements by key, missing keys left out.
template <typename K, typename I, typename InnerKey>
std::unordered_map<K, Seq<I>, HashBy<K>, EqualBy<K>> FileByKey(const Seq<I>& inner, const InnerKey& innerKeySelector,
                                                               const EqualityComparer<K>& comparer) {
    // Elements are collected in growable buffers first, because a Seq is made from a finished
    // buffer. Hash and equality are given the same comparer; keys it calls equal have to hash
    // alike, or they would be filed apart.
    std::unordered_map<K, Buffer<I>, HashBy<K>, EqualBy<K>> filed(0, HashBy<K>{comparer}, EqualBy<K>{comparer});
    SeqEnumerator<I> e = inner.GetEnumerator();
    while (const I* element = e.Next()) {
        // innerKeySelector runs once for every inner element, including those whose key turns out
        // to be missing and which are then skipped.
        K key = std::invoke(innerKeySelector, *element);
        if (IsMissingKey(key)) continue;
        // operator[] creates an empty buffer the first time a key is met. The element is copied
        // because the enumerator only lends a pointer to it. Inner keys 1, missing, 2, 1 give 1:
        // [first, fourth] and 2: [third].
        filed[std::move(key)].push_back(*element);
    }
    // Sized for the number of distinct keys, which is known by now, so filling it need not rehash.
    // Map keys are const and have to be copied, while the buffers can be moved out because filed
    // is discarded on return.
    std::unordered_map<K, Seq<I>, HashBy<K>, EqualBy<K>> index(filed.size(), HashBy<K>{comparer}, EqualBy<K>{comparer});
    for (auto& [key, elements] : filed) index.emplace(key, Seq<I>::Of(std::move(elements)));
    return index;
}

// GroupJoin selects at compile time between one result per matching pair (false) and one result
// per outer element (true). Both forms share the index, the outer walk and the treatment of
// missing keys. R cannot be deduced, so it is named explicitly along with the flag.
template <bool GroupJoin, typename R, typename K, typename O, typename I, typename OuterKey, typename InnerKey, typename ResultSelector>
Seq<R> Join(Seq<O> outer, Seq<I> inner, OuterKey outerKeySelector, InnerKey innerKeySelector, ResultSelector resultSelector,
            EqualityComparer<K> comparer) {
    // As in GroupBy, the lambda owns both sequences and all functions, and every cursor works
    // through pointers to these captures.
    return Lazy<R>([outer = std::move(outer), inner = std::move(inner), outerKeySelector = std::move(outerKeySelector),
                    innerKeySelector = std::move(innerKeySelector), resultSelector = std::move(resultSelector),
                    comparer = std::move(comparer)] {
        using Index = std::unordered_map<K, Seq<I>, HashBy<K>, EqualBy<K>>;
        struct Functions {
            const Seq<O>* outer;
            const Seq<I>* inner;
            const OuterKey* outerKeySelector;
            const InnerKey* innerKeySelector;
            const ResultSelector* resultSelector;
            const EqualityComparer<K>* comparer;
        };
        // State of one enumeration: the index over inner, the position in outer and, for a plain
        // join, the position within the current matches. Nothing is read from either sequence
        // until the first Next.
        struct Cursor {
            Functions f;
            // Built once and not changed afterwards, so the pointers MatchesOf returns and the
            // enumerators taken from its sequences refer to stable entries.
            std::optional<Index> index{};
            SeqEnumerator<O> outerEnumerator{};
            // Lent by outerEnumerator and null before the first element and after the last. In a
            // plain join it is used again for each match, so outerEnumerator must not advance
            // until matches is used up.
            const O* outerElement = nullptr;
            SeqEnumerator<I> matches{};
            std::optional<R> current{};

            // Looks up the inner elements for one outer element; the index must be built already.
            // Null means no match. A missing key returns before the lookup, in line with FileByKey
            // leaving such keys out, so two missing keys never pair up.
            const Seq<I>* MatchesOf(const O& element) const {
                K key = std::invoke(*f.outerKeySelector, element);
                if (IsMissingKey(key)) return nullptr;
                const auto found = index->find(key);
                return found == index->end() ? nullptr : &found->second;
            }

            // Outer keys 1, 3, 2 against inner keys 2, 1, 1: a plain join yields outer 1 with the
            // second and then the third inner element, nothing for 3, and outer 2 with the first
            // inner element. A group join yields three results, with 2, 0 and 1 matches.
            const R* Next() {
                if (!index) {
                    // All of inner is consumed before outer is even opened, so the functions run
                    // in a fixed order: every innerKeySelector call comes ahead of the first
                    // outerKeySelector call. Inner is walked even when outer proves to be empty.
                    index.emplace(FileByKey<K>(*f.inner, *f.innerKeySelector, *f.comparer));
                    outerEnumerator = f.outer->GetEnumerator();
                }
                // A plain join may pass several outer elements without matches before it has
                // something to return, hence the loop. A group join always returns in its first
                // pass.
                for (;;) {
                    if constexpr (!GroupJoin) {
                        // Continues with the matches of the current outer element. When they run
                        // out, control falls through to fetch the next outer element; on the very
                        // first pass outerElement is null and the block is skipped.
                        if (outerElement) {
                            if (const I* match = matches.Next()) {
                                current.emplace(std::invoke(*f.resultSelector, *outerElement, *match));
                                return &*current;
                            }
                        }
                    }
                    outerElement = outerEnumerator.Next();
                    if (!outerElement) return nullptr;
                    const Seq<I>* found = MatchesOf(*outerElement);
                    if constexpr (GroupJoin) {
                        // An outer element without matches still produces a result, and the
                        // selector receives an empty sequence, not a null one. As in GroupBy,
                        // emplace ends the life of the previously returned result.
                        current.emplace(std::invoke(*f.resultSelector, *outerElement, found ? *found : Seq<I>::Empty()));
                        return &*current;
                    } else {
                        // Nothing is returned yet: the next pass of the loop draws the first
                        // match. Without matches this relies on a default-constructed enumerator
                        // giving null from Next, which sends the loop on to the next outer
                        // element.
                        matches = found ? found->GetEnumerator() : SeqEnumerator<I>();
                    }
                }
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(
            Functions{&outer, &inner, &outerKeySelector, &innerKeySelector, &resultSelector, &comparer});
    });
}

// The type a function returns when called as const with const arguments, which is how the workers
// call it through their const pointers and references. decay_t drops references and const so the
// result can be stored: a selector returning const std::string& gives a std::string key.
template <typename F, typename... A>
using ResultOf = std::decay_t<std::invoke_result_t<const F&, const A&...>>;

// elementSelector(element) -> E, resultSelector(key, Seq<E>) -> R.
template <typename F, typename T>
concept Selector = std::is_invocable_v<const F&, const T&>;
// Together with Selector this tells apart the GroupBy overloads whose third argument is a
// function: one argument means an element selector, a key plus a sequence means a result selector.
// A callable that accepts both shapes satisfies both and leaves the call ambiguous.
template <typename F, typename K, typename E>
concept GroupResultSelector = std::is_invocable_v<const F&, const K&, const Seq<E>&>;

// R, K and E are passed in by the public overloads, which know the selector types. A
// resultSelector of type nullptr_t asks for the groups themselves.
template <typename R, typename K, typename E, typename T, typename KeySelector, typename ElementSelector, typename ResultSelector>
ReadOnlyPropertyPtr<Seq<R>> GroupByProperty(Source<T> source, KeySelector keySelector, ElementSelector elementSelector,
                                            ResultSelector resultSelector, EqualityComparer<K> comparer) {
    return Computed<Seq<R>>([source = std::move(source), keySelector = std::move(keySelector), elementSelector = std::move(elementSelector),
                             resultSelector = std::move(resultSelector), comparer = std::move(comparer)] {
        // Source and functions are checked here and not in the lazy part, so a missing one is
        // reported by the read and not by a later Next. The source comes first, then the functions
        // in parameter order.
        Seq<T> sequence = source.ReadRequired("source");
        RequireFunction(keySelector, "keySelector");
        RequireFunction(elementSelector, "elementSelector");
        // nullptr is the legitimate marker for "no result selector", so that case must skip the
        // check.
        if constexpr (!std::is_same_v<ResultSelector, std::nullptr_t>) RequireFunction(resultSelector, "resultSelector");
        // The functions and comparer are copied, not moved: the property's lambda has to keep them
        // for later evaluations, and the returned sequence needs copies of its own. Only the local
        // sequence can be moved.
        return GroupBy<R, K, E>(std::move(sequence), keySelector, elementSelector, resultSelector, comparer);
    });
}

// Common to JoinAsProperty and GroupJoinAsProperty; the flag is simply handed on to Join.
template <bool GroupJoin, typename R, typename K, typename O, typename I, typename OuterKey, typename InnerKey, typename ResultSelector>
ReadOnlyPropertyPtr<Seq<R>> JoinProperty(Source<O> outer, Source<I> inner, OuterKey outerKeySelector, InnerKey innerKeySelector,
                                         ResultSelector resultSelector, EqualityComparer<K> comparer) {
    return Computed<Seq<R>>([outer = std::move(outer), inner = std::move(inner), outerKeySelector = std::move(outerKeySelector),
                             innerKeySelector = std::move(innerKeySelector), resultSelector = std::move(resultSelector),
                             comparer = std::move(comparer)] {
        // Both sources are read before either is checked, so inner is read even when outer is
        // absent. If both are absent, the error names outer.
        Seq<O> o = outer.Read();
        Seq<I> i = inner.Read();
        RequireSeq(o, "outer");
        RequireSeq(i, "inner");
        RequireFunction(outerKeySelector, "outerKeySelector");
        RequireFunction(innerKeySelector, "innerKeySelector");
        RequireFunction(resultSelector, "resultSelector");
        return Join<GroupJoin, R, K>(std::move(o), std::move(i), outerKeySelector, innerKeySelector, resultSelector, comparer);
    });
}

// Unlike GroupByProperty, this one runs the selectors during the read.
template <typename K, typename E, typename T, typename KeySelector, typename ElementSelector>
ReadOnlyPropertyPtr<Lookup<K, E>> ToLookupProperty(Source<T> source, KeySelector keySelector, ElementSelector elementSelector,
                                                   EqualityComparer<K> comparer) {
    return Computed<Lookup<K, E>>([source = std::move(source), keySelector = std::move(keySelector),
                                   elementSelector = std::move(elementSelector), comparer = std::move(comparer)] {
        const Seq<T> sequence = source.ReadRequired("source");
        RequireFunction(keySelector, "keySelector");
        RequireFunction(elementSelector, "elementSelector");
        // The lookup is complete when Group returns and keeps no reference to the source or the
        // selectors, so the captured functions can be passed by reference instead of being copied.
        return Group<K, T, KeySelector, ElementSelector, E>(sequence, keySelector, elementSelector, comparer);
    });
}

// Fills the dictionary in one pass. An exception from a selector or from the checks below leaves
// the function with the local dictionary destroyed, so a caller gets either all entries or none.
template <typename K, typename E, typename T, typename KeySelector, typename ElementSelector>
Dictionary<K, E> ToDictionary(const Seq<T>& sequence, const KeySelector& keySelector, const ElementSelector& elementSelector,
                              const EqualityComparer<K>& comparer) {
    // The count only serves as a size hint: if the sequence cannot tell its length without being
    // enumerated, 0 is passed and the dictionary grows as needed.
    Dictionary<K, E> dictionary = MakeDictionary<K, E>(comparer, sequence.TryGetCount().value_or(0));
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        K key = std::invoke(keySelector, *element);
        E value = std::invoke(elementSelector, *element);
        // Tested after both selectors have run, so elementSelector has also been called for the
        // element whose key is missing. The test must come before emplace, which would otherwise
        // store the missing key as an ordinary one.
        if (IsMissingKey(key)) ThrowArgumentNull("key");
        // emplace leaves an existing entry alone and reports false in second, so a repeat is
        // detected without a separate lookup. Equality is the comparer's: two different keys that
        // it treats as equal count as a repeat.
        if (!dictionary.emplace(std::move(key), std::move(value)).second)
            throw ::Engine::DuplicateKeyError("Two elements have the same key; a dictionary holds each key once.");
    }
    return dictionary;
}

// Checks run before the first element is drawn, so a missing function is reported even for an
// empty source.
template <typename K, typename E, typename T, typename KeySelector, typename ElementSelector>
ReadOnlyPropertyPtr<Dictionary<K, E>> ToDictionaryProperty(Source<T> source, KeySelector keySelector, ElementSelector elementSelector,
                                                           EqualityComparer<K> comparer) {
    return Computed<Dictionary<K, E>>([source = std::move(source), keySelector = std::move(keySelector),
                                       elementSelector = std::move(elementSelector), comparer = std::move(comparer)] {
        const Seq<T> sequence = source.ReadRequired("source");
        RequireFunction(keySelector, "keySelector");
        RequireFunction(elementSelector, "elementSelector");
        return ToDictionary<K, E>(sequence, keySelector, elementSelector, comparer);
    });
}

} // namespace Detail

// ---- GroupBy ----

template <SourceArg S, typename KeySelector, typename T = SourceElement<S>, typename K = Detail::ResultOf<KeySelector, T>>
ReadOnlyPropertyPtr<Seq<Grouping<K, T>>> GroupByAsProperty(S&& source, KeySelector keySelector,
                                                           std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    // Identity passes the elements through unchanged, so E equals T, and nullptr asks for the
    // groups themselves. type_identity_t keeps the comparer out of deduction: K comes from
    // keySelector alone, and the comparer may be left out or be anything convertible to
    // EqualityComparer<K>.
    return Detail::GroupByProperty<Grouping<K, T>, K, T>(MakeSource(std::forward<S>(source)), std::move(keySelector), Detail::Identity{},
                                                         nullptr, std::move(comparer));
}

// Form with an element selector: groups hold E values instead of source elements. The constraint
// keeps a two-argument result selector from landing here.
template <SourceArg S, typename KeySelector, typename ElementSelector, typename T = SourceElement<S>,
          typename K = Detail::ResultOf<KeySelector, T>, typename E = Detail::ResultOf<ElementSelector, T>>
    requires Detail::Selector<ElementSelector, T>
ReadOnlyPropertyPtr<Seq<Grouping<K, E>>> GroupByAsProperty(S&& source, KeySelector keySelector, ElementSelector elementSelector,
                                                           std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    return Detail::GroupByProperty<Grouping<K, E>, K, E>(MakeSource(std::forward<S>(source)), std::move(keySelector),
                                                         std::move(elementSelector), nullptr, std::move(comparer));
}

// Form with a result selector over the unchanged elements. Its third argument takes the key and a
// Seq<T>, and the property yields whatever it returns, decayed, in place of Grouping objects.
template <SourceArg S, typename KeySelector, typename ResultSelector, typename T = SourceElement<S>,
          typename K = Detail::ResultOf<KeySelector, T>>
    requires Detail::GroupResultSelector<ResultSelector, K, T>
ReadOnlyPropertyPtr<Seq<Detail::ResultOf<ResultSelector, K, Seq<T>>>> GroupByAsProperty(S&& source, KeySelector keySelector,
                                                                                       ResultSelector resultSelector,
                                                                                       std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    using R = Detail::ResultOf<ResultSelector, K, Seq<T>>;
    return Detail::GroupByProperty<R, K, T>(MakeSource(std::forward<S>(source)), std::move(keySelector), Detail::Identity{},
                                            std::move(resultSelector), std::move(comparer));
}

// Form with both functions. The result selector is checked against Seq<E>, the sequence of
// selected elements, and not against the source's element type.
template <SourceArg S, typename KeySelector, typename ElementSelector, typename ResultSelector, typename T = SourceElement<S>,
          typename K = Detail::ResultOf<KeySelector, T>, typename E = Detail::ResultOf<ElementSelector, T>>
    requires Detail::Selector<ElementSelector, T> && Detail::GroupResultSelector<ResultSelector, K, E>
ReadOnlyPropertyPtr<Seq<Detail::ResultOf<ResultSelector, K, Seq<E>>>> GroupByAsProperty(S&& source, KeySelector keySelector,
                                                                                       ElementSelector elementSelector,
                                                                                       ResultSelector resultSelector,
                                                                                       std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    using R = Detail::ResultOf<ResultSelector, K, Seq<E>>;
    return Detail::GroupByProperty<R, K, E>(MakeSource(std::forward<S>(source)), std::move(keySelector), std::move(elementSelector),
                                            std::move(resultSelector), std::move(comparer));
}

// ---- Join / GroupJoin ----

template <SourceArg SO, SourceArg SI, typename OuterKey, typename InnerKey, typename ResultSelector, typename O = SourceElement<SO>,
          typename I = SourceElement<SI>, typename K = Detail::ResultOf<OuterKey, O>, typename R = Detail::ResultOf<ResultSelector, O, I>>
    requires std::is_same_v<K, Detail::ResultOf<InnerKey, I>>
ReadOnlyPropertyPtr<Seq<R>> JoinAsProperty(SO&& outer, SI&& inner, OuterKey outerKeySelector, InnerKey innerKeySelector,
                                           ResultSelector resultSelector, std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    // The requires clause demands that both key selectors return the same type after decay, since
    // one index and one comparer serve both sides. An int key against a long key does not compile;
    // one selector has to convert.
    return Detail::JoinProperty<false, R, K>(MakeSource(std::forward<SO>(outer)), MakeSource(std::forward<SI>(inner)),
                                             std::move(outerKeySelector), std::move(innerKeySelector), std::move(resultSelector),
                                             std::move(comparer));
}

// Differs from JoinAsProperty in the result selector, which takes an outer element and a Seq<I> of
// all its matches instead of a single inner element.
template <SourceArg SO, SourceArg SI, typename OuterKey, typename InnerKey, typename ResultSelector, typename O = SourceElement<SO>,
          typename I = SourceElement<SI>, typename K = Detail::ResultOf<OuterKey, O>,
          typename R = Detail::ResultOf<ResultSelector, O, Seq<I>>>
    requires std::is_same_v<K, Detail::ResultOf<InnerKey, I>>
ReadOnlyPropertyPtr<Seq<R>> GroupJoinAsProperty(SO&& outer, SI&& inner, OuterKey outerKeySelector, InnerKey innerKeySelector,
                                                ResultSelector resultSelector, std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    return Detail::JoinProperty<true, R, K>(MakeSource(std::forward<SO>(outer)), MakeSource(std::forward<SI>(inner)),
                                            std::move(outerKeySelector), std::move(innerKeySelector), std::move(resultSelector),
                                            std::move(comparer));
}

// ---- ToLookup / ToDictionary ----

template <SourceArg S, typename KeySelector, typename T = SourceElement<S>, typename K = Detail::ResultOf<KeySelector, T>>
ReadOnlyPropertyPtr<Lookup<K, T>> ToLookupAsProperty(S&& source, KeySelector keySelector,
                                                     std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    // With Identity as element selector, the lookup stores the source elements themselves.
    return Detail::ToLookupProperty<K, T>(MakeSource(std::forward<S>(source)), std::move(keySelector), Detail::Identity{},
                                          std::move(comparer));
}

// The constraint separates this overload from the one above when the third argument could be
// either a selector or a comparer: only something callable with a source element qualifies.
template <SourceArg S, typename KeySelector, typename ElementSelector, typename T = SourceElement<S>,
          typename K = Detail::ResultOf<KeySelector, T>, typename E = Detail::ResultOf<ElementSelector, T>>
    requires Detail::Selector<ElementSelector, T>
ReadOnlyPropertyPtr<Lookup<K, E>> ToLookupAsProperty(S&& source, KeySelector keySelector, ElementSelector elementSelector,
                                                     std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    return Detail::ToLookupProperty<K, E>(MakeSource(std::forward<S>(source)), std::move(keySelector), std::move(elementSelector),
                                          std::move(comparer));
}

template <SourceArg S, typename KeySelector, typename T = SourceElement<S>, typename K = Detail::ResultOf<KeySelector, T>>
ReadOnlyPropertyPtr<Dictionary<K, T>> ToDictionaryAsProperty(S&& source, KeySelector keySelector,
                                                             std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    // Maps each key to its source element; the key types and the comparer are worked out as in
    // GroupByAsProperty.
    return Detail::ToDictionaryProperty<K, T>(MakeSource(std::forward<S>(source)), std::move(keySelector), Detail::Identity{},
                                              std::move(comparer));
}

// Maps each key to the value elementSelector returns, stored decayed, so a selector returning a
// reference still gives the dictionary its own value.
template <SourceArg S, typename KeySelector, typename ElementSelector, typename T = SourceElement<S>,
          typename K = Detail::ResultOf<KeySelector, T>, typename E = Detail::ResultOf<ElementSelector, T>>
    requires Detail::Selector<ElementSelector, T>
ReadOnlyPropertyPtr<Dictionary<K, E>> ToDictionaryAsProperty(S&& source, KeySelector keySelector, ElementSelector elementSelector,
                                                             std::type_identity_t<EqualityComparer<K>> comparer = {}) {
    return Detail::ToDictionaryProperty<K, E>(MakeSource(std::forward<S>(source)), std::move(keySelector), std::move(elementSelector),
                                              std::move(comparer));
}

} // namespace BehaviorTree::LinqExtensions
