/*
 * Lets presenters read, write and colour a value item without knowing whether a member or an
 * observable object is behind it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Color.h"
#include "packages/debugmenu/Core/ColorRules/ColorData.h"
#include "packages/debugmenu/Core/Items/IDebugItem.h"
#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu {

class IDebugValue : public virtual IDebugItem {
public:
    virtual Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() = 0;
    // Information for the presenters: neither BaseDebugValue nor ObservableDebugValue checks it in
    // SetValue.
    virtual bool ReadOnly() const = 0;
    // The declared type; null when unknown (an observable holding none).
    virtual const DeclaredType* ValueType() const = 0;
    virtual DebugMenu::Value Value() const = 0;
    virtual void SetValue(const DebugMenu::Value& value) = 0;
};

using ColorRuleList = std::vector<std::shared_ptr<const ColorData>>;

// Separate from IDebugValue because not every value has colours: BaseDebugValue implements it,
// ObservableDebugValue does not.
class IColorable {
public:
    virtual ~IColorable() = default;
    virtual Engine::Color GetColor(const DebugMenu::Value& value) const = 0;
    // Replaces the whole list; its order sets which rule wins.
    virtual void SetData(ColorRuleList rules) = 0;
};

} // namespace Velostra::DebugMenu
