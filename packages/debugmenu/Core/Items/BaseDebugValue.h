#pragma once

#include <cstdint>
#include <memory>

#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Items/PinnableItem.h"

namespace Velostra::DebugMenu {

inline constexpr std::uint32_t NoPriority = 0xFFFFFFFFu;

// A value item over a field or a property of a page, which it holds weakly: once the page is
// gone it reads none and ignores writes (a static member keeps working).
// - Value get reads the member now; set writes it (converted, see the kinds), reads it back
//   and announces what it read, changed or not.
// - Refresh reads the member and announces it when it differs from the last value read (none
//   at first, so the first refresh of a value that is not none announces it).
// - GetColor: the colour of the first matching rule, else white.
class BaseDebugValue : public PinnableItem<IDebugValue>,
                       public virtual IDebugValue,
                       public IRefreshable,
                       public IColorable,
                       public IHardPinnable {
public:
    BaseDebugValue(MemberPtr member, std::shared_ptr<const DebugValue> model, std::weak_ptr<BaseDebugClass> page,
                   bool hardPinned, std::uint32_t priority);

    Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() override { return m_valueChangedEvent; }
    bool ReadOnly() const override { return m_model->ReadOnly; }
    const DeclaredType* ValueType() const override { return m_memberInfo->Type; }
    DebugMenu::Value Value() const override;
    void SetValue(const DebugMenu::Value& value) override;
    void Refresh() override;
    Engine::Color GetColor(const DebugMenu::Value& value) const override;
    void SetData(ColorRuleList rules) override { m_data = std::move(rules); }
    bool IsHardPinned() const override { return m_isHardPinned; }
    std::uint32_t Priority() const override { return m_priority; }

protected:
    // Stores the value, converted to the member's type, on the page (null for a static member).
    virtual void WriteMember(BaseDebugClass* page, const DebugMenu::Value& value) = 0;
    // The conversion rule of both kinds: a value that does not convert, or a store that fails,
    // gives a value type its default and leaves any other type as it was.
    void ConvertAndStore(BaseDebugClass* page, const DebugMenu::Value& value);

private:
    std::shared_ptr<const DebugValue> m_model;
    std::weak_ptr<BaseDebugClass> m_classInstanceReference;
    DebugMenu::Value m_currentValue;
    Engine::Event<const DebugMenu::Value&> m_valueChangedEvent;
    ColorRuleList m_data;
    std::uint32_t m_priority;
    bool m_isHardPinned;
};

class FieldDebugValue final : public BaseDebugValue {
public:
    using BaseDebugValue::BaseDebugValue;

protected:
    void WriteMember(BaseDebugClass* page, const DebugMenu::Value& value) override { ConvertAndStore(page, value); }
};

// A property without a setter ignores writes; the declaration's ReadOnly is what the presenters
// show, so an edit of such a property ends with its unchanged value announced again.
class PropertyDebugValue final : public BaseDebugValue {
public:
    using BaseDebugValue::BaseDebugValue;

protected:
    void WriteMember(BaseDebugClass* page, const DebugMenu::Value& value) override {
        if (m_memberInfo->HasSetter) ConvertAndStore(page, value);
    }
};

} // namespace Velostra::DebugMenu
