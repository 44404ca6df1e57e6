/*
 * Links an observable to its member: ReadMember and WriteMember serve both observable kinds, and
 * the string kind's setters all end in SetTypedValue.
 */
#include "packages/debugmenu/Core/Items/ObservableValue.h"

namespace Velostra::DebugMenu {

DebugMenu::Value BaseObservableValue::ReadMember() const {
    if (!m_memberInfo) return {};
    if (m_memberInfo->IsStatic) return DebugMenuReflectionHelper::GetValue(m_memberInfo.get(), nullptr);
    const auto owner = m_instance.lock();
    if (!owner) return {};
    return DebugMenuReflectionHelper::GetValue(m_memberInfo.get(), owner.get());
}

void BaseObservableValue::WriteMember(const DebugMenu::Value& value) const {
    if (!m_memberInfo) return;
    if (m_memberInfo->IsStatic) {
        DebugMenuReflectionHelper::SetValue(m_memberInfo.get(), nullptr, value);
    } else if (const auto owner = m_instance.lock()) {
        DebugMenuReflectionHelper::SetValue(m_memberInfo.get(), owner.get(), value);
    }
}

void ObservableString::SetTypedValue(std::string value) {
    // Kept before the write and the events, so listeners that read TypedValue see the new text.
    m_value = std::move(value);
    WriteMember(DebugMenu::Value(m_value));
    m_typedEvent.Invoke(m_value);
    m_valueChangedEvent.Invoke(DebugMenu::Value(m_value));
}

void ObservableString::SetValue(const DebugMenu::Value& value) {
    if (value.IsNone()) return;
    SetTypedValue(value.ToText());
}

void ObservableString::Refresh() {
    DebugMenu::Value read = ReadMember();
    // SetTypedValue announces equal texts too, so this comparison is what keeps an unchanged
    // member quiet. Once the owner is gone the read gives none, which SetValue ignores, and the
    // last text stays.
    if (!(read == Value())) SetValue(read);
}

} // namespace Velostra::DebugMenu
