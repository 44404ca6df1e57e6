/*
 * Builds yes/no tests and counts over a sequence in three layers: loops that walk a Seq, factories
 * that wrap a loop in a lambda, and public builders that hand the lambda to a computed property or
 * a condition node. Building only captures the source and the functions; the source is read when
 * the lambda runs. Each run reads the source into a local, checks it and any element function,
 * then gets the answer. The lambdas keep no result between runs, so the property and condition
 * forms can share one test.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Tests and counts over a source, recomputed at every evaluation. The tests come as
// a computed bool property (…AsProperty) and as a condition node (…AsCondition,
// Success for true, Failure for false).
// - All: false at the first element the predicate rejects; true when empty.
// - Any: without a predicate, whether there is a first element; with one, true at
//   the first match.
// - Contains: without a comparer, the sequence's own membership test where it has
//   one, else the default equality in order; with a comparer, that comparer in order.
// - SequenceEqual: steps both sequences together (default equality).
// - Count: the sequence's own count where it keeps one, else a full pass;
//   OverflowError past the largest int. LongCount always enumerates, 64-bit.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

// Stops pulling elements at the first rejection: for "greater than 0" over 3, -1, 5 the walk ends
// at -1 and 5 is never asked for. An endless sequence without a rejected element would never
// return.
template <typename T, typename Pred>
bool All(const Seq<T>& sequence, const Pred& predicate) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    // Next returns a pointer and null marks the end, so an element whose value is 0 or false does
    // not stop the loop.
    while (const T* element = e.Next()) {
        // std::invoke also accepts a pointer to member as the predicate, which a plain call would
        // not.
        if (!std::invoke(predicate, *element)) return false;
    }
    return true;
}

template <typename T, typename Pred>
bool Any(const Seq<T>& sequence, const Pred& predicate) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (std::invoke(predicate, *element)) return true;
    }
    return false;
}

// The element goes to the comparer as the left operand and the sought value as the right; keep
// that order, since a custom comparer need not be symmetric.
template <typename T>
bool ContainsBy(const Seq<T>& sequence, const T& value, const EqualityComparer<T>& comparer) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (comparer.Equals(*element, value)) return true;
    }
    return false;
}

template <typename T>
bool SequenceEqual(const Seq<T>& first, const Seq<T>& second) {
    // Two separate enumerators keep separate positions, even when both arguments are the same
    // sequence.
    SeqEnumerator<T> a = first.GetEnumerator();
    SeqEnumerator<T> b = second.GetEnumerator();
    for (;;) {
        const T* x = a.Next();
        // When first ends, the answer depends on whether second ends too: 1, 2 against 1, 2, 3
        // matches twice, then second still yields 3, so the result is false. Two empty sequences
        // are equal.
        if (!x) return b.Next() == nullptr;
        const T* y = b.Next();
        // The null test must come before the comparison, which dereferences y. It also covers a
        // shorter second: 1, 2, 3 against 1, 2 fails here on the third step.
        if (!y || !DefaultEquals<T>(*x, *y)) return false;
    }
}

template <typename T, typename Pred>
int CountWhere(const Seq<T>& sequence, const Pred& predicate) {
    int count = 0;
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        // NextIndex tests the limit before adding, so a match beyond 2147483647 throws instead of
        // overflowing a signed int. Rejected elements do not use up the range.
        if (std::invoke(predicate, *element)) count = NextIndex(count);
    }
    return count;
}

template <typename T, typename Pred>
std::int64_t LongCountWhere(const Seq<T>& sequence, const Pred& predicate) {
    std::int64_t count = 0;
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (std::invoke(predicate, *element)) ++count;
    }
    return count;
}

// The lambda is not mutable, so the predicate is called as const; this is why the builders
// constrain it as std::predicate on const Pred&.
template <typename T, typename Pred>
auto AllTest(Source<T> source, Pred predicate) {
    return [source = std::move(source), predicate = std::move(predicate)] {
        // The local keeps the sequence that was read in place for the whole walk, so one
        // evaluation works on one read.
        const Seq<T> sequence = source.Read();
        // Checked in its own statement so that an absent source is reported before a missing
        // predicate; as two arguments of one call, the order would be unspecified.
        RequireSeq(sequence, "source");
        // RequireFunction runs before the loop starts, so a missing predicate raises even when the
        // sequence is empty.
        return All(sequence, RequireFunction(predicate, "predicate"));
    };
}

template <typename T>
auto AnyTest(Source<T> source) {
    return [source = std::move(source)] {
        const Seq<T> sequence = source.Read();
        // Asks the sequence itself through its Any member, rather than opening an enumerator here.
        return RequireSeq(sequence, "source").Any();
    };
}

template <typename T, typename Pred>
auto AnyTest(Source<T> source, Pred predicate) {
    return [source = std::move(source), predicate = std::move(predicate)] {
        const Seq<T> sequence = source.Read();
        RequireSeq(sequence, "source");
        return Any(sequence, RequireFunction(predicate, "predicate"));
    };
}

template <typename T>
auto ContainsTest(Source<T> source, Arg<T> element) {
    return [source = std::move(source), element = std::move(element)] {
        const Seq<T> sequence = source.Read();
        // The null check sits inside the callback, so it runs only once With has supplied the
        // element value. The source has been read by then, which keeps the order of source first,
        // other arguments second.
        return element.With([&](const T& value) { return RequireSeq(sequence, "source").Contains(value); });
    };
}

template <typename T>
auto SequenceEqualTest(Source<T> first, Source<T> second) {
    return [first = std::move(first), second = std::move(second)] {
        const Seq<T> a = first.Read();
        const Seq<T> b = second.Read();
        // Both sources are read before either is checked, so an absent first does not prevent the
        // read of second.
        return SequenceEqual(RequireSeq(a, "first"), RequireSeq(b, "second"));
    };
}

} // namespace Detail

// ---- All ----

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<bool> AllAsProperty(S&& collection, Pred predicate) {
    // The source and predicate are moved into the test here, but a missing predicate raises only
    // when the property is read.
    return Detail::Computed<bool>(Detail::AllTest(MakeSource(std::forward<S>(collection)), std::move(predicate)));
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
std::shared_ptr<BehaviorCondition> AllAsCondition(S&& collection, Pred predicate) {
    return Detail::Condition(Detail::AllTest(MakeSource(std::forward<S>(collection)), std::move(predicate)));
}

// ---- Any ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<bool> AnyAsProperty(S&& collection) {
    return Detail::Computed<bool>(Detail::AnyTest(MakeSource(std::forward<S>(collection))));
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<bool> AnyAsProperty(S&& collection, Pred predicate) {
    return Detail::Computed<bool>(Detail::AnyTest(MakeSource(std::forward<S>(collection)), std::move(predicate)));
}

template <SourceArg S, typename T = SourceElement<S>>
std::shared_ptr<BehaviorCondition> AnyAsCondition(S&& collection) {
    return Detail::Condition(Detail::AnyTest(MakeSource(std::forward<S>(collection))));
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
std::shared_ptr<BehaviorCondition> AnyAsCondition(S&& collection, Pred predicate) {
    return Detail::Condition(Detail::AnyTest(MakeSource(std::forward<S>(collection)), std::move(predicate)));
}

// ---- Contains ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<bool> ContainsAsProperty(S&& collection, std::type_identity_t<Arg<T>> element) {
    // std::type_identity_t keeps the element out of type deduction: T comes from the collection
    // alone, and the element argument then converts to Arg<T>.
    return Detail::Computed<bool>(Detail::ContainsTest(MakeSource(std::forward<S>(collection)), std::move(element)));
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<bool> ContainsAsProperty(S&& collection, std::type_identity_t<Arg<T>> element,
                                             std::type_identity_t<EqualityComparer<T>> comparer) {
    // Written out here because the shared ContainsTest takes no comparer and relies on the
    // sequence's own Contains.
    return Detail::Computed<bool>(
        [source = MakeSource(std::forward<S>(collection)), element = std::move(element), comparer = std::move(comparer)] {
            const Seq<T> sequence = source.Read();
            return element.With([&](const T& value) { return Detail::ContainsBy(Detail::RequireSeq(sequence, "source"), value, comparer); });
        });
}

template <SourceArg S, typename T = SourceElement<S>>
std::shared_ptr<BehaviorCondition> ContainsAsCondition(S&& collection, std::type_identity_t<Arg<T>> element) {
    return Detail::Condition(Detail::ContainsTest(MakeSource(std::forward<S>(collection)), std::move(element)));
}

// ---- SequenceEqual ----

template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
ReadOnlyPropertyPtr<bool> SequenceEqualAsProperty(S1&& first, S2&& second) {
    // The two sources may differ in kind, such as a fixed vector and a property of Seq, because
    // each goes through MakeSource separately; only the element types must be identical.
    return Detail::Computed<bool>(Detail::SequenceEqualTest(MakeSource(std::forward<S1>(first)), MakeSource(std::forward<S2>(second))));
}

template <SourceArg S1, SourceArg S2, typename T = SourceElement<S1>>
    requires std::is_same_v<T, SourceElement<S2>>
std::shared_ptr<BehaviorCondition> SequenceEqualAsCondition(S1&& first, S2&& second) {
    return Detail::Condition(Detail::SequenceEqualTest(MakeSource(std::forward<S1>(first)), MakeSource(std::forward<S2>(second))));
}

// ---- Count / LongCount ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<int> CountAsProperty(S&& source) {
    return Detail::Computed<int>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        const std::size_t count = Detail::RequireSeq(sequence, "source").Count();
        // The limit is tested on the unsigned count, before the narrowing cast: 2147483647 passes
        // and 2147483648 throws.
        if (count > static_cast<std::size_t>(INT32_MAX)) Detail::ThrowOverflow();
        return static_cast<int>(count);
    });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<int> CountAsProperty(S&& source, Pred predicate) {
    return Detail::Computed<int>([source = MakeSource(std::forward<S>(source)), predicate = std::move(predicate)] {
        const Seq<T> sequence = source.Read();
        Detail::RequireSeq(sequence, "source");
        // A predicate rules out the sequence's own count, so this form walks every element.
        return Detail::CountWhere(sequence, Detail::RequireFunction(predicate, "predicate"));
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<std::int64_t> LongCountAsProperty(S&& source) {
    return Detail::Computed<std::int64_t>([source = MakeSource(std::forward<S>(source))] {
        const Seq<T> sequence = source.Read();
        // NoPredicate sends the unfiltered form through the same enumerating loop as the filtered
        // one, instead of through the sequence's Count.
        return Detail::LongCountWhere(Detail::RequireSeq(sequence, "source"), Detail::NoPredicate{});
    });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<std::int64_t> LongCountAsProperty(S&& source, Pred predicate) {
    return Detail::Computed<std::int64_t>([source = MakeSource(std::forward<S>(source)), predicate = std::move(predicate)] {
        const Seq<T> sequence = source.Read();
        // As in the tests, an absent source is reported ahead of a missing predicate.
        Detail::RequireSeq(sequence, "source");
        return Detail::LongCountWhere(sequence, Detail::RequireFunction(predicate, "predicate"));
    });
}

} // namespace BehaviorTree::LinqExtensions
