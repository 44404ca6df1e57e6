/*
 * Separates values that are polled from those that announce changes; ObservableValue does both.
 */
#pragma once

#include "engine/Core/Event.h"
#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu {

// Optional for an observable: ObservableDebugValue looks for it with a dynamic cast.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

// A value that announces its own changes.
class IObservableValue {
public:
    virtual ~IObservableValue() = default;
    virtual Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() = 0;
    virtual DebugMenu::Value Value() const = 0;
    virtual void SetValue(const DebugMenu::Value& value) = 0;
};

} // namespace Velostra::DebugMenu
