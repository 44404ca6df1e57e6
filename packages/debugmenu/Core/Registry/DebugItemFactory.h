#pragma once

#include <memory>

#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Items/IDebugItem.h"
#include "packages/debugmenu/Core/Members/MemberInfo.h"

// One item per declared member.
// - A field or a property: its value is read now (a getter runs, and may throw); a value that
//   announces its own changes gives an ObservableDebugValue over it (no colour rules), else a
//   FieldDebugValue or PropertyDebugValue. A PinnedDebugItem record pins it at its position,
//   unpinnable, hard-pinned as the record says; without one it is unpinned and hard-pinned.
//   Priority from its record, else 0xFFFFFFFF; the DebugValueColor rules in order.
// - A method: a DebugMethodItem, pinned, at its position and unpinnable when it has a
//   PinnedDebugItem record.
namespace Velostra::DebugMenu::DebugItemFactory {

std::shared_ptr<IDebugItem> Create(std::shared_ptr<const DebugValue> record, const MemberPtr& member,
                                   const std::weak_ptr<BaseDebugClass>& page);
std::shared_ptr<IDebugItem> Create(std::shared_ptr<const DebugMethod> record, const MemberPtr& method,
                                   const std::weak_ptr<BaseDebugClass>& page = {});

} // namespace Velostra::DebugMenu::DebugItemFactory
