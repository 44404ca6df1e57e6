#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Partitioning.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Sequences that keep every element of their inputs. A read reads the sources (and
// an element property) in parameter order, checks the sequences and the selector
// (ArgumentNullError) and returns a new lazy sequence over what it read; an element
// read from a property is held by that sequence.
// - Concat: source, then other. Over a source property the result is a computed
//   collection (its Count re-runs the query at every read).
// - Zip: resultSelector(a, b) position by position until either ends; `second` is not
//   advanced once `first` has ended.
// - Append / Prepend: the source with one element after / before it.
// Count passes through where every input knows its own.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

// `before` (0 or 1 element), `source`, then `after` (a sequence or one element).
template <typename T>
class ChainSource final : public SeqSource<T> {
public:
    ChainSource(std::optional<T> before, Seq<T> source, Seq<T> after, std::optional<T> last)
        : m_before(std::move(before)), m_source(std::move(source)), m_after(std::move(after)), m_last(std::move(last)) {}

    SeqEnumerator<T> Enumerate() const override { return Detail::MakeEnumerator<T, Cursor>(this); }

    std::optional<std::size_t> TryCount() const override {
        const std::optional<std::size_t> count = m_source.TryGetCount();
        if (!count) return std::nullopt;
        std::size_t total = *count + (m_before ? 1 : 0) + (m_last ? 1 : 0);
        if (!m_after.IsNull()) {
            const std::optional<std::size_t> other = m_after.TryGetCount();
            if (!other) return std::nullopt;
            total += *other;
        }
        return total;
    }

private:
    struct Cursor {
        const ChainSource* self;
        int stage = 0;
        SeqEnumerator<T> inner{};
        const T* Next() {
            for (;;) {
                switch (stage) {
                case 0:
                    stage = 1;
                    inner = self->m_source.GetEnumerator();
                    if (self->m_before) return &*self->m_before;
                    break;
                case 1:
                    if (const T* element = inner.Next()) return element;
                    stage = 2;
                    if (!self->m_after.IsNull()) inner = self->m_after.GetEnumerator();
                    break;
                case 2:
                    if (!self->m_after.IsNull()) {
                        if (const T* element = inner.Next()) return element;
                    }
                    stage = 3;
                    if (self->m_last) return &*self->m_last;
                    break;
                default:
                    return nullptr;
                }
            }
        }
    };

    std::optional<T> m_before;
    Seq<T> m_source;
    Seq<T> m_after;
    std::optional<T> m_last;
};

template <typename T>
Seq<T> Chain(std::optional<T> before, Seq<T> source, Seq<T> after, std::optional<T> last) {
    return Seq<T>(std::make_shared<const ChainSource<T>>(std::move(before), std::move(source), std::move(after), std::move(last)));
}

template <typename R, typename A, typename B, typename F>
Seq<R> Zip(Seq<A> first, Seq<B> second, F resultSelector) {
    return Lazy<R>([first = std::move(first), second = std::move(second), resultSelector = std::move(resultSelector)] {
        struct Cursor {
            SeqEnumerator<A> a;
            SeqEnumerator<B> b;
            const F* resultSelector;
            std::optional<R> current{};
            const R* Next() {
                const A* x = a.Next();
                if (!x) return nullptr;
                const B* y = b.Next();
                if (!y) return nullptr;
                current.emplace(std::invoke(*resultSelector, *x, *y));
                return &*current;
            }
        };
        return Detail::MakeEnumerator<R, Cursor>(first.GetEnumerator(), second.GetEnumerator(), &resultSelector);
    });
}

} // namespace Detail

// A computed collection over a source property, else a sequence property.
template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
auto ConcatAsProperty(S1&& source, S2&& other) {
    return Detail::SequenceResult<IsPropertySource<S1>, T>(
        [source = MakeSource(std::forward<S1>(source)), other = MakeSource(std::forward<S2>(other))] {
            Seq<T> a = source.Read();
            Seq<T> b = other.Read();
            Detail::RequireSeq(a, "first");
            Detail::RequireSeq(b, "second");
            return Detail::Chain<T>(std::nullopt, std::move(a), std::move(b), std::nullopt);
        });
}

template <SourceArg S1, SourceArg S2, typename F, typename A = SourceElement<S1>, typename B = SourceElement<S2>,
          typename R = std::decay_t<std::invoke_result_t<const F&, const A&, const B&>>>
ReadOnlyPropertyPtr<Seq<R>> ZipAsProperty(S1&& first, S2&& second, F resultSelector) {
    return Detail::Computed<Seq<R>>([first = MakeSource(std::forward<S1>(first)), second = MakeSource(std::forward<S2>(second)),
                                     resultSelector = std::move(resultSelector)] {
        Seq<A> a = first.Read();
        Seq<B> b = second.Read();
        Detail::RequireSeq(a, "first");
        Detail::RequireSeq(b, "second");
        return Detail::Zip<R, A, B>(std::move(a), std::move(b), Detail::RequireFunction(resultSelector, "resultSelector"));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> AppendAsProperty(S&& source, std::type_identity_t<Arg<T>> element) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), element = std::move(element)] {
        Seq<T> sequence = source.Read();
        T value = element.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::Chain<T>(std::nullopt, std::move(sequence), Seq<T>(nullptr), std::move(value));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> PrependAsProperty(S&& source, std::type_identity_t<Arg<T>> element) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), element = std::move(element)] {
        Seq<T> sequence = source.Read();
        T value = element.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::Chain<T>(std::move(value), std::move(sequence), Seq<T>(nullptr), std::nullopt);
    });
}

} // namespace BehaviorTree::LinqExtensions
