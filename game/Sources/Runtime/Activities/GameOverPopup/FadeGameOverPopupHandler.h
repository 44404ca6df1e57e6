#pragma once

#include <memory>
#include <optional>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventHandlers.h"

namespace Client::Runtime {

// Fades the game-over popup while a finger holds it, so the board below can be seen: a press
// starts the fade out, a release the fade back in. Each frame while a fade runs the timer moves
// by the frame time within 0..m_fadeDuration and the group's alpha is 1 - timer / duration;
// back at 0 the handler rests.
class FadeGameOverPopupHandler final : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Ref<Engine::CanvasGroup> m_popupCanvasGroup;
    float m_fadeDuration = 0.5f;
    std::optional<bool> m_isFading;
    float m_fadeTimer = 0;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void Update() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FadeGameOverPopupHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_popupCanvasGroup); }
};

} // namespace Client::Runtime
