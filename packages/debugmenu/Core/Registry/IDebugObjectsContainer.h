#pragma once

#include <memory>

namespace Velostra::DebugMenu {

class BaseDebugClass;

// Where pages register; MainDebugMenu is the one implementation.
class IDebugObjectsContainer {
public:
    virtual ~IDebugObjectsContainer() = default;
    virtual void Add(const std::shared_ptr<BaseDebugClass>& instance) = 0;
    virtual void Remove(const BaseDebugClass& instance) = 0;
};

} // namespace Velostra::DebugMenu
