/*
 * Turns touch drags into camera container moves, within limits measured at start. A drag's first
 * frame records the reference positions that its later frames measure from.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakScrollingBehavior.h"

#include "engine/Input/Input.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"

namespace Client::Runtime {

void StreakScrollingBehavior::Start() {
    // Without a points parent both limits stay 0, and each drag then leads to height 0.
    if (m_streakPoints) {
        const StreakCameraRange range = StreakCameraRange::OfChildren(*m_streakPoints);
        m_minYClamp = range.lowY;
        m_maxYClamp = range.highY;
    }
    if (m_cameraContainer) m_cameraPositionZ = m_cameraContainer->Position().z;
}

void StreakScrollingBehavior::Update() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() == 0 || !m_cameraContainer) return;
    const Engine::Touch touch = input.GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        m_hitPosition = {touch.position.x, touch.position.y, 0.0f};
        // Noted once per drag, so moved frames do not add up while the container is still gliding.
        m_cameraPosition = m_cameraContainer->Position();
    }
    if (touch.phase != Engine::TouchPhase::Moved) return;
    m_currentPosition = {touch.position.x, touch.position.y, m_cameraPosition.y};
    m_hitPosition.z = m_cameraPosition.y;
    if (!m_cameraMain) return;
    const float a = m_cameraMain->ScreenToWorldPoint(m_currentPosition).y;
    const float b = m_cameraMain->ScreenToWorldPoint(m_hitPosition).y;
    // A noted height of 10 and a pointer move of 2 up give 8, so the path follows the finger.
    const float y = StreakCameraRange{m_minYClamp, m_maxYClamp}.Clamp(m_cameraPosition.y - (a - b));
    Engine::Tweens::Move(m_cameraContainer, {m_cameraPosition.x, y, m_cameraPositionZ}, 0.5f).SetEase(Engine::Ease::OutQuad);
}

} // namespace Client::Runtime
