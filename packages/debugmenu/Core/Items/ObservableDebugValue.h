#pragma once

#include <cstdint>
#include <memory>

#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Items/IDebugValue.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Items/PinnableItem.h"

namespace Velostra::DebugMenu {

// A value item over the observable object a member held when the item was made: its value
// and its change event are the object's; Refresh asks the object to refresh when it can. It has
// no colour rules.
class ObservableDebugValue final : public PinnableItem<IDebugValue>,
                                   public virtual IDebugValue,
                                   public IRefreshable,
                                   public IHardPinnable {
public:
    ObservableDebugValue(std::shared_ptr<IObservableValue> observable, std::shared_ptr<const DebugValue> model,
                         MemberPtr member, bool hardPinned, std::uint32_t priority)
        : PinnableItem<IDebugValue>(model->Name, model->Description, model->ShortName, std::move(member)),
          m_model(std::move(model)), m_observableValue(std::move(observable)),
          m_refreshable(std::dynamic_pointer_cast<IRefreshable>(m_observableValue)), m_priority(priority),
          m_isHardPinned(hardPinned) {}

    Engine::Event<const DebugMenu::Value&>& ValueChangedEvent() override { return m_observableValue->ValueChangedEvent(); }
    bool ReadOnly() const override { return m_model->ReadOnly; }
    const DeclaredType* ValueType() const override { return m_observableValue->Value().Type(); }
    DebugMenu::Value Value() const override { return m_observableValue->Value(); }
    void SetValue(const DebugMenu::Value& value) override { m_observableValue->SetValue(value); }
    void Refresh() override {
        if (m_refreshable) m_refreshable->Refresh();
    }
    bool IsHardPinned() const override { return m_isHardPinned; }
    std::uint32_t Priority() const override { return m_priority; }

private:
    std::shared_ptr<const DebugValue> m_model;
    std::shared_ptr<IObservableValue> m_observableValue;
    std::shared_ptr<IRefreshable> m_refreshable;
    std::uint32_t m_priority;
    bool m_isHardPinned;
};

} // namespace Velostra::DebugMenu
