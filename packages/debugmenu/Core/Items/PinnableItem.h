#pragma once

#include "packages/debugmenu/Core/Attributes/ScreenPosition.h"
#include "packages/debugmenu/Core/Items/BaseDebugItem.h"
#include "packages/debugmenu/Core/Items/IPinnable.h"

namespace Velostra::DebugMenu {

// An item that can be pinned to the overlay.
// - Pinned set: an equal value does nothing, and so does false once IsUnpinnable; otherwise
//   the value is kept, then PinnedEvent (the value) and ItemPinnedEvent (the item) are raised.
// - ScreenPosition set: each coordinate limited to [0, 1]; no event.
template <typename TItem>
class PinnableItem : public BaseDebugItem, public IPinnableItem<TItem>, public IUnpinnable {
public:
    using BaseDebugItem::BaseDebugItem;

    Engine::Event<IPinnableItem<TItem>&>& ItemPinnedEvent() override { return m_itemPinnedEvent; }
    TItem& Item() override { return dynamic_cast<TItem&>(*this); }

    Engine::Event<bool>& PinnedEvent() override { return m_pinnedEvent; }
    bool Pinned() const override { return m_pinned; }
    void SetPinned(bool pinned) override {
        if (pinned == m_pinned) return;
        if (m_isUnpinnable && !pinned) return;
        m_pinned = pinned;
        m_pinnedEvent.Invoke(pinned);
        m_itemPinnedEvent.Invoke(*this);
    }
    Engine::Vector2 ScreenPosition() const override { return m_screenPosition; }
    void SetScreenPosition(Engine::Vector2 position) override { m_screenPosition = ClampPosition(position); }

    bool IsUnpinnable() const override { return m_isUnpinnable; }
    void SetIsUnpinnable(bool unpinnable) override { m_isUnpinnable = unpinnable; }

private:
    Engine::Event<IPinnableItem<TItem>&> m_itemPinnedEvent;
    Engine::Event<bool> m_pinnedEvent;
    bool m_pinned = false;
    bool m_isUnpinnable = false;
    Engine::Vector2 m_screenPosition{0.0f, 0.0f};
};

} // namespace Velostra::DebugMenu
