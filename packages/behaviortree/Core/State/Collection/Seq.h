#pragma once

// Seq<T>: the lazy, re-enumerable sequence that the state collections hand out as
// their Value and that loops and query properties take and return.
//
// - A Seq is a cheap handle (one shared_ptr) to a SeqSource<T>. Copying it copies
//   the handle, never the elements. A default Seq (also Seq<T>{}) is empty.
//   Seq<T>(nullptr) is absent ("no sequence"): writing it into a collection empties
//   the collection, and the operations below raise ArgumentNullError on it.
// - Every enumeration asks the source anew; nothing is cached. A live source (a
//   state collection) shows its contents of the moment each enumeration starts.
// - Enumeration yields `const T&` and allocates nothing per element. Starting one
//   allocates at most its cursor, and nothing when the cursor fits the inline
//   buffer of SeqEnumerator (the cursors of the collections and of Seq::Of do).
// - A source may answer count, positional access and membership without
//   enumerating (TryCount, HasIndex/At, TryContains); Count, ElementAt and
//   Contains use those fast paths when present.
//
// Writing a lazy adapter (Where, Select, Skip, ...): derive a source from
// SeqSource<U> that holds its input Seq<T> and its element functions, and return
// a cursor from Enumerate:
//
//   template <typename T, typename Pred>
//   class WhereSource final : public SeqSource<T> {
//   public:
//       WhereSource(Seq<T> source, Pred pred) : m_source(std::move(source)), m_pred(std::move(pred)) {}
//       SeqEnumerator<T> Enumerate() const override {
//           struct Cursor {
//               SeqEnumerator<T> inner;
//               const Pred* pred;
//               const T* Next() {
//                   while (const T* e = inner.Next())
//                       if ((*pred)(*e)) return e;
//                   return nullptr;
//               }
//           };
//           return SeqEnumerator<T>::template Make<Cursor>(m_source.GetEnumerator(), &m_pred);
//       }
//   private:
//       Seq<T> m_source;
//       Pred m_pred;
//   };
//   ... return Seq<T>(std::make_shared<WhereSource<T, Pred>>(std::move(source), std::move(pred)));
//
// A cursor is any movable type with `const T* Next()`: the next element, or null
// at the end; the pointer stays valid until the following call (a projecting
// cursor keeps its current value in a member and returns its address). The
// enumerator keeps the source alive while it lives, so a cursor may point into
// its source. GetEnumerator on the input raises ArgumentNullError for an absent
// input, at the moment the adapter is enumerated. An adapter that keeps a fast path
// overrides TryCount / HasIndex / At / TryContains (a Select keeps count and index,
// a Where keeps none). Operations that build a collection (ToList, the sort of
// OrderBy, ToHashSet) fill a standard container and wrap it with Seq<T>::Of, which
// keeps the container's own count, index and membership fast paths.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Extensions/Equals/EqualityTraits.h"

namespace BehaviorTree {

template <typename T>
class Seq;

namespace Detail {

template <typename T>
class SeqCursorBase {
public:
    virtual ~SeqCursorBase() = default;
    virtual const T* Next() = 0;
    // Move-constructs this cursor into `buffer` and returns the new one.
    virtual SeqCursorBase* MoveInto(void* buffer) noexcept = 0;
};

template <typename T, typename C>
class SeqCursorHolder final : public SeqCursorBase<T> {
public:
    template <typename... A>
    explicit SeqCursorHolder(std::in_place_t, A&&... args) : m_cursor{std::forward<A>(args)...} {}
    SeqCursorHolder(SeqCursorHolder&&) noexcept = default;

    const T* Next() override { return m_cursor.Next(); }
    SeqCursorBase<T>* MoveInto(void* buffer) noexcept override { return ::new (buffer) SeqCursorHolder(std::move(*this)); }

private:
    C m_cursor;
};

// The growable array behind owned sequences and collections: a vector, except for
// bool, whose vector has no addressable elements.
template <typename T>
using GrowableArray = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

[[noreturn]] inline void ThrowNullSequence() { throw ::Engine::ArgumentNullError("The sequence is null (a Seq without a source)."); }

// "Index 5 is out of range for the list of 3 elements." (no count: "for the sequence.")
[[noreturn]] inline void ThrowIndexOutOfRange(std::int64_t index, const char* collection, std::optional<std::size_t> count = std::nullopt) {
    std::string message = "Index ";
    message.append(std::to_string(index)).append(" is out of range for the ").append(collection);
    if (count) message.append(" of ").append(std::to_string(*count)).append(*count == 1 ? " element" : " elements");
    message.append(".");
    throw ::Engine::ArgumentOutOfRangeError(message);
}

} // namespace Detail

// One pass over a sequence. Movable, not copyable. A default enumerator is at its end.
template <typename T>
class SeqEnumerator final {
public:
    static constexpr std::size_t InlineSize = 6 * sizeof(void*);

    SeqEnumerator() noexcept = default;

    // An enumerator over a new cursor of type C built from args (brace-initialised,
    // so a plain struct serves). Stored inline when small enough and nothrow-movable.
    template <typename C, typename... A>
    static SeqEnumerator Make(A&&... args) {
        using Holder = Detail::SeqCursorHolder<T, C>;
        SeqEnumerator e;
        if constexpr (sizeof(Holder) <= InlineSize && alignof(Holder) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<C>) {
            e.m_cursor = ::new (static_cast<void*>(e.m_buffer)) Holder(std::in_place, std::forward<A>(args)...);
            e.m_inline = true;
        } else {
            e.m_cursor = std::make_unique<Holder>(std::in_place, std::forward<A>(args)...).release();
        }
        return e;
    }

    SeqEnumerator(SeqEnumerator&& other) noexcept { Take(other); }
    SeqEnumerator& operator=(SeqEnumerator&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    SeqEnumerator(const SeqEnumerator&) = delete;
    SeqEnumerator& operator=(const SeqEnumerator&) = delete;
    ~SeqEnumerator() { Reset(); }

    // The next element, or null at the end; valid until the following call. A
    // cursor may return the address of its own member, which moving the enumerator
    // relocates: see Relocated.
    const T* Next() { return m_cursor ? m_cursor->Next() : nullptr; }

    // Where `element`, returned by `from` before `from` was moved into this
    // enumerator, is now. An inline cursor lands at the same offset of this buffer,
    // so an element kept inside it is at the same offset too; others stay put.
    const T* Relocated(const T* element, const SeqEnumerator& from) const noexcept {
        const auto at = reinterpret_cast<std::uintptr_t>(element);
        const auto base = reinterpret_cast<std::uintptr_t>(from.m_buffer);
        if (!m_inline || at < base || at >= base + InlineSize) return element;
        return reinterpret_cast<const T*>(m_buffer + (at - base));
    }

    // Keeps `owner` (the source the cursor reads) alive as long as the enumerator.
    void Retain(std::shared_ptr<const void> owner) noexcept { m_owner = std::move(owner); }

private:
    void Take(SeqEnumerator& other) noexcept {
        m_owner = std::move(other.m_owner);
        if (!other.m_cursor) return;
        if (other.m_inline) {
            m_cursor = other.m_cursor->MoveInto(m_buffer);
            m_inline = true;
            other.Reset();
        } else {
            m_cursor = std::exchange(other.m_cursor, nullptr);
            m_inline = false;
        }
    }

    void Reset() noexcept {
        if (!m_cursor) return;
        if (m_inline) {
            m_cursor->~SeqCursorBase();
        } else {
            std::unique_ptr<Detail::SeqCursorBase<T>> owned(m_cursor);
        }
        m_cursor = nullptr;
        m_inline = false;
    }

    alignas(std::max_align_t) unsigned char m_buffer[InlineSize];
    Detail::SeqCursorBase<T>* m_cursor = nullptr;
    bool m_inline = false;
    std::shared_ptr<const void> m_owner; // destroyed after the cursor
};

// What a Seq refers to. Enumerate starts a new pass every time it is called.
template <typename T>
class SeqSource {
public:
    virtual ~SeqSource() = default;

    virtual SeqEnumerator<T> Enumerate() const = 0;

    // Fast paths. The defaults mean "not known without enumerating".
    virtual std::optional<std::size_t> TryCount() const { return std::nullopt; }
    // True when At answers positional reads; TryCount must then answer too.
    virtual bool HasIndex() const { return false; }
    // The element at `index`, 0 <= index < count; only called when HasIndex().
    virtual T At(std::size_t /*index*/) const { throw ::Engine::NotSupportedError("The sequence has no positional access."); }
    virtual std::optional<bool> TryContains(const T& /*value*/) const { return std::nullopt; }

protected:
    SeqSource() = default;
};

namespace Detail {

template <typename C>
concept HasSize = requires(const C& c) {
    { c.size() } -> std::convertible_to<std::size_t>;
};

template <typename C, typename T>
concept HasKeyLookup = requires(const C& c, const T& v) {
    { c.contains(v) } -> std::convertible_to<bool>;
} && std::is_same_v<typename C::key_type, T>;

// A sequence that owns a standard container, filled before it was wrapped and
// never changed afterwards.
template <typename T, typename Container>
class OwnedSeqSource final : public SeqSource<T> {
    static_assert(std::is_same_v<typename Container::value_type, T>, "The container must hold elements of type T.");

public:
    explicit OwnedSeqSource(Container items) : m_items(std::move(items)) {}

    SeqEnumerator<T> Enumerate() const override { return SeqEnumerator<T>::template Make<Cursor>(m_items.begin(), m_items.end()); }

    std::optional<std::size_t> TryCount() const override {
        if constexpr (HasSize<Container>) {
            return m_items.size();
        } else {
            return std::nullopt;
        }
    }
    bool HasIndex() const override {
        return std::random_access_iterator<typename Container::const_iterator> && HasSize<Container>;
    }
    T At(std::size_t index) const override {
        if constexpr (std::random_access_iterator<typename Container::const_iterator>) {
            return m_items.begin()[static_cast<std::ptrdiff_t>(index)];
        } else {
            return SeqSource<T>::At(index);
        }
    }
    std::optional<bool> TryContains(const T& value) const override {
        if constexpr (HasKeyLookup<Container, T>) {
            return m_items.contains(value);
        } else {
            return std::nullopt;
        }
    }

private:
    struct Cursor {
        typename Container::const_iterator at;
        typename Container::const_iterator end;
        const T* Next() {
            if (at == end) return nullptr;
            const T* element = &*at;
            ++at;
            return element;
        }
    };

    Container m_items;
};

} // namespace Detail

template <typename T>
class Seq final {
public:
    using value_type = T;
    using SourcePtr = std::shared_ptr<const SeqSource<T>>;

    // An input iterator; movable, not copyable (a pass cannot be duplicated). A moved
    // iterator refers to the element in the cursor it now owns.
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(SeqEnumerator<T> enumerator) : m_enumerator(std::move(enumerator)) { m_current = m_enumerator.Next(); }
        iterator(iterator&& other) noexcept
            : m_enumerator(std::move(other.m_enumerator)),
              m_current(m_enumerator.Relocated(std::exchange(other.m_current, nullptr), other.m_enumerator)) {}
        iterator& operator=(iterator&& other) noexcept {
            if (this != &other) {
                m_enumerator = std::move(other.m_enumerator);
                m_current = m_enumerator.Relocated(std::exchange(other.m_current, nullptr), other.m_enumerator);
            }
            return *this;
        }

        const T& operator*() const { return *m_current; }
        const T* operator->() const { return m_current; }
        iterator& operator++() {
            m_current = m_enumerator.Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return it.m_current == nullptr; }

    private:
        SeqEnumerator<T> m_enumerator;
        const T* m_current = nullptr;
    };

    // Empty.
    Seq() : m_source(EmptySource()) {}
    // Absent.
    Seq(std::nullptr_t) noexcept {} // NOLINT: implicit by design
    explicit Seq(SourcePtr source) noexcept : m_source(std::move(source)) {}
    // A sequence of its own copy of the elements.
    Seq(std::initializer_list<T> values) : Seq(Of(std::vector<T>(values))) {} // NOLINT: implicit by design
    Seq(std::vector<T> values) : Seq(Of(std::move(values))) {}                // NOLINT: implicit by design

    // A sequence that owns `items` (any standard container of T). Count, index and
    // membership are answered by the container where it can.
    template <typename Container>
    static Seq Of(Container items) {
        if constexpr (std::is_same_v<Container, std::vector<bool>>) {
            // vector<bool> has no addressable elements.
            return Of(std::deque<bool>(items.begin(), items.end()));
        } else {
            return Seq(std::make_shared<Detail::OwnedSeqSource<T, Container>>(std::move(items)));
        }
    }

    // The shared empty sequence.
    static Seq Empty() { return Seq(); }

    bool IsNull() const noexcept { return m_source == nullptr; }
    explicit operator bool() const noexcept { return m_source != nullptr; }
    const SourcePtr& Source() const noexcept { return m_source; }

    // A new pass from the first element.
    SeqEnumerator<T> GetEnumerator() const {
        const SeqSource<T>& source = Require();
        SeqEnumerator<T> e = source.Enumerate();
        e.Retain(m_source);
        return e;
    }
    iterator begin() const { return iterator(GetEnumerator()); }
    std::default_sentinel_t end() const noexcept { return {}; }

    // The count when the source knows it without enumerating.
    std::optional<std::size_t> TryGetCount() const { return Require().TryCount(); }

    std::size_t Count() const {
        if (const auto known = Require().TryCount()) return *known;
        std::size_t count = 0;
        SeqEnumerator<T> e = GetEnumerator();
        while (e.Next() != nullptr) ++count;
        return count;
    }

    bool Any() const {
        if (const auto known = Require().TryCount()) return *known > 0;
        return GetEnumerator().Next() != nullptr;
    }

    // The element at `index` in enumeration order; ArgumentOutOfRangeError when
    // index < 0 or index >= the number of elements.
    T ElementAt(std::int64_t index) const {
        if (std::optional<T> element = TryElementAt(index)) return std::move(*element);
        Detail::ThrowIndexOutOfRange(index, "sequence");
    }

    // The element at `index`, or nullopt when there is none.
    std::optional<T> TryElementAt(std::int64_t index) const {
        const SeqSource<T>& source = Require();
        if (index < 0) return std::nullopt;
        const auto position = static_cast<std::uint64_t>(index);
        if (source.HasIndex()) {
            const std::optional<std::size_t> count = source.TryCount();
            if (!count || position >= *count) return std::nullopt;
            return source.At(static_cast<std::size_t>(position));
        }
        SeqEnumerator<T> e = GetEnumerator();
        std::uint64_t at = 0;
        while (const T* element = e.Next()) {
            if (at++ == position) return *element;
        }
        return std::nullopt;
    }

    // Whether some element equals `value` under the element type's default equality
    // (or the source's own membership test where it has one).
    bool Contains(const T& value) const {
        if (const auto known = Require().TryContains(value)) return *known;
        SeqEnumerator<T> e = GetEnumerator();
        while (const T* element = e.Next()) {
            if (DefaultEquals<T>(*element, value)) return true;
        }
        return false;
    }

    // A copy of the elements, in enumeration order.
    std::vector<T> ToVector() const {
        std::vector<T> items;
        if (const auto known = Require().TryCount()) items.reserve(*known);
        SeqEnumerator<T> e = GetEnumerator();
        while (const T* element = e.Next()) items.push_back(*element);
        return items;
    }

private:
    static const SourcePtr& EmptySource() {
        static const SourcePtr empty = std::make_shared<Detail::OwnedSeqSource<T, Detail::GrowableArray<T>>>(Detail::GrowableArray<T>{});
        return empty;
    }

    const SeqSource<T>& Require() const {
        if (!m_source) Detail::ThrowNullSequence();
        return *m_source;
    }

    SourcePtr m_source;
};

} // namespace BehaviorTree
