#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Core/Event.h"

namespace SolVendar::Configs {

// Whether a record counts as missing: an empty shared pointer or optional. Any other type
// (a number, a structure, a vector) is never missing, its zero value included.
template <typename T>
struct ConfigMissing {
    static bool Is(const T&) noexcept { return false; }
};
template <typename T>
struct ConfigMissing<std::shared_ptr<T>> {
    static bool Is(const std::shared_ptr<T>& value) noexcept { return !value; }
};
template <typename T>
struct ConfigMissing<std::optional<T>> {
    static bool Is(const std::optional<T>& value) noexcept { return !value.has_value(); }
};
template <typename T>
bool IsMissingConfig(const T& value) noexcept {
    return ConfigMissing<T>::Is(value);
}

// One current configuration record of type T and the news that it changed. A provider holds
// only its current record; every reader gets that same record.
template <typename T>
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    // Raised after the record changed (or may have); handlers read Config again.
    Engine::Event<> ConfigUpdated;
    virtual const T& Config() = 0;
};

} // namespace SolVendar::Configs
