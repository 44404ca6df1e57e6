#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"

namespace Client::Runtime {

// The generic level settings: the value set (by the start-up download, from the init
// call's "generic_level_config"), else the built-in resource "GenericLevelConfiguration"
// read on first use and kept. A missing or unreadable resource is logged ("Failed to load
// JSON file: GenericLevelConfiguration") and gives the record's defaults, tried again at
// the next read.
class GenericLevelConfigurationProvider final {
public:
    static constexpr const char* ResourceName = "GenericLevelConfiguration";

    const GenericLevelConfiguration& Get();
    void Set(GenericLevelConfiguration configuration);
    bool HasValue() const noexcept { return m_value != nullptr; }

private:
    std::unique_ptr<GenericLevelConfiguration> m_value;
    GenericLevelConfiguration m_default;
};

} // namespace Client::Runtime
