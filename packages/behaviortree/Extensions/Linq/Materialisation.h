#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Collections built from a source at every read: the read enumerates the source
// completely and returns a new collection that belongs to the caller (the property
// keeps nothing). An absent source raises ArgumentNullError; errors of the source's
// enumeration leave the read.
// - ToArray, ToList: the elements in source order (both a std::vector).
// - ToHashSet: each distinct element once (by `comparer`, or the default equality),
//   added in source order, so of equal elements the first stays.
namespace BehaviorTree::LinqExtensions {

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<std::vector<T>> ToArrayAsProperty(S&& source) {
    return Detail::Computed<std::vector<T>>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.ReadRequired("source");
        return sequence.ToVector();
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<std::vector<T>> ToListAsProperty(S&& source) {
    return Detail::Computed<std::vector<T>>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.ReadRequired("source");
        return sequence.ToVector();
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<HashSet<T>> ToHashSetAsProperty(S&& source, std::type_identity_t<EqualityComparer<T>> comparer = {}) {
    return Detail::Computed<HashSet<T>>([source = MakeSource(std::forward<S>(source)), comparer = std::move(comparer)] {
        const Seq<T> sequence = source.ReadRequired("source");
        HashSet<T> set = MakeHashSet<T>(comparer);
        SeqEnumerator<T> e = sequence.GetEnumerator();
        while (const T* element = e.Next()) set.insert(*element);
        return set;
    });
}

template <typename T>
struct SeqTraits<HashSet<T>> {
    static constexpr bool IsSequence = true;
    using Element = T;
    static Seq<T> ToSeq(HashSet<T> value) { return Seq<T>::Of(std::move(value)); }
};

} // namespace BehaviorTree::LinqExtensions
