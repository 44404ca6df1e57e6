#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

template <typename T>
class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    virtual Engine::Task<T> LoadDataAsync() = 0;
};

// Whether a loaded value is "no result": an empty optional or a null pointer.
template <typename T>
struct NullableData : std::false_type {};
template <typename T>
struct NullableData<std::optional<T>> : std::true_type {
    static bool IsNull(const std::optional<T>& value) noexcept { return !value.has_value(); }
};
template <typename T>
struct NullableData<std::shared_ptr<T>> : std::true_type {
    static bool IsNull(const std::shared_ptr<T>& value) noexcept { return value == nullptr; }
};

} // namespace SolVendar::LiveOpsSdk
