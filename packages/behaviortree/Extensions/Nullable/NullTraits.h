#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Engine {
template <typename T>
class Ref;
} // namespace Engine

namespace BehaviorTree {

// What counts as an object reference, and when one is null. Only an absent
// reference is null. Handle types outside this package specialise NullTraits
// beside their own definition.
template <typename T>
struct NullTraits {
    static constexpr bool IsReference = false;
};

template <typename T>
struct NullTraits<std::shared_ptr<T>> {
    static constexpr bool IsReference = true;
    static bool IsNull(const std::shared_ptr<T>& value) noexcept { return value == nullptr; }
};

template <typename T>
struct NullTraits<T*> {
    static constexpr bool IsReference = true;
    static bool IsNull(const T* value) noexcept { return value == nullptr; }
};

// An engine handle is null only when it names no object: a handle whose object has been
// destroyed still references it and is not null (it compares equal to nullptr, though).
template <typename T>
struct NullTraits<::Engine::Ref<T>> {
    static constexpr bool IsReference = true;
    static bool IsNull(const ::Engine::Ref<T>& value) noexcept { return value.IsEmpty(); }
};

template <typename T>
concept ObjectReference = NullTraits<T>::IsReference;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// An optional value of a value type: a value that may hold nothing.
template <typename T>
concept OptionalValue = IsOptional<T>::value;

// Texts: a value in C++, but never given order tests or default tests.
template <typename T>
concept Text = std::is_same_v<T, std::string>;

// What the builders call a value type (PlainValue): not an object reference and not a text.
template <typename T>
concept PlainValue = !ObjectReference<T> && !Text<T> && std::is_default_constructible_v<T>;

} // namespace BehaviorTree
