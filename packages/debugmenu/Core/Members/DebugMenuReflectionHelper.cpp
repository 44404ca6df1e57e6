#include "packages/debugmenu/Core/Members/DebugMenuReflectionHelper.h"

namespace Velostra::DebugMenu::DebugMenuReflectionHelper {

PropertyAndField GetPropertyInfoAndFieldInfo(const MemberInfo* member) noexcept {
    if (!member) return {};
    if (member->Kind == MemberKind::Property) return {member, nullptr};
    if (member->Kind == MemberKind::Field) return {nullptr, member};
    return {};
}

Value GetValue(const MemberInfo* member, BaseDebugClass* instance) {
    if (!member || member->Kind == MemberKind::Method || !member->Get) return Value{};
    return member->Get(instance);
}

void SetValue(const MemberInfo* member, BaseDebugClass* instance, const Value& value) {
    if (!member || member->Kind == MemberKind::Method || !member->Set) return;
    member->Set(instance, value);
}

const DeclaredType* GetPropertyOrFieldType(const MemberInfo* member) noexcept {
    if (!member || member->Kind == MemberKind::Method) return nullptr;
    return member->Type;
}

} // namespace Velostra::DebugMenu::DebugMenuReflectionHelper
