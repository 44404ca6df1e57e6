/*
 * Turns one declared member and its record into a menu item. A value member is read once to find
 * out which item class fits, then its other attributes supply the pin, the priority and the colour
 * rules; a method is wrapped without being called. Items receive the page as a weak reference, so
 * creating one does not extend the page's life.
 */
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"

#include "packages/debugmenu/Core/Attributes/DebugValueColor.h"
#include "packages/debugmenu/Core/Attributes/PinnedDebugItem.h"
#include "packages/debugmenu/Core/Attributes/Priority.h"
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "packages/debugmenu/Core/Items/DebugMethodItem.h"
#include "packages/debugmenu/Core/Items/ObservableDebugValue.h"
#include "packages/debugmenu/Core/Members/DebugMenuReflectionHelper.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"

namespace Velostra::DebugMenu::DebugItemFactory {

namespace {

template <typename Item>
void Pin(Item& item, const PinnedDebugItem* pin) {
    // Without a record the item is unpinned at position (0, 0), and its unpinnable flag keeps
    // whatever the item started with.
    item.SetPinned(pin != nullptr);
    item.SetScreenPosition(pin ? pin->ScreenPosition : Engine::Vector2{0.0f, 0.0f});
    if (pin) item.SetIsUnpinnable(true);
}

} // namespace

std::shared_ptr<IDebugItem> Create(std::shared_ptr<const DebugValue> record, const MemberPtr& member,
                                   const std::weak_ptr<BaseDebugClass>& page) {
    // Keeps its default when the member is not static and the page has already expired, since
    // nothing is read then.
    Value current;
    if (member->IsStatic) {
        current = DebugMenuReflectionHelper::GetValue(member.get(), nullptr);
    } else if (const auto owner = page.lock()) {
        current = DebugMenuReflectionHelper::GetValue(member.get(), owner.get());
    }
    const auto pin = MemberInfoExtension::GetCustomAttribute<PinnedDebugItem>(member.get(), true);
    const auto priority = MemberInfoExtension::GetCustomAttribute<Priority>(member.get(), true);
    const bool hardPinned = pin ? pin->PinnedToWireframe : true;
    const std::uint32_t index = priority ? priority->Index : NoPriority;

    std::shared_ptr<PinnableItem<IDebugValue>> item;
    // Tested before the member kind, so a field and a property holding an observable get the same
    // item. That item takes the observable itself and is given no page to read from.
    if (auto observable = current.Observable()) {
        item = std::make_shared<ObservableDebugValue>(std::move(observable), std::move(record), member, hardPinned, index);
    } else if (member->Kind == MemberKind::Property) {
        item = std::make_shared<PropertyDebugValue>(member, std::move(record), page, hardPinned, index);
    } else {
        item = std::make_shared<FieldDebugValue>(member, std::move(record), page, hardPinned, index);
    }
    Pin(*item, pin.get());

    ColorRuleList rules;
    for (const auto& color : MemberInfoExtension::GetCustomAttributes<DebugValueColor>(member.get(), true))
        rules.push_back(color->Data);
    // Only an item that implements IColorable can take the rules; for another one the cast gives
    // null and they are dropped.
    if (!rules.empty())
        if (auto colorable = std::dynamic_pointer_cast<IColorable>(item)) colorable->SetData(std::move(rules));
    return item;
}

std::shared_ptr<IDebugItem> Create(std::shared_ptr<const DebugMethod> record, const MemberPtr& method,
                                   const std::weak_ptr<BaseDebugClass>& page) {
    const auto pin = MemberInfoExtension::GetCustomAttribute<PinnedDebugItem>(method.get(), true);
    auto item = std::make_shared<DebugMethodItem>(method, std::move(record), page);
    // Unlike for a value, nothing is set when there is no record, so the item keeps its own pin
    // defaults.
    if (pin) Pin(*item, pin.get());
    return item;
}

} // namespace Velostra::DebugMenu::DebugItemFactory
