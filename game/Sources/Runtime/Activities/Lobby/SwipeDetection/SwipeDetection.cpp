/*
 * Turns a press and release of the primary pointer into a direction written to the shared swipe
 * state. Update records the start of an accepted press and, once the button is up, the delta that
 * DetectDirection reads. The distance and axis tests read only that stored delta, so it must be
 * set before they are called.
 */
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"

#include <cmath>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"

namespace Client::Runtime {

void SwipeDetection::Inject(Engine::DiContainer& container) {
    if (!m_swipeDirection) m_swipeDirection = container.TryResolve<SwipeDirectionState>();
}

void SwipeDetection::Update() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.GetMouseButtonDown(0)) {
        const Engine::Vector3 pointer = input.MousePosition();
        const Engine::Vector2 position{pointer.x, pointer.y};
        const float height = static_cast<float>(Engine::Screen::Height());
        // Both bounds are exclusive: on a screen 1000 high, a press at y 250 or 750 is ignored and
        // one at 251 counts.
        if (position.y > height * 0.25f && position.y < height * 0.75f && IsTargetCanvas(position)) {
            m_startPosition = position;
            m_isSwiping = true;
        }
    } else if (m_isSwiping && !input.GetMouseButton(0)) {
        // The button's held state is tested, not a release event, so a release missed while Update
        // was not running still ends the swipe here, with the pointer's position at that moment.
        const Engine::Vector3 pointer = input.MousePosition();
        m_endPosition = {pointer.x, pointer.y};
        m_isSwiping = false;
        m_swipeDelta = {m_endPosition.x - m_startPosition.x, m_endPosition.y - m_startPosition.y};
        DetectDirection();
        m_startPosition = m_endPosition;
    }
}

bool SwipeDetection::IsTargetCanvas(Engine::Vector2 position) {
    m_pointerEventData.position = position;
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    if (!system || !m_targetCanvas) return false;
    for (const Engine::RaycastResult& result : system->RaycastAll(m_pointerEventData.position)) {
        if (!result.gameObject) continue;
        const Engine::Ref<Engine::Canvas> canvas = result.gameObject->GetComponentInParent<Engine::Canvas>(true);
        if (!canvas) continue;
        // The hit's root canvas is compared, so graphics on canvases nested in the target count
        // too.
        if (&canvas->RootCanvas() == m_targetCanvas.Get()) return true;
        // A hit on another canvas sorted equal or lower does not block; the search goes on to the
        // next hit.
        if (canvas->SortingOrder() > m_targetCanvas->SortingOrder()) return false;
    }
    return false;
}

void SwipeDetection::DetectDirection() {
    // Each axis is tested by itself: a delta of (8, 8) is no swipe at a minimum of 10, though its
    // length is about 11.3.
    if (!CheckSwipeDistance()) return;
    SwipeDirection direction;
    // A delta of (6, -12) is vertical and negative, so Down; a tie such as (12, 12) falls to the
    // horizontal branch, so Right.
    if (IsVerticalSwipe())
        direction = m_swipeDelta.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else
        direction = m_swipeDelta.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    if (m_swipeDirection) m_swipeDirection->SetValue(direction);
}

bool SwipeDetection::CheckSwipeDistance() const { return VerticalDistance() > m_minDistance || HorizontalDistance() > m_minDistance; }
bool SwipeDetection::IsVerticalSwipe() const { return VerticalDistance() > HorizontalDistance(); }
float SwipeDetection::VerticalDistance() const { return std::abs(m_swipeDelta.y); }
float SwipeDetection::HorizontalDistance() const { return std::abs(m_swipeDelta.x); }

bool SwipeDetection::IsSceneActive(std::string_view sceneName) {
    return Engine::Runtime::Current().Scenes().GetActiveScene().Name() == sceneName;
}

} // namespace Client::Runtime
