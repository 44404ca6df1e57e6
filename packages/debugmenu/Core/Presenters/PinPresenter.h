#pragma once

#include <memory>

#include "engine/Ui/Toggle.h"
#include "packages/debugmenu/Core/Items/IPinnable.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// The pin toggle of an item row. Hidden for an item that cannot be pinned; follows the item's
// PinnedEvent while bound; locked (not interactable) for an item that cannot be unpinned.
// Turning the toggle writes the item's Pinned.
class PinPresenter final : public TargetPresenter<std::shared_ptr<IPinnable>> {
public:
    Engine::Ref<Engine::Toggle> m_toggle;

    void Show(std::shared_ptr<IPinnable> pinnable) override;
    void Hide(bool actuallyHide = true) override;
    void OnPinnedEventHandler(bool pinned);
    void OnToggleValueChanged(bool toggle);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PinPresenter>(*this); }

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    PresenterConnection m_pinned;
    PresenterConnection m_toggled;
};

} // namespace Velostra::DebugMenu
