#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace Velostra::DebugMenu {

// What the presenters know of every item.
class IDebugItem {
public:
    virtual ~IDebugItem() = default;
    virtual Engine::Event<const std::string&>& NameChangedEvent() = 0;
    virtual Engine::Event<const std::string&>& DescriptionChangedEvent() = 0;
    virtual Engine::Event<bool>& ShouldShowChangedEvent() = 0;
    // "{declaring type's full name}.{member name}"
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string ShortName() const = 0;
    virtual std::string Description() const = 0;
    virtual bool ShouldShow() const = 0;
};

} // namespace Velostra::DebugMenu
