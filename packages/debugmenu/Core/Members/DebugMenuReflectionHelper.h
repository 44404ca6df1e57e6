#pragma once

#include <utility>

#include "packages/debugmenu/Core/Members/MemberInfo.h"

// Reads and writes a field or a property of a page through its descriptor; any other member
// reads none and is left alone. No conversion happens here.
namespace Velostra::DebugMenu::DebugMenuReflectionHelper {

struct PropertyAndField {
    const MemberInfo* Property = nullptr;
    const MemberInfo* Field = nullptr;
};

PropertyAndField GetPropertyInfoAndFieldInfo(const MemberInfo* member) noexcept;
Value GetValue(const MemberInfo* member, BaseDebugClass* instance);
void SetValue(const MemberInfo* member, BaseDebugClass* instance, const Value& value);
const DeclaredType* GetPropertyOrFieldType(const MemberInfo* member) noexcept;

} // namespace Velostra::DebugMenu::DebugMenuReflectionHelper
