/*
 * Passes pinned state both ways between an item and a UI toggle. Awake makes the toggle
 * subscription, which outlasts any single target; Show replaces the item subscription and Hide
 * drops it. Both lambdas hold a Ref and test it, so an event raised after the presenter is gone
 * does nothing.
 */
#include "packages/debugmenu/Core/Presenters/PinPresenter.h"

namespace Velostra::DebugMenu {

void PinPresenter::Awake() {
    if (m_toggle) {
        Engine::Ref<PinPresenter> self(this);
        m_toggled = m_toggle->onValueChanged.Connect([self](bool on) {
            if (self) self->OnToggleValueChanged(on);
        });
    }
    TargetPresenter::Awake();
}

void PinPresenter::Show(std::shared_ptr<IPinnable> pinnable) {
    // Must come before the base Show, which replaces the target the old subscription belongs to.
    m_pinned.Disconnect();
    TargetPresenter::Show(std::move(pinnable));
    if (!Target()) {
        Hide(true);
        return;
    }
    // The handler connected below runs when the event is raised, so the current state is copied
    // here first.
    OnPinnedEventHandler(Target()->Pinned());
    Engine::Ref<PinPresenter> self(this);
    m_pinned = Target()->PinnedEvent().Connect([self](bool pinned) {
        if (self) self->OnPinnedEventHandler(pinned);
    });
    if (m_toggle) {
        const auto* unpinnable = dynamic_cast<const IUnpinnable*>(Target().get());
        m_toggle->SetInteractable(!(unpinnable && unpinnable->IsUnpinnable()));
    }
}

void PinPresenter::Hide(bool actuallyHide) {
    m_pinned.Disconnect();
    TargetPresenter::Hide(actuallyHide);
}

void PinPresenter::OnPinnedEventHandler(bool pinned) {
    if (m_toggle) m_toggle->SetIsOn(pinned);
}

void PinPresenter::OnToggleValueChanged(bool toggle) {
    if (Target()) Target()->SetPinned(toggle);
}

void PinPresenter::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    map.Remap(m_toggle);
}

} // namespace Velostra::DebugMenu
