#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/JsonTypeTraits.h"

// A value of a text parsed by the quick parser, read where it lies in the parser's document:
// no Engine::Json is built. A record reader written once over its source
//
//   template <Engine::JsonReadSource J> void from_json(const J& j, Record& value);
//
// reads a JsonView as it reads an Engine::Json of the same text (TryParseJsonWithObjectTexts):
// the kinds, find / end, dump, type_name, an array's elements and get<T> answer alike. get<T>
// reads numbers, strings, booleans, arrays, optionals and records with a reader over JsonView
// itself; anything else, a value of another kind included, goes to the tree's get<T> through
// the value's Engine::Json, so values, errors and log lines stay the tree's.
// A view lives only inside the ReadJsonInPlace call that gives it.
namespace Engine {

class JsonView;

namespace JsonDetail {

// The parser's document: its tape and string buffer (simdjson's "tape.md"), and what builds
// its values as trees (FastJsonText.cpp).
struct InPlaceDocument {
    const std::uint64_t* tape;
    const std::uint8_t* strings;
    std::string_view textKey;
    const void* texts;
};

// The string a tape word names in the document's string buffer.
inline std::string_view TapeString(const std::uint8_t* strings, std::uint64_t word) noexcept {
    const std::uint8_t* at = strings + (word & 0xFFFFFFFFFFFFFFULL);
    std::uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return {reinterpret_cast<const char*>(at + sizeof length), length};
}

// ParseQuickly's parse, then read(root, state); false, without calling read, where
// ParseQuickly declines the text.
bool ReadQuicklyInPlace(std::string_view text, std::size_t maxDepth, std::string_view textKey,
                        void (*read)(const JsonView& root, void* state), void* state);

} // namespace JsonDetail

class JsonView final {
public:
    JsonView(const JsonDetail::InPlaceDocument& document, std::size_t index, bool text = false) noexcept
        : m_document(&document), m_index(index), m_text(text) {}

    bool is_null() const noexcept { return Kind() == 'n'; }
    bool is_object() const noexcept { return Kind() == '{'; }
    bool is_array() const noexcept { return Kind() == '['; }
    bool is_string() const noexcept { return Kind() == '"'; }
    bool is_boolean() const noexcept { return Kind() == 't' || Kind() == 'f'; }
    bool is_number() const noexcept { return Kind() == 'l' || Kind() == 'u' || Kind() == 'd'; }
    bool is_number_integer() const noexcept { return Kind() == 'l' || Kind() == 'u'; }
    // As the tree: a non-negative integer is unsigned.
    bool is_number_unsigned() const noexcept { return Kind() == 'u' || (Kind() == 'l' && Int64() >= 0); }
    bool is_number_float() const noexcept { return Kind() == 'd'; }
    const char* type_name() const noexcept;

    // Elements of an array, members of an object, 0 for null and 1 for any other value.
    std::size_t size() const noexcept;

    // A place in an array or an object: an array's elements (begin, end), or the value
    // find gives.
    class Iterator;
    // An array's elements; none for any other value. An object's end() is also what find
    // gives for no member.
    Iterator begin() const noexcept;
    Iterator end() const noexcept;

    // The value of an object's member named key, of its last member of that name as the
    // tree keeps; end() when there is none or this is no object. Quickest for keys looked
    // up on one view in the order of the object's members.
    Iterator find(std::string_view key) const noexcept;

    // The value as the tree has it, and its dump().
    Json ToJson() const;
    std::string dump() const { return ToJson().dump(); }

    // Whether the tree holds this value as an ObjectTextValue (an object that is the value of
    // a member named by the read's text key), and that value's text (written to out).
    bool IsObjectText() const noexcept { return m_text; }
    void ObjectText(std::string& out) const;

    // The tree's get<T>: its value, or its error.
    template <typename T>
    T get() const;

private:
    static std::size_t After(const JsonDetail::InPlaceDocument& document, std::size_t index) noexcept {
        const std::uint64_t word = document.tape[index];
        switch (static_cast<char>(word >> 56)) {
        case '{':
        case '[': return static_cast<std::uint32_t>(word);
        case 'l':
        case 'u':
        case 'd': return index + 2;
        default: return index + 1;
        }
    }

    bool IsContainer() const noexcept { return Kind() == '{' || Kind() == '['; }
    // The tape's kind of the value; 'b' for an object text (binary in the tree).
    char Kind() const noexcept { return m_text ? 'b' : Tape(m_index); }
    char Tape(std::size_t index) const noexcept { return static_cast<char>(m_document->tape[index] >> 56); }
    std::uint64_t Word(std::size_t index) const noexcept { return m_document->tape[index]; }
    std::int64_t Int64() const noexcept {
        std::int64_t value = 0;
        std::memcpy(&value, &m_document->tape[m_index + 1], sizeof value);
        return value;
    }
    double Double() const noexcept {
        double value = 0;
        std::memcpy(&value, &m_document->tape[m_index + 1], sizeof value);
        return value;
    }
    std::string_view StringAt(std::size_t index) const noexcept {
        return JsonDetail::TapeString(m_document->strings, m_document->tape[index]);
    }
    std::string_view String() const noexcept { return StringAt(m_index); }
    bool UniqueKeys(std::size_t last) const noexcept;

    const JsonDetail::InPlaceDocument* m_document;
    std::size_t m_index;
    bool m_text = false;
    // An object's: whether no key is there twice (-1 not known yet), and where find's next
    // look starts (the member after the one it found; 0 for the first).
    mutable signed char m_uniqueKeys = -1;
    mutable std::size_t m_nextMember = 0;
};

class JsonView::Iterator {
public:
    struct Arrow {
        JsonView view;
        const JsonView* operator->() const noexcept { return &view; }
    };
    JsonView operator*() const noexcept { return {*m_document, m_index, m_text}; }
    Arrow operator->() const noexcept { return {**this}; }
    Iterator& operator++() noexcept {
        m_index = After(*m_document, m_index);
        return *this;
    }
    bool operator==(const Iterator& other) const noexcept { return m_index == other.m_index; }

private:
    friend class JsonView;
    Iterator(const JsonDetail::InPlaceDocument& document, std::size_t index, bool text = false) noexcept
        : m_document(&document), m_index(index), m_text(text) {}
    const JsonDetail::InPlaceDocument* m_document;
    std::size_t m_index;
    bool m_text;
};

inline JsonView::Iterator JsonView::begin() const noexcept { return is_array() ? Iterator(*m_document, m_index + 1) : end(); }

inline JsonView::Iterator JsonView::end() const noexcept {
    return {*m_document, IsContainer() ? After(*m_document, m_index) - 1 : m_index};
}

template <typename T>
T JsonView::get() const {
    if (m_text) return ToJson().template get<T>();
    if constexpr (std::is_same_v<T, bool>) {
        if (is_boolean()) return Kind() == 't';
    } else if constexpr (std::is_arithmetic_v<T>) {
        switch (Kind()) {
        case 'l': return static_cast<T>(Int64());
        case 'u': return static_cast<T>(Word(m_index + 1));
        case 'd': return static_cast<T>(Double());
        default: break;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (is_string()) return std::string(String());
    } else if constexpr (JsonDetail::IsOptional<T>::value) {
        if (is_null()) return T();
        return T(get<typename T::value_type>());
    } else if constexpr (JsonDetail::IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        if (is_array()) {
            T values;
            values.reserve(size());
            for (const JsonView element : *this) values.push_back(element.template get<typename T::value_type>());
            return values;
        }
    } else if constexpr (requires(const JsonView& view, T& value) { from_json(view, value); }) {
        T value;
        from_json(*this, value);
        return value;
    }
    return ToJson().template get<T>();
}

// JsonToFloat's answer for the value.
std::optional<float> JsonToFloat(const JsonView& value);

// The sources a record reader over both reads.
template <typename J>
concept JsonReadSource = std::is_same_v<J, Json> || std::is_same_v<J, JsonView>;

// Parses text as TryParseJsonWithObjectTexts(text, textKey) would and calls read(root) with
// its value in place (a JsonView); false, without calling read, for a text the quick parser
// leaves to nlohmann: the caller then takes the tree's way. What read throws goes through.
template <typename Read>
bool ReadJsonInPlace(std::string_view text, std::string_view textKey, Read&& read) {
    using Reader = std::remove_reference_t<Read>;
    return JsonDetail::ReadQuicklyInPlace(
        text, MaxJsonDepth, textKey, [](const JsonView& root, void* state) { (*static_cast<Reader*>(state))(root); },
        const_cast<void*>(static_cast<const void*>(&read)));
}

} // namespace Engine
