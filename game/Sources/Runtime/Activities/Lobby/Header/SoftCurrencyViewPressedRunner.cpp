/*
 * Links the press button's click to the runner's tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/SoftCurrencyViewPressedRunner.h"

namespace Client::Runtime {

void SoftCurrencyViewPressedRunner::OnEnable() {
    if (!m_softCurrencyView || !m_softCurrencyView->PressButton()) return;
    // The callback tests this Ref at the click instead of relying on a bare this pointer.
    Engine::Ref<SoftCurrencyViewPressedRunner> self(*this);
    m_pressed.Subscribe(m_softCurrencyView->PressButton()->onClick, [self] {
        if (self && self->m_tree) self->Execute();
    });
}

} // namespace Client::Runtime
