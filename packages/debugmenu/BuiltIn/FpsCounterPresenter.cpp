/*
 * Polls the counter on each update and sets the label's colour and text from that single reading;
 * without a counter or a label it does nothing.
 */
#include "packages/debugmenu/BuiltIn/FpsCounterPresenter.h"

#include <string>

namespace Velostra::DebugMenu {

void FpsCounterPresenter::Update() {
    if (!m_counter || !m_text) return;
    const int rate = m_counter->FrameRate();
    if (rate <= 10)
        m_text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    else if (rate <= 25)
        m_text->SetColor({1.0f, 0.92156863f, 0.015686275f, 1.0f});
    else
        m_text->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    m_text->SetText("FPS: " + std::to_string(rate));
}

} // namespace Velostra::DebugMenu
