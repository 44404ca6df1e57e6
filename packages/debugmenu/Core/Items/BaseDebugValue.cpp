/*
 * Moves values between a page's member and the listeners of a value item. SetValue writes through
 * the kind's WriteMember, which may use ConvertAndStore, then reads the member back; Refresh polls
 * it. Both keep what they read in m_currentValue, the basis for the next Refresh's comparison.
 */
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"

#include <exception>

#include "engine/Core/Log.h"
#include "packages/debugmenu/Core/Members/DebugMenuReflectionHelper.h"

namespace Velostra::DebugMenu {

// The model must not be null. The base class reads its texts first, and only then is the pointer
// moved into m_model.
BaseDebugValue::BaseDebugValue(MemberPtr member, std::shared_ptr<const DebugValue> model,
                               std::weak_ptr<BaseDebugClass> page, bool hardPinned, std::uint32_t priority)
    : PinnableItem<IDebugValue>(model->Name, model->Description, model->ShortName, std::move(member)),
      m_model(std::move(model)), m_classInstanceReference(std::move(page)), m_priority(priority),
      m_isHardPinned(hardPinned) {}

DebugMenu::Value BaseDebugValue::Value() const {
    if (m_memberInfo->IsStatic) return DebugMenuReflectionHelper::GetValue(m_memberInfo.get(), nullptr);
    const auto page = m_classInstanceReference.lock();
    if (!page) return {};
    return DebugMenuReflectionHelper::GetValue(m_memberInfo.get(), page.get());
}

void BaseDebugValue::SetValue(const DebugMenu::Value& value) {
    if (m_memberInfo->IsStatic) {
        WriteMember(nullptr, value);
    } else if (const auto page = m_classInstanceReference.lock()) {
        WriteMember(page.get(), value);
    }
    // Read back because the member may hold something other than the value given, after a
    // conversion, a default or an ignored write.
    m_currentValue = Value();
    m_valueChangedEvent.Invoke(m_currentValue);
}

void BaseDebugValue::Refresh() {
    DebugMenu::Value read = Value();
    if (read == m_currentValue) return;
    // Stored before the event, so a listener that calls Refresh again finds no difference and the
    // event does not repeat.
    m_currentValue = std::move(read);
    m_valueChangedEvent.Invoke(m_currentValue);
}

Engine::Color BaseDebugValue::GetColor(const DebugMenu::Value& value) const {
    for (const auto& rule : m_data)
        if (auto color = rule->GetColor(value)) return *color;
    return ColorData::Default;
}

void BaseDebugValue::ConvertAndStore(BaseDebugClass* page, const DebugMenu::Value& value) {
    const DeclaredType* type = m_memberInfo->Type;
    try {
        if (auto converted = type->Convert(value)) {
            DebugMenuReflectionHelper::SetValue(m_memberInfo.get(), page, *converted);
            return;
        }
    } catch (const std::exception& error) {
        // A failed conversion or store is logged and goes on to the default below, as does a
        // conversion that gives nothing.
        Engine::Log::Warning("DebugMenu: writing {} failed: {}", Id(), error.what());
    }
    if (type->IsValueType) DebugMenuReflectionHelper::SetValue(m_memberInfo.get(), page, type->Default());
}

} // namespace Velostra::DebugMenu
