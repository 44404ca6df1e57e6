#pragma once

#include <memory>
#include <string_view>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventData.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"

namespace Client::Runtime {

// Watches the primary pointer while its object is active and writes each swipe's direction.
// A press counts when it starts strictly inside the middle half of the screen's height and
// lands on m_targetCanvas (nothing sorted above it in the way); at the release the delta from
// the start decides: more than m_minDistance along either axis, vertical when |dy| > |dx|,
// else horizontal. The end becomes the next start. A press begun before the object was
// switched off is completed after it is switched on again. Screen coordinates have their
// origin at the bottom left. The direction state is injected unless set.
class SwipeDetection final : public Engine::Behaviour {
public:
    std::shared_ptr<SwipeDirectionState> m_swipeDirection;
    float m_minDistance = 10.0f;
    Engine::Ref<Engine::Canvas> m_targetCanvas;
    Engine::Vector2 m_startPosition;
    Engine::Vector2 m_endPosition;
    bool m_isSwiping = false;
    Engine::Vector2 m_swipeDelta{0.0f, 0.0f};
    Engine::PointerEventData m_pointerEventData;

    bool CheckSwipeDistance() const;
    bool IsVerticalSwipe() const;
    float VerticalDistance() const;
    float HorizontalDistance() const;
    static bool IsSceneActive(std::string_view sceneName);

    // Whether the UI under `position` (front to back) reaches m_targetCanvas before anything
    // sorted above it.
    bool IsTargetCanvas(Engine::Vector2 position);
    void DetectDirection();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeDetection>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_targetCanvas); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Update() override;
};

} // namespace Client::Runtime
