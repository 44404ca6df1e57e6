#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Partitioning builders. Each read reads the source, then a count property, checks
// the source and predicate (ArgumentNullError), and returns a new lazy sequence over
// what it read; predicates run while that sequence is enumerated.
// - Skip / Take: after the first `count` / the first `count` (count <= 0: all / none);
//   Take never pulls an element past the last one it yields. Count and positional
//   access pass through to the source.
// - SkipLast: all but the last `count` (holds back `count` elements while walking).
// - TakeLast: the last `count`, in order (walks the whole source first).
// - SkipWhile: from the first element the predicate rejects to the end, the rest
//   untested. TakeWhile: up to, not including, the first rejected element.
// - Take and TakeLast over a source property, and TakeWhile with a predicate of the
//   element alone, return a computed collection (a state collection whose Count
//   re-runs the whole query); the other forms a sequence property.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename T>
class SliceSource final : public SeqSource<T> {
public:
    SliceSource(Seq<T> source, std::size_t skip, std::size_t take) : m_source(std::move(source)), m_skip(skip), m_take(take) {}

    SeqEnumerator<T> Enumerate() const override { return Detail::MakeEnumerator<T, Cursor>(m_source.GetEnumerator(), m_skip, m_take); }

    std::optional<std::size_t> TryCount() const override {
        const std::optional<std::size_t> count = m_source.TryGetCount();
        if (!count) return std::nullopt;
        return std::min(*count > m_skip ? *count - m_skip : 0, m_take);
    }
    bool HasIndex() const override { return m_source.Source()->HasIndex(); }
    T At(std::size_t index) const override { return m_source.Source()->At(m_skip + index); }

private:
    struct Cursor {
        SeqEnumerator<T> inner;
        std::size_t skip;
        std::size_t take;
        const T* Next() {
            while (skip > 0) {
                if (!inner.Next()) {
                    skip = 0;
                    take = 0;
                    return nullptr;
                }
                --skip;
            }
            if (take == 0) return nullptr;
            --take;
            return inner.Next();
        }
    };

    Seq<T> m_source;
    std::size_t m_skip;
    std::size_t m_take;
};

inline constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

template <typename T>
Seq<T> Slice(Seq<T> source, std::size_t skip, std::size_t take) {
    return Seq<T>(std::make_shared<const SliceSource<T>>(std::move(source), skip, take));
}

template <typename T>
Seq<T> SkipLast(Seq<T> source, int count) {
    if (count <= 0) return Slice(std::move(source), 0, Unbounded);
    return Lazy<T>([source = std::move(source), count = static_cast<std::size_t>(count)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            std::size_t count;
            std::deque<T> held{};
            std::optional<T> current{};
            const T* Next() {
                while (const T* element = inner.Next()) {
                    held.push_back(*element);
                    if (held.size() > count) {
                        current.emplace(std::move(held.front()));
                        held.pop_front();
                        return &*current;
                    }
                }
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), count);
    });
}

template <typename T>
Seq<T> TakeLast(Seq<T> source, int count) {
    if (count <= 0) return Seq<T>::Empty();
    return Lazy<T>([source = std::move(source), count = static_cast<std::size_t>(count)] {
        struct Cursor {
            const Seq<T>* source;
            std::size_t count;
            std::optional<std::deque<T>> kept{};
            const T* Next() {
                if (!kept) {
                    kept.emplace();
                    SeqEnumerator<T> e = source->GetEnumerator();
                    while (const T* element = e.Next()) {
                        kept->push_back(*element);
                        if (kept->size() > count) kept->pop_front();
                    }
                } else if (!kept->empty()) {
                    kept->pop_front();
                }
                return kept->empty() ? nullptr : &kept->front();
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(&source, count);
    });
}

template <typename T, typename Pred>
Seq<T> SkipWhile(Seq<T> source, Pred predicate) {
    return Lazy<T>([source = std::move(source), predicate = std::move(predicate)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            const Pred* predicate;
            int index = 0;
            bool yielding = false;
            const T* Next() {
                while (const T* element = inner.Next()) {
                    if (yielding) return element;
                    const int at = index;
                    index = NextIndex(index);
                    if (!CallIndexed(*predicate, at, *element)) {
                        yielding = true;
                        return element;
                    }
                }
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), &predicate);
    });
}

template <typename T, typename Pred>
Seq<T> TakeWhile(Seq<T> source, Pred predicate) {
    return Lazy<T>([source = std::move(source), predicate = std::move(predicate)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            const Pred* predicate;
            int index = 0;
            bool done = false;
            const T* Next() {
                if (done) return nullptr;
                if (const T* element = inner.Next()) {
                    const int at = index;
                    index = NextIndex(index);
                    if (CallIndexed(*predicate, at, *element)) return element;
                }
                done = true;
                return nullptr;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), &predicate);
    });
}

// A sequence property, or a computed collection when `AsCollection`.
template <bool AsCollection, typename T, typename F>
auto SequenceResult(F f) {
    if constexpr (AsCollection) {
        return ComputedCollection<T>(std::move(f));
    } else {
        return Computed<Seq<T>>(std::move(f));
    }
}

} // namespace Detail

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> SkipAsProperty(S&& source, Arg<int> count) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), count = std::move(count)] {
        Seq<T> sequence = source.Read();
        const int n = count.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::Slice(std::move(sequence), n > 0 ? static_cast<std::size_t>(n) : 0, Detail::Unbounded);
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> SkipLastAsProperty(S&& source, Arg<int> count) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), count = std::move(count)] {
        Seq<T> sequence = source.Read();
        const int n = count.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::SkipLast(std::move(sequence), n);
    });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires Detail::ElementFunction<Pred, T>
ReadOnlyPropertyPtr<Seq<T>> SkipWhileAsProperty(S&& source, Pred predicate) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), predicate = std::move(predicate)] {
        Seq<T> sequence = source.ReadRequired("source");
        return Detail::SkipWhile<T>(std::move(sequence), Detail::RequireFunction(predicate, "predicate"));
    });
}

// A computed collection over a source property, else a sequence property.
template <SourceArg S, typename T = SourceElement<S>>
auto TakeAsProperty(S&& source, Arg<int> count) {
    return Detail::SequenceResult<IsPropertySource<S>, T>([source = MakeSource(std::forward<S>(source)), count = std::move(count)] {
        Seq<T> sequence = source.Read();
        const int n = count.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::Slice(std::move(sequence), 0, n > 0 ? static_cast<std::size_t>(n) : 0);
    });
}

// A computed collection over a source property, else a sequence property.
template <SourceArg S, typename T = SourceElement<S>>
auto TakeLastAsProperty(S&& source, Arg<int> count) {
    return Detail::SequenceResult<IsPropertySource<S>, T>([source = MakeSource(std::forward<S>(source)), count = std::move(count)] {
        Seq<T> sequence = source.Read();
        const int n = count.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::TakeLast(std::move(sequence), n);
    });
}

// A computed collection with a predicate of the element alone, else a sequence property.
template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires Detail::ElementFunction<Pred, T>
auto TakeWhileAsProperty(S&& source, Pred predicate) {
    return Detail::SequenceResult<!Detail::TakesIndex<Pred, T>, T>(
        [source = MakeSource(std::forward<S>(source)), predicate = std::move(predicate)] {
            Seq<T> sequence = source.ReadRequired("source");
            return Detail::TakeWhile<T>(std::move(sequence), Detail::RequireFunction(predicate, "predicate"));
        });
}

} // namespace BehaviorTree::LinqExtensions
