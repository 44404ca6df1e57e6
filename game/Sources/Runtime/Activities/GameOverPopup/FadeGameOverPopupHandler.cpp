/*
 * Turns press and release into a direction that Update applies to one timer, so a release in
 * mid-fade turns back from the current alpha instead of jumping. With a duration of 0.5 and the
 * timer at 0.2, the alpha is 0.6.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/FadeGameOverPopupHandler.h"

#include <algorithm>

#include "engine/App/FrameTime.h"

namespace Client::Runtime {

void FadeGameOverPopupHandler::OnPointerDown(Engine::PointerEventData&) { m_isFading = true; }

void FadeGameOverPopupHandler::OnPointerUp(Engine::PointerEventData&) { m_isFading = false; }

void FadeGameOverPopupHandler::Update() {
    if (!m_isFading) return;
    const float delta = Engine::FrameTime::Current().DeltaTime();
    m_fadeTimer = std::clamp(m_fadeTimer + (*m_isFading ? delta : -delta), 0.0f, std::max(m_fadeDuration, 0.0f));
    const float faded = m_fadeDuration > 0 ? std::clamp(m_fadeTimer / m_fadeDuration, 0.0f, 1.0f) : 1.0f;
    if (m_popupCanvasGroup) m_popupCanvasGroup->SetAlpha(1.0f - faded);
    if (m_fadeTimer <= 0) m_isFading.reset();
}

} // namespace Client::Runtime
