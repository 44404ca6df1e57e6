#pragma once

#include <type_traits>
#include <typeinfo>

namespace Engine {

// The object as a T, or null: for a final class a compare of type ids gives what dynamic_cast
// gives, without walking the class hierarchy. For the per-frame walks over components and
// transforms.
template <typename T, typename U>
T* ExactCast(U* object) noexcept {
    static_assert(std::is_final_v<T> && std::is_base_of_v<U, T>, "only for a final class derived from the pointer's type");
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

template <typename T, typename U>
const T* ExactCast(const U* object) noexcept {
    static_assert(std::is_final_v<T> && std::is_base_of_v<U, T>, "only for a final class derived from the pointer's type");
    return object && typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
}

} // namespace Engine
