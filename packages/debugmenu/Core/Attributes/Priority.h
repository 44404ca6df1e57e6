#pragma once

#include <cstdint>

#include "packages/debugmenu/Core/Members/Attribute.h"

namespace Velostra::DebugMenu {

// The order of a value among the overlay's values; a value without one has 0xFFFFFFFF.
class Priority final : public Attribute {
public:
    explicit Priority(std::uint32_t index) : Index(index) {}

    std::uint32_t Index = 0;
};

} // namespace Velostra::DebugMenu
