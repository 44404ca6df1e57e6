#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Core/Decimal.h"
#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Sums, averages, minima, maxima and folds of a source, recomputed in one pass at
// every read (the source property first, then a seed property). Number types are
// int (int32_t), long (int64_t), float, double and ::Engine::Decimal, each also as an
// optional; the forms without a selector take a sequence of those numbers.
// - Sum: int and long checked (OverflowError, never wraps); float summed in double
//   and rounded once; Decimal raises OverflowError past its range. Optional forms
//   skip empty values and always hold a value (0 when none is left).
// - Average: int and long summed in a checked int64, the result a double; float in
//   double, rounded to float; Decimal divided in Decimal. An empty sequence raises
//   InvalidOperationError; the optional forms skip empty values and give nullopt then.
// - Min / Max of the elements or of any selected value, by the natural order (NaN
//   below every number): the first of equal extremes wins; for a type that can be
//   null (optional, reference) nulls are skipped and nothing left gives null;
//   otherwise an empty sequence raises InvalidOperationError.
// - Aggregate: a left fold; without a seed the first element starts it (empty:
//   InvalidOperationError); with a seed an empty sequence gives the seed; the result
//   selector is called once per read.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename N>
struct IsPlainNumber : std::bool_constant<std::is_same_v<N, std::int32_t> || std::is_same_v<N, std::int64_t> ||
                                          std::is_same_v<N, float> || std::is_same_v<N, double> ||
                                          std::is_same_v<N, ::Engine::Decimal>> {};

template <typename N>
struct NumberInfo {
    static constexpr bool IsNumber = IsPlainNumber<N>::value;
    static constexpr bool IsOptional = false;
    using Plain = N;
};

template <typename N>
struct NumberInfo<std::optional<N>> {
    static constexpr bool IsNumber = IsPlainNumber<N>::value;
    static constexpr bool IsOptional = true;
    using Plain = N;
};

// The average of plain number N.
template <typename N>
using PlainAverage = std::conditional_t<std::is_integral_v<N>, double, N>;

} // namespace Detail

// One of the ten number types of the aggregates.
template <typename N>
concept AggregateNumber = Detail::NumberInfo<N>::IsNumber;

template <AggregateNumber N>
using AverageOf = std::conditional_t<Detail::NumberInfo<N>::IsOptional,
                                     std::optional<Detail::PlainAverage<typename Detail::NumberInfo<N>::Plain>>,
                                     Detail::PlainAverage<typename Detail::NumberInfo<N>::Plain>>;

namespace Detail {

template <typename N>
N CheckedAdd(N a, N b) {
    N sum;
    if (__builtin_add_overflow(a, b, &sum)) ThrowOverflow();
    return sum;
}

// Calls `use(number)` for each number `select` gives (N plain or optional; empty values
// are skipped).
template <typename N, typename T, typename Select, typename Use>
void ForEachNumber(const Seq<T>& sequence, const Select& select, Use use) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        const N value = std::invoke(select, *element);
        if constexpr (NumberInfo<N>::IsOptional) {
            if (value) use(*value);
        } else {
            use(value);
        }
    }
}

// Sum of the numbers `select` gives for each element (N plain or optional).
template <typename N, typename T, typename Select>
N Sum(const Seq<T>& sequence, const Select& select) {
    using Plain = typename NumberInfo<N>::Plain;
    using Total = std::conditional_t<std::is_same_v<Plain, float>, double, Plain>;
    Total total{};
    ForEachNumber<N>(sequence, select, [&total](Plain number) {
        if constexpr (std::is_integral_v<Plain>) {
            total = CheckedAdd<Plain>(total, number);
        } else {
            total += number;
        }
    });
    return N(static_cast<Plain>(total));
}

template <typename N, typename T, typename Select>
AverageOf<N> Average(const Seq<T>& sequence, const Select& select) {
    using Plain = typename NumberInfo<N>::Plain;
    using Total = std::conditional_t<std::is_integral_v<Plain>, std::int64_t, std::conditional_t<std::is_same_v<Plain, float>, double, Plain>>;
    Total total{};
    std::int64_t count = 0;
    ForEachNumber<N>(sequence, select, [&total, &count](Plain number) {
        if constexpr (std::is_integral_v<Plain>) {
            total = CheckedAdd<std::int64_t>(total, number);
        } else {
            total += number;
        }
        ++count;
    });
    if (count == 0) {
        if constexpr (NumberInfo<N>::IsOptional) {
            return std::nullopt;
        } else {
            ThrowNoElements();
        }
    }
    if constexpr (std::is_integral_v<Plain>) {
        return static_cast<double>(total) / static_cast<double>(count);
    } else if constexpr (std::is_same_v<Plain, float>) {
        return static_cast<float>(total / static_cast<double>(count));
    } else if constexpr (std::is_same_v<Plain, double>) {
        return total / static_cast<double>(count);
    } else {
        return total / ::Engine::Decimal(count);
    }
}

// What can be null among compared values: optionals and references.
template <typename V>
inline constexpr bool IsNullable = OptionalValue<V> || ObjectReference<V>;

// Minimum (sign -1) or maximum (sign 1) of the values `select` gives.
template <int Sign, typename V, typename T, typename Select>
V Extreme(const Seq<T>& sequence, const Select& select) {
    std::optional<V> best;
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        V value = std::invoke(select, *element);
        if constexpr (IsNullable<V>) {
            if (IsMissingKey(value)) continue;
        }
        if (!best) {
            best.emplace(std::move(value));
            continue;
        }
        const int order = Comparer<V>().Compare(value, *best);
        if (Sign < 0 ? order < 0 : order > 0) best = std::move(value);
    }
    if (best) return std::move(*best);
    if constexpr (IsNullable<V>) {
        return V{};
    } else {
        ThrowNoElements();
    }
}

template <typename T, typename Select>
using SelectedOf = std::decay_t<std::invoke_result_t<const Select&, const T&>>;

} // namespace Detail

// ---- Sum ----

template <SourceArg S, typename T = SourceElement<S>>
    requires AggregateNumber<T>
ReadOnlyPropertyPtr<T> SumAsProperty(S&& source) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        return Detail::Sum<T>(Detail::RequireSeq(sequence, "source"), Detail::Identity{});
    });
}

template <SourceArg S, typename Select, typename T = SourceElement<S>, typename N = Detail::SelectedOf<T, Select>>
    requires AggregateNumber<N>
ReadOnlyPropertyPtr<N> SumAsProperty(S&& source, Select selector) {
    return Detail::Computed<N>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        return Detail::Sum<N>(sequence, Detail::RequireFunction(selector, "selector"));
    });
}

// ---- Average ----

template <SourceArg S, typename T = SourceElement<S>>
    requires AggregateNumber<T>
ReadOnlyPropertyPtr<AverageOf<T>> AverageAsProperty(S&& source) {
    return Detail::Computed<AverageOf<T>>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        return Detail::Average<T>(Detail::RequireSeq(sequence, "source"), Detail::Identity{});
    });
}

template <SourceArg S, typename Select, typename T = SourceElement<S>, typename N = Detail::SelectedOf<T, Select>>
    requires AggregateNumber<N>
ReadOnlyPropertyPtr<AverageOf<N>> AverageAsProperty(S&& source, Select selector) {
    return Detail::Computed<AverageOf<N>>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        return Detail::Average<N>(sequence, Detail::RequireFunction(selector, "selector"));
    });
}

// ---- Min / Max ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> MinAsProperty(S&& source) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        return Detail::Extreme<-1, T>(Detail::RequireSeq(sequence, "source"), Detail::Identity{});
    });
}

template <SourceArg S, typename Select, typename T = SourceElement<S>, typename V = Detail::SelectedOf<T, Select>>
ReadOnlyPropertyPtr<V> MinAsProperty(S&& source, Select selector) {
    return Detail::Computed<V>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        return Detail::Extreme<-1, V>(sequence, Detail::RequireFunction(selector, "selector"));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> MaxAsProperty(S&& source) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        return Detail::Extreme<1, T>(Detail::RequireSeq(sequence, "source"), Detail::Identity{});
    });
}

template <SourceArg S, typename Select, typename T = SourceElement<S>, typename V = Detail::SelectedOf<T, Select>>
ReadOnlyPropertyPtr<V> MaxAsProperty(S&& source, Select selector) {
    return Detail::Computed<V>([source = MakeSource(std::forward<S>(source)), selector = std::move(selector)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        return Detail::Extreme<1, V>(sequence, Detail::RequireFunction(selector, "selector"));
    });
}

// ---- Aggregate ----

// func(accumulator, element) -> element; the first element starts the fold.
template <SourceArg S, typename Func, typename T = SourceElement<S>>
    requires std::is_convertible_v<std::invoke_result_t<const Func&, const T&, const T&>, T>
ReadOnlyPropertyPtr<T> AggregateAsProperty(S&& collection, Func func) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(collection)), func = std::move(func)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        Detail::RequireFunction(func, "func");
        SeqEnumerator<T> e = sequence.GetEnumerator();
        const T* first = e.Next();
        if (!first) Detail::ThrowNoElements();
        T accumulator = *first;
        while (const T* element = e.Next()) accumulator = std::invoke(func, std::as_const(accumulator), *element);
        return accumulator;
    });
}

namespace Detail {

template <typename TAcc, typename T, typename Func>
TAcc Fold(const Seq<T>& sequence, TAcc accumulator, const Func& func) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) accumulator = std::invoke(func, std::as_const(accumulator), *element);
    return accumulator;
}

} // namespace Detail

// func(accumulator, element) -> accumulator, starting from `seed` (fixed, or a
// property read after the source).
template <SourceArg S, typename Seed, typename Func, typename T = SourceElement<S>, typename TAcc = ArgValue<Seed>>
    requires std::is_convertible_v<std::invoke_result_t<const Func&, const TAcc&, const T&>, TAcc>
ReadOnlyPropertyPtr<TAcc> AggregateAsProperty(S&& collection, Seed&& seed, Func func) {
    return Detail::Computed<TAcc>(
        [source = MakeSource(std::forward<S>(collection)), seed = Arg<TAcc>(std::forward<Seed>(seed)), func = std::move(func)] {
            const Seq<T> sequence = source.Read();
            TAcc accumulator = seed.Get();
            Detail::RequireSeq(sequence, "source");
            return Detail::Fold(sequence, std::move(accumulator), Detail::RequireFunction(func, "func"));
        });
}

// As above, then resultSelector(accumulator), once per read.
template <SourceArg S, typename Seed, typename Func, typename ResultSelector, typename T = SourceElement<S>,
          typename TAcc = ArgValue<Seed>, typename R = std::decay_t<std::invoke_result_t<const ResultSelector&, const TAcc&>>>
    requires std::is_convertible_v<std::invoke_result_t<const Func&, const TAcc&, const T&>, TAcc>
ReadOnlyPropertyPtr<R> AggregateAsProperty(S&& collection, Seed&& seed, Func func, ResultSelector resultSelector) {
    return Detail::Computed<R>([source = MakeSource(std::forward<S>(collection)), seed = Arg<TAcc>(std::forward<Seed>(seed)),
                                func = std::move(func), resultSelector = std::move(resultSelector)] {
        const Seq<T> sequence = source.Read();
        TAcc accumulator = seed.Get();
        Detail::RequireSeq(sequence, "source");
        Detail::RequireFunction(func, "func");
        Detail::RequireFunction(resultSelector, "resultSelector");
        const TAcc result = Detail::Fold(sequence, std::move(accumulator), func);
        return std::invoke(resultSelector, result);
    });
}

} // namespace BehaviorTree::LinqExtensions
