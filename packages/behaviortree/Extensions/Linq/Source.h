#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

// The source forms of the query builders and what they share.
//
// A source is fixed (a sequence captured when the tree is built, enumerated anew at
// every evaluation, so a live sequence shows its contents of that moment) or a
// property whose value is a sequence (read at every evaluation). Every state
// collection is such a property. Sequence values are Seq<T> and the other types
// that SeqTraits knows (OrderedSeq, std::vector, a lookup, a group).
//
// At every evaluation a builder reads its source properties first, then its other
// property arguments in parameter order, then runs the operation. A null property
// raises NullReferenceError; an absent sequence and a missing element function
// raise ArgumentNullError naming the parameter; both at the read.
namespace BehaviorTree::LinqExtensions {

// What a query accepts as a sequence value. Specialised beside each such type.
template <typename V>
struct SeqTraits {
    static constexpr bool IsSequence = false;
};

template <typename T>
struct SeqTraits<Seq<T>> {
    static constexpr bool IsSequence = true;
    using Element = T;
    static Seq<T> ToSeq(Seq<T> value) noexcept { return value; }
};

// A list given by value becomes a sequence of its own copy.
template <typename T, typename A>
struct SeqTraits<std::vector<T, A>> {
    static constexpr bool IsSequence = true;
    using Element = T;
    static Seq<T> ToSeq(std::vector<T, A> value) { return Seq<T>::Of(std::move(value)); }
};

template <typename V>
concept SequenceValue = SeqTraits<std::remove_cvref_t<V>>::IsSequence;

template <SequenceValue V>
using SeqElementOf = typename SeqTraits<std::remove_cvref_t<V>>::Element;

namespace Detail {

template <typename S>
struct PropertySourceTraits : std::false_type {};

template <typename P>
    requires ReadOnlyProperty<P> && SequenceValue<PropertyValue<P>>
struct PropertySourceTraits<std::shared_ptr<P>> : std::true_type {
    using Value = PropertyValue<P>;
    using Element = SeqElementOf<Value>;
};

} // namespace Detail

// A fixed source: a sequence value.
template <typename S>
concept FixedSource = SequenceValue<S>;

// A source property: a shared_ptr to a read-only property (or state collection)
// whose value is a sequence.
template <typename S>
concept PropertySource = Detail::PropertySourceTraits<std::remove_cvref_t<S>>::value;

template <typename S>
concept SourceArg = FixedSource<S> || PropertySource<S>;

namespace Detail {
template <typename S>
struct SourceElementOf;
template <FixedSource S>
struct SourceElementOf<S> {
    using Type = SeqElementOf<S>;
};
template <PropertySource S>
struct SourceElementOf<S> {
    using Type = typename PropertySourceTraits<std::remove_cvref_t<S>>::Element;
};
} // namespace Detail

// The element type of a source argument.
template <SourceArg S>
using SourceElement = typename Detail::SourceElementOf<S>::Type;

namespace Detail {

[[noreturn]] inline void ThrowArgumentNull(const char* parameter) {
    throw ::Engine::ArgumentNullError(std::string("The query argument '") + parameter + "' is null.");
}

[[noreturn]] inline void ThrowOutOfRange(const char* parameter) {
    throw ::Engine::ArgumentOutOfRangeError(std::string("The query argument '") + parameter + "' is out of range.");
}

[[noreturn]] inline void ThrowNoElements() { throw ::Engine::InvalidOperationError("The sequence is empty, so it has no such element."); }
[[noreturn]] inline void ThrowNoMatch() { throw ::Engine::InvalidOperationError("No element of the sequence matches the predicate."); }
[[noreturn]] inline void ThrowMoreThanOne() { throw ::Engine::InvalidOperationError("The sequence has more than one element; one was expected."); }
[[noreturn]] inline void ThrowMoreThanOneMatch() {
    throw ::Engine::InvalidOperationError("More than one element of the sequence matches the predicate; one was expected.");
}
[[noreturn]] inline void ThrowOverflow() { throw ::Engine::OverflowError("The count or sum does not fit in its type."); }

template <typename F>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Element functions are any callables; only a std::function or a function pointer
// can be missing.
template <typename F>
bool IsMissingFunction(const F& f) noexcept {
    if constexpr (IsStdFunction<F>::value || std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
        return !f;
    } else {
        return false;
    }
}

template <typename F>
const F& RequireFunction(const F& f, const char* parameter) {
    if (IsMissingFunction(f)) ThrowArgumentNull(parameter);
    return f;
}

} // namespace Detail

// One source argument, captured when the tree is built.
template <typename T>
class Source final {
public:
    using Property = std::shared_ptr<IReadOnlyStateProperty<Seq<T>>>;

    static Source Fixed(Seq<T> sequence) noexcept { return Source(std::move(sequence), nullptr, false); }
    static Source FromProperty(Property property) noexcept { return Source({}, std::move(property), true); }

    bool IsProperty() const noexcept { return m_isProperty; }

    // The sequence of this evaluation; may be absent.
    Seq<T> Read() const {
        if (!m_isProperty) return m_fixed;
        return ::Engine::Deref(m_property, "Source property").Value();
    }

    // The sequence of this evaluation; ArgumentNullError naming `parameter` when absent.
    Seq<T> ReadRequired(const char* parameter) const {
        Seq<T> sequence = Read();
        if (sequence.IsNull()) Detail::ThrowArgumentNull(parameter);
        return sequence;
    }

private:
    Source(Seq<T> fixed, Property property, bool isProperty) noexcept
        : m_fixed(std::move(fixed)), m_property(std::move(property)), m_isProperty(isProperty) {}

    Seq<T> m_fixed;
    Property m_property;
    bool m_isProperty;
};

// The Source of a source argument: a fixed sequence value, or a property of one
// (a property of another sequence type is viewed as a property of Seq<T>).
template <SourceArg S, typename T = SourceElement<S>>
Source<T> MakeSource(S&& source) {
    if constexpr (FixedSource<S>) {
        return Source<T>::Fixed(SeqTraits<std::remove_cvref_t<S>>::ToSeq(std::forward<S>(source)));
    } else {
        using Value = typename Detail::PropertySourceTraits<std::remove_cvref_t<S>>::Value;
        if constexpr (std::is_same_v<Value, Seq<T>>) {
            return Source<T>::FromProperty(std::forward<S>(source));
        } else {
            ReadOnlyPropertyPtr<Value> property = std::forward<S>(source);
            return Source<T>::FromProperty(std::make_shared<FuncStateProperty<Seq<T>>>([property = std::move(property)] {
                return SeqTraits<Value>::ToSeq(::Engine::Deref(property, "Source property").Value());
            }));
        }
    }
}

// Whether a source argument is given as a property (some builders return a
// computed collection then).
template <SourceArg S>
inline constexpr bool IsPropertySource = PropertySource<S>;

// The plain or property value type of an argument: T for a plain T, the value type
// for a property. Deduces the element of Repeat, the seed of Aggregate and the like.
template <typename A>
struct ArgValueOf {
    using Type = std::decay_t<A>;
};
template <typename P>
    requires ReadOnlyProperty<P>
struct ArgValueOf<std::shared_ptr<P>> {
    using Type = PropertyValue<P>;
};
template <typename T>
struct ArgValueOf<Arg<T>> {
    using Type = T;
};

template <typename A>
using ArgValue = typename ArgValueOf<std::remove_cvref_t<A>>::Type;

namespace Detail {

// A computed property over `f`.
template <typename R, typename F>
ReadOnlyPropertyPtr<R> Computed(F f) {
    return std::make_shared<FuncStateProperty<R>>(std::move(f));
}

// A computed collection over `f`, which returns a Seq<T>.
template <typename T, typename F>
ReadOnlyStateCollectionPtr<T> ComputedCollection(F f) {
    return std::make_shared<FuncStateCollection<T>>(std::move(f));
}

// A condition node over `f`.
template <typename F>
std::shared_ptr<BehaviorCondition> Condition(F f) {
    return std::make_shared<ConditionNode>(std::move(f));
}

// A lazy sequence whose every enumeration calls `make`, a const callable returning
// a SeqEnumerator<T>. The enumerator keeps the source alive, so a cursor may point
// at what `make` captured.
template <typename T, typename Make>
class LazySource final : public SeqSource<T> {
public:
    explicit LazySource(Make make) : m_make(std::move(make)) {}
    SeqEnumerator<T> Enumerate() const override { return m_make(); }

private:
    Make m_make;
};

template <typename T, typename Make>
Seq<T> Lazy(Make make) {
    return Seq<T>(std::make_shared<const LazySource<T, Make>>(std::move(make)));
}

// Element functions that also take the element's zero-based position: called with
// (element, index) when they accept it and not (element) alone.
template <typename F, typename... A>
concept TakesIndex = std::is_invocable_v<const F&, const A&..., int> && !std::is_invocable_v<const F&, const A&...>;

template <typename F, typename... A>
decltype(auto) CallIndexed(const F& f, int index, const A&... args) {
    if constexpr (TakesIndex<F, A...>) {
        return std::invoke(f, args..., index);
    } else {
        return std::invoke(f, args...);
    }
}

template <typename F, typename... A>
concept ElementFunction = std::is_invocable_v<const F&, const A&...> || std::is_invocable_v<const F&, const A&..., int>;

template <typename F, typename... A>
using IndexedResult = std::decay_t<decltype(CallIndexed(std::declval<const F&>(), 0, std::declval<const A&>()...))>;

// A cursor kept behind one pointer, so that the enumerator holds it inline.
template <typename T, typename C>
struct BoxedCursor {
    std::unique_ptr<C> cursor;
    const T* Next() { return cursor->Next(); }
};

// SeqEnumerator<T>::Make<C>, with a cursor too large for the enumerator's inline
// buffer boxed: one allocation either way, and every holder the enumerator sees
// fits inline.
template <typename T, typename C, typename... A>
SeqEnumerator<T> MakeEnumerator(A&&... args) {
    using Holder = ::BehaviorTree::Detail::SeqCursorHolder<T, C>;
    if constexpr (sizeof(Holder) <= SeqEnumerator<T>::InlineSize && alignof(Holder) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<C>) {
        return SeqEnumerator<T>::template Make<C>(std::forward<A>(args)...);
    } else {
        return SeqEnumerator<T>::template Make<BoxedCursor<T, C>>(std::unique_ptr<C>(new C{std::forward<A>(args)...}));
    }
}

// The element itself, where a selector is optional.
struct Identity {
    template <typename T>
    const T& operator()(const T& value) const noexcept {
        return value;
    }
};

// The growable array of buffered elements (a vector, a deque for bool).
template <typename T>
using Buffer = ::BehaviorTree::Detail::GrowableArray<T>;

// The next position, OverflowError past the largest int.
inline int NextIndex(int index) {
    if (index == INT32_MAX) ThrowOverflow();
    return index + 1;
}

} // namespace Detail

} // namespace BehaviorTree::LinqExtensions
