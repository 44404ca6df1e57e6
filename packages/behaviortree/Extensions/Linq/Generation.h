#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Sequences made from values, and the default of an empty sequence.
// - EmptyAsProperty: a computed collection whose Value is always the shared empty
//   sequence (no allocation) and whose Count reads 0.
// - RepeatAsProperty: reads element, then count; a negative count raises
//   ArgumentOutOfRangeError at the read; otherwise a new sequence of that element
//   that many times (both fixed in that sequence).
// - RangeAsProperty: reads start, then count; ArgumentOutOfRangeError when count is
//   negative or start + count - 1 passes the largest int; else a new sequence of
//   start, start + 1, ... (count, position and membership known without enumerating).
// - DefaultIfEmptyAsProperty: reads source, then the default; an absent source raises
//   ArgumentNullError at the read; each enumeration yields the source's elements, or
//   the one default value (T{} without one) when it has none.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename T>
class RepeatSource final : public SeqSource<T> {
public:
    RepeatSource(T element, std::size_t count) : m_element(std::move(element)), m_count(count) {}

    SeqEnumerator<T> Enumerate() const override { return Detail::MakeEnumerator<T, Cursor>(&m_element, m_count); }
    std::optional<std::size_t> TryCount() const override { return m_count; }
    bool HasIndex() const override { return true; }
    T At(std::size_t) const override { return m_element; }

private:
    struct Cursor {
        const T* element;
        std::size_t left;
        const T* Next() {
            if (left == 0) return nullptr;
            --left;
            return element;
        }
    };

    T m_element;
    std::size_t m_count;
};

class RangeSource final : public SeqSource<int> {
public:
    RangeSource(int start, int count) : m_start(start), m_count(count) {}

    SeqEnumerator<int> Enumerate() const override {
        return Detail::MakeEnumerator<int, Cursor>(static_cast<std::int64_t>(m_start), static_cast<std::int64_t>(m_start) + m_count);
    }
    std::optional<std::size_t> TryCount() const override { return static_cast<std::size_t>(m_count); }
    bool HasIndex() const override { return true; }
    int At(std::size_t index) const override { return static_cast<int>(m_start + static_cast<std::int64_t>(index)); }
    std::optional<bool> TryContains(const int& value) const override {
        return value >= m_start && static_cast<std::int64_t>(value) < static_cast<std::int64_t>(m_start) + m_count;
    }

private:
    struct Cursor {
        std::int64_t next;
        std::int64_t end;
        int current = 0;
        const int* Next() {
            if (next >= end) return nullptr;
            current = static_cast<int>(next++);
            return &current;
        }
    };

    int m_start;
    int m_count;
};

template <typename T>
Seq<T> DefaultIfEmpty(Seq<T> source, T defaultValue) {
    return Lazy<T>([source = std::move(source), value = std::move(defaultValue)] {
        struct Cursor {
            SeqEnumerator<T> inner;
            const T* value;
            bool any = false;
            bool done = false;
            const T* Next() {
                if (done) return nullptr;
                if (const T* element = inner.Next()) {
                    any = true;
                    return element;
                }
                done = true;
                return any ? nullptr : value;
            }
        };
        return Detail::MakeEnumerator<T, Cursor>(source.GetEnumerator(), &value);
    });
}

} // namespace Detail

template <typename TResult>
ReadOnlyStateCollectionPtr<TResult> EmptyAsProperty() {
    return Detail::ComputedCollection<TResult>([] { return Seq<TResult>::Empty(); });
}

template <typename Element, typename TResult = ArgValue<Element>>
ReadOnlyPropertyPtr<Seq<TResult>> RepeatAsProperty(Element&& element, Arg<int> count) {
    return Detail::Computed<Seq<TResult>>([element = Arg<TResult>(std::forward<Element>(element)), count = std::move(count)] {
        TResult value = element.Get();
        const int times = count.Get();
        if (times < 0) Detail::ThrowOutOfRange("count");
        return Seq<TResult>(std::make_shared<const Detail::RepeatSource<TResult>>(std::move(value), static_cast<std::size_t>(times)));
    });
}

inline ReadOnlyPropertyPtr<Seq<int>> RangeAsProperty(Arg<int> start, Arg<int> count) {
    return Detail::Computed<Seq<int>>([start = std::move(start), count = std::move(count)] {
        const int first = start.Get();
        const int n = count.Get();
        if (n < 0 || static_cast<std::int64_t>(first) + n - 1 > INT32_MAX) Detail::ThrowOutOfRange("count");
        return Seq<int>(std::make_shared<const Detail::RangeSource>(first, n));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> DefaultIfEmptyAsProperty(S&& source) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source))] {
        Seq<T> sequence = source.ReadRequired("source");
        return Detail::DefaultIfEmpty<T>(std::move(sequence), T{});
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<Seq<T>> DefaultIfEmptyAsProperty(S&& source, std::type_identity_t<Arg<T>> defaultValue) {
    return Detail::Computed<Seq<T>>([source = MakeSource(std::forward<S>(source)), defaultValue = std::move(defaultValue)] {
        Seq<T> sequence = source.Read();
        T value = defaultValue.Get();
        Detail::RequireSeq(sequence, "source");
        return Detail::DefaultIfEmpty<T>(std::move(sequence), std::move(value));
    });
}

} // namespace BehaviorTree::LinqExtensions
