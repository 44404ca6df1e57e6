#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Extensions/Equals/EqualityTraits.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"

// Element access over a source: each builder returns a computed property that reads
// the source (and a property index or element) at every read and takes one element
// or position; nothing is cached.
// - ElementAt / ElementAtOrDefault: positional access where the sequence has it,
//   else stepping through index + 1 elements. ElementAt raises
//   ArgumentOutOfRangeError for an index below 0 or past the end; the OrDefault form
//   gives T{} (a negative index without enumerating).
// - First / Last / Single, with or without a predicate: InvalidOperationError when no
//   element (or no match) is there, and for Single when there are two or more; the
//   OrDefault forms give T{} instead (SingleOrDefault still fails on two or more).
//   First stops at the first match; Last and Single with a predicate test every
//   element; Last and Single without one use the count and positional access.
// - IndexOf: copies the source into a new list, then reads the element, then finds
//   the first equal element (default equality); -1 when there is none.
namespace BehaviorTree::LinqExtensions {

namespace Detail {

template <typename T>
const Seq<T>& RequireSeq(const Seq<T>& sequence, const char* parameter) {
    if (sequence.IsNull()) ThrowArgumentNull(parameter);
    return sequence;
}

template <typename T, typename Pred>
std::optional<T> TryFirst(const Seq<T>& sequence, const Pred* predicate) {
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (!predicate || std::invoke(*predicate, *element)) return *element;
    }
    return std::nullopt;
}

template <typename T, typename Pred>
std::optional<T> TryLast(const Seq<T>& sequence, const Pred* predicate) {
    if (!predicate) {
        const SeqSource<T>& source = *sequence.Source();
        if (source.HasIndex()) {
            const std::optional<std::size_t> count = source.TryCount();
            if (count && *count > 0) return source.At(*count - 1);
            if (count) return std::nullopt;
        }
    }
    std::optional<T> last;
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (!predicate || std::invoke(*predicate, *element)) last = *element;
    }
    return last;
}

// nullopt for none; throws for two or more.
template <typename T, typename Pred>
std::optional<T> TrySingle(const Seq<T>& sequence, const Pred* predicate) {
    if (!predicate) {
        const SeqSource<T>& source = *sequence.Source();
        if (source.HasIndex()) {
            if (const std::optional<std::size_t> count = source.TryCount()) {
                if (*count == 0) return std::nullopt;
                if (*count > 1) ThrowMoreThanOne();
                return source.At(0);
            }
        }
        SeqEnumerator<T> e = sequence.GetEnumerator();
        const T* first = e.Next();
        if (!first) return std::nullopt;
        std::optional<T> only(*first);
        if (e.Next()) ThrowMoreThanOne();
        return only;
    }
    std::optional<T> match;
    std::int64_t matches = 0;
    SeqEnumerator<T> e = sequence.GetEnumerator();
    while (const T* element = e.Next()) {
        if (std::invoke(*predicate, *element)) {
            if (matches++ == 0) match = *element;
        }
    }
    if (matches > 1) ThrowMoreThanOneMatch();
    return match;
}

// The three shapes (throwing, default, predicate) of First, Last and Single.
enum class Missing { Throw, Default };

struct NoPredicate {
    template <typename T>
    bool operator()(const T&) const noexcept {
        return true;
    }
};

template <typename T, typename Pred, typename Find>
ReadOnlyPropertyPtr<T> FindProperty(Source<T> source, std::optional<Pred> predicate, Missing missing, Find find) {
    return Computed<T>([source = std::move(source), predicate = std::move(predicate), missing, find] {
        const Seq<T> sequence = source.Read();
        RequireSeq(sequence, "source");
        if (predicate) RequireFunction(*predicate, "predicate");
        std::optional<T> found = find(sequence, predicate ? &*predicate : nullptr);
        if (found) return std::move(*found);
        if (missing == Missing::Default) return T{};
        if (predicate) ThrowNoMatch();
        ThrowNoElements();
    });
}

template <typename T>
int FindIndex(const std::vector<T>& items, const T& element) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (DefaultEquals<T>(items[i], element)) return static_cast<int>(i);
    }
    return -1;
}

template <typename T>
struct IsTextKeyPair : std::false_type {};
template <typename V>
struct IsTextKeyPair<std::pair<std::string, V>> : std::true_type {
    using Value = V;
};

} // namespace Detail

// ---- ElementAt / ElementAtOrDefault ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> ElementAtAsProperty(S&& collection, std::type_identity_t<Arg<int>> index) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(collection)), index = std::move(index)] {
        const Seq<T> sequence = source.Read();
        const int at = index.Get();
        return Detail::RequireSeq(sequence, "source").ElementAt(at);
    });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> ElementAtOrDefaultAsProperty(S&& collection, std::type_identity_t<Arg<int>> index) {
    return Detail::Computed<T>([source = MakeSource(std::forward<S>(collection)), index = std::move(index)] {
        const Seq<T> sequence = source.Read();
        const int at = index.Get();
        std::optional<T> element = Detail::RequireSeq(sequence, "source").TryElementAt(at);
        return element ? std::move(*element) : T{};
    });
}

// ---- First / FirstOrDefault ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> FirstAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Throw,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TryFirst(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> FirstAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Throw,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TryFirst(s, p); });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> FirstOrDefaultAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Default,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TryFirst(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> FirstOrDefaultAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Default,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TryFirst(s, p); });
}

// ---- Last / LastOrDefault ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> LastAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Throw,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TryLast(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> LastAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Throw,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TryLast(s, p); });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> LastOrDefaultAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Default,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TryLast(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> LastOrDefaultAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Default,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TryLast(s, p); });
}

// ---- Single / SingleOrDefault ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> SingleAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Throw,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TrySingle(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> SingleAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Throw,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TrySingle(s, p); });
}

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<T> SingleOrDefaultAsProperty(S&& source) {
    return Detail::FindProperty<T, Detail::NoPredicate>(MakeSource(std::forward<S>(source)), std::nullopt, Detail::Missing::Default,
                                                        [](const Seq<T>& s, const Detail::NoPredicate* p) { return Detail::TrySingle(s, p); });
}

template <SourceArg S, typename Pred, typename T = SourceElement<S>>
    requires std::predicate<const Pred&, const T&>
ReadOnlyPropertyPtr<T> SingleOrDefaultAsProperty(S&& source, Pred predicate) {
    return Detail::FindProperty<T, Pred>(MakeSource(std::forward<S>(source)), std::move(predicate), Detail::Missing::Default,
                                         [](const Seq<T>& s, const Pred* p) { return Detail::TrySingle(s, p); });
}

// ---- IndexOf ----

template <SourceArg S, typename T = SourceElement<S>>
ReadOnlyPropertyPtr<int> IndexOfAsProperty(S&& collection, std::type_identity_t<Arg<T>> element) {
    return Detail::Computed<int>([source = MakeSource(std::forward<S>(collection)), element = std::move(element)] {
        const Seq<T> sequence = source.Read();
        const std::vector<T> items = Detail::RequireSeq(sequence, "source").ToVector();
        return Detail::FindIndex(items, element.Get());
    });
}

// The searched key or value of IndexOf over a collection of (text key, value) pairs.
struct KeySearch {
    ReadOnlyPropertyPtr<std::string> key;
};
template <typename V>
struct ValueSearch {
    ReadOnlyPropertyPtr<V> value;
};

inline KeySearch ByKey(ReadOnlyPropertyPtr<std::string> key) { return {std::move(key)}; }

template <ReadOnlyProperty P>
ValueSearch<PropertyValue<P>> ByValue(std::shared_ptr<P> value) {
    return {std::move(value)};
}

namespace Detail {

// Keyed IndexOf: the pairs are put in an insertion-ordered map from key to value
// (DuplicateKeyError for a repeated key), then the searched key or value is read and
// looked up among the map's keys or values; the position is the pair's position.
template <typename V, bool ByKeys, typename Searched>
ReadOnlyPropertyPtr<int> KeyedIndexOf(Source<std::pair<std::string, V>> source, Searched searched) {
    return Computed<int>([source = std::move(source), searched = std::move(searched)] {
        const Seq<std::pair<std::string, V>> sequence = source.Read();
        const std::vector<std::pair<std::string, V>> pairs = RequireSeq(sequence, "source").ToVector();
        std::unordered_set<std::string_view> keys;
        keys.reserve(pairs.size());
        for (const auto& pair : pairs) {
            if (!keys.insert(pair.first).second)
                throw ::Engine::DuplicateKeyError("The key '" + pair.first + "' appears twice in the keyed source.");
        }
        const auto wanted = ::Engine::Deref(searched, ByKeys ? "Key property" : "Element property").Value();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            bool equal = false;
            if constexpr (ByKeys) {
                equal = pairs[i].first == wanted;
            } else {
                equal = DefaultEquals<V>(pairs[i].second, wanted);
            }
            if (equal) return static_cast<int>(i);
        }
        return -1;
    });
}

} // namespace Detail

template <SourceArg S, typename Pair = SourceElement<S>, typename V = typename Detail::IsTextKeyPair<Pair>::Value>
ReadOnlyPropertyPtr<int> IndexOfAsProperty(S&& collection, KeySearch key) {
    return Detail::KeyedIndexOf<V, true>(MakeSource(std::forward<S>(collection)), std::move(key.key));
}

template <SourceArg S, typename Pair = SourceElement<S>, typename V = typename Detail::IsTextKeyPair<Pair>::Value>
ReadOnlyPropertyPtr<int> IndexOfAsProperty(S&& collection, ValueSearch<V> element) {
    return Detail::KeyedIndexOf<V, false>(MakeSource(std::forward<S>(collection)), std::move(element.value));
}

// Over (text key, value) pairs with a property of the value type: by value; with a
// text property: by key. When the value type is text too, say ByKey or ByValue.
template <SourceArg S, ReadOnlyProperty P, typename Pair = SourceElement<S>, typename V = typename Detail::IsTextKeyPair<Pair>::Value>
    requires(!std::is_same_v<V, std::string> && std::is_same_v<PropertyValue<P>, V>)
ReadOnlyPropertyPtr<int> IndexOfAsProperty(S&& collection, std::shared_ptr<P> element) {
    return Detail::KeyedIndexOf<V, false>(MakeSource(std::forward<S>(collection)), ReadOnlyPropertyPtr<V>(std::move(element)));
}

template <SourceArg S, ReadOnlyProperty P, typename Pair = SourceElement<S>, typename V = typename Detail::IsTextKeyPair<Pair>::Value>
    requires(!std::is_same_v<V, std::string> && std::is_same_v<PropertyValue<P>, std::string>)
ReadOnlyPropertyPtr<int> IndexOfAsProperty(S&& collection, std::shared_ptr<P> key) {
    return Detail::KeyedIndexOf<V, true>(MakeSource(std::forward<S>(collection)), ReadOnlyPropertyPtr<std::string>(std::move(key)));
}

} // namespace BehaviorTree::LinqExtensions
