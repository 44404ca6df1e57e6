#pragma once

#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Filtering builders. Each read reads the source, checks it and the element
// functions (ArgumentNullError for an absent sequence or a missing function), and
// returns a new lazy sequence over the sequence read; predicates and comparers run
// while that sequence is enumerated, again at every enumeration.
// - Where: the elements the predicate keeps, in order; an indexed predicate
//   (element, index) gets each element's position in the source.
// - OfType<R>: over a sequence of std::any, the elements holding exactly an R; over a
//   sequence of shared_ptr<B>, the non-null ones whose object is an R's (a
//   shared_ptr<D>, D derived from B or B itself). Empty and null elements are dropped.
// - Distinct: each element once, at its first occurrence (a set of the elements met
//   so far, new at every enumeration).
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename T, typename Pred>
Seq<T> Where(Seq<T> source, Pred predicate) {
    return Lazy<T>([source = std::move(source), predicate = std::move(predicate)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            const Pred* predicate;
            int index = 0;
            const T* Next() {
                while (const T* element = inner.Next()) {
                    const int at = index;
                    index = NextIndex(index);
                    if (CallIndexed(*predicate, at, *element)) return element;
                }
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), &predicate);
    });
}

template <typename T>
Seq<T> Distinct(Seq<T> source, EqualityComparer<T> comparer) {
    return Lazy<T>([source = std::move(source), comparer = std::move(comparer)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            HashSet<T> seen;
            const T* Next() {
                while (const T* element = inner.Next()) {
                    if (seen.insert(*element).second) return element;
                }
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), MakeHashSet<T>(comparer));
    });
}

template <typename R, typename E>
struct OfTypeTest;

template <typename R>
struct OfTypeTest<R, std::any> {
    static const R* Get(const std::any& element) noexcept { return std::any_cast<R>(&element); }
};

template <typename D, typename B>
    requires(std::is_base_of_v<B, D> || std::is_same_v<B, D>) && std::is_polymorphic_v<B>
struct OfTypeTest<std::shared_ptr<D>, std::shared_ptr<B>> {
    static std::shared_ptr<D> Get(const std::shared_ptr<B>& element) noexcept { return std::dynamic_pointer_cast<D>(element); }
};

template <typename D, typename B>
    requires std::is_same_v<B, D> && (!std::is_polymorphic_v<B>)
struct OfTypeTest<std::shared_ptr<D>, std::shared_ptr<B>> {
    static std::shared_ptr<D> Get(const std::shared_ptr<B>& element) noexcept { return element; }
};

template <typename R, typename E>
concept OfTypeSupported = requires(const E& e) { OfTypeTest<R, E>::Get(e); };

template <typename R, typename E>
Seq<R> OfType(Seq<E> source) {
    return Lazy<R>([source = std::move(source)] {
        struct Cursor {
            SeqEnumerator<E> inner;
            std::optional<R> current{};
            const R* Next() {
                while (const E* element = inner.Next()) {
                    auto match = OfTypeTest<R, E>::Get(*element);
                    if (match) {
                        if constexpr (std::is_pointer_v<decltype(match)>) {
                            current.emplace(*match);
                        } else {
                            current.emplace(std::move(match));
                        }
                        return &*current;
                    }
                }
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(source.GetEnumerator());
    });
}

} // namespace Detail

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires Detail::ElementFunction<Pred, T>
ReadOnlyPropertyPtr<Seq<T>> WhereAsProperty(S&& source, Pred predicate) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), predicate = std::move(predicate)] {
        Seq<T> sequence = source.ReadRequired("source");
        return Detail::Where<T>(std::move(sequence), Detail::RequireFunction(predicate, "predicate"));
    });
}

template <typename TResult, SourceArg S, typename E = SourceElement<S>>
    requires Detail::OfTypeSupported<TResult, E>
ReadOnlyPropertyPtr<Seq<TResult>> OfTypeAsProperty(S&& source) {
    return Detail::Computed<Seq<TResult>>([source = MakeSource(std::forward<S>(source))] {
        Seq<E> sequence = source.ReadRequired("source");
        return Detail::OfType<TResult, E>(std::move(sequence));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> DistinctAsProperty(S&& source, std::type_identity_t<EqualityComparer<T>> comparer = {}) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), comparer = std::move(comparer)] {
        Seq<T> sequence = source.ReadRequired("source");
        return Detail::Distinct<T>(std::move(sequence), comparer);
    });
}

} // namespace BehaviorTree::LinqExtensions
