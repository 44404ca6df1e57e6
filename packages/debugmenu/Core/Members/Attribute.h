#pragma once

#include <memory>
#include <vector>

namespace Velostra::DebugMenu {

// A declaration record on a page's member or class; records are told apart by their type.
class Attribute {
public:
    virtual ~Attribute() = default;
};

using AttributeList = std::vector<std::shared_ptr<const Attribute>>;

} // namespace Velostra::DebugMenu
