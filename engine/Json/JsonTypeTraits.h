#pragma once

#include <optional>
#include <type_traits>
#include <vector>

// What the record readers and writers over the quick paths ask of a value's type.
namespace Engine::JsonDetail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

} // namespace Engine::JsonDetail
