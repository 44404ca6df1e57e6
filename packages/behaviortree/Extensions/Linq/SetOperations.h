#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Set operations over two sources of one element type. A read reads `first`, then
// `second`, checks both (ArgumentNullError) and returns a new lazy sequence over the
// two sequences read. Each enumeration builds its own set (by `comparer`, or the
// default equality) and yields each distinct value once, the element met first:
// - Union: the elements of first, then of second, skipping any already yielded.
// - Intersect: walks all of second into a set first; then the elements of first
//   found in it, each removed once matched.
// - Except: walks all of second into a set first; then the elements of first not in
//   it, each added once yielded.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

enum class SetOperation { Union, Intersect, Except };

template <SetOperation Op, typename T>
Seq<T> SetSequence(Seq<T> first, Seq<T> second, EqualityComparer<T> comparer) {
    return Lazy<T>([first = std::move(first), second = std::move(second), comparer = std::move(comparer)] {
        struct Cursor {
            const Seq<T>* first;
            const Seq<T>* second;
            const EqualityComparer<T>* comparer;
            std::optional<HashSet<T>> set{};
            SeqEnumerator<T> inner{};
            bool onSecond = false;

            const T* Next() {
                if (!set) {
                    set.emplace(MakeHashSet<T>(*comparer));
                    if constexpr (Op != SetOperation::Union) {
                        SeqEnumerator<T> e = second->GetEnumerator();
                        while (const T* element = e.Next()) set->insert(*element);
                    }
                    inner = first->GetEnumerator();
                }
                for (;;) {
                    while (const T* element = inner.Next()) {
                        if constexpr (Op == SetOperation::Intersect) {
                            if (set->erase(*element) > 0) return element;
                        } else {
                            if (set->insert(*element).second) return element;
                        }
                    }
                    if (Op != SetOperation::Union || onSecond) return nullptr;
                    onSecond = true;
                    inner = second->GetEnumerator();
                }
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(&first, &second, &comparer);
    });
}

template <SetOperation Op, typename T>
ReadOnlyPropertyPtr<Seq<T>> SetProperty(Source<T> first, Source<T> second, EqualityComparer<T> comparer) {
    return Computed<Seq<T>>([first = std::move(first), second = std::move(second), comparer = std::move(comparer)] {
        Seq<T> a = first.Read();
        Seq<T> b = second.Read();
        RequireSeq(a, "first");
        RequireSeq(b, "second");
        return SetSequence<Op, T>(std::move(a), std::move(b), comparer);
    });
}

} // namespace Detail

template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
ReadOnlyPropertyPtr<Seq<T>> UnionAsProperty(S1&& first, S2&& second, std::type_identity_t<EqualityComparer<T>> comparer = {}) {
    return Detail::SetProperty<Detail::SetOperation::Union, T>(MakeSource(std::forward<S1>(first)), MakeSource(std::forward<S2>(second)),
                                                               std::move(comparer));
}

template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
ReadOnlyPropertyPtr<Seq<T>> IntersectAsProperty(S1&& first, S2&& second, std::type_identity_t<EqualityComparer<T>> comparer = {}) {
    return Detail::SetProperty<Detail::SetOperation::Intersect, T>(MakeSource(std::forward<S1>(first)),
                                                                   MakeSource(std::forward<S2>(second)), std::move(comparer));
}

template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
ReadOnlyPropertyPtr<Seq<T>> ExceptAsProperty(S1&& first, S2&& second, std::type_identity_t<EqualityComparer<T>> comparer = {}) {
    return Detail::SetProperty<Detail::SetOperation::Except, T>(MakeSource(std::forward<S1>(first)), MakeSource(std::forward<S2>(second)),
                                                                std::move(comparer));
}

} // namespace BehaviorTree::LinqExtensions
