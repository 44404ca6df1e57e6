/*
 * Collects the scene references that the parts of the streak popup share, so they can be reached
 * through one component. The view changes none of them itself; the accessors return the references
 * unchecked, and an unset one has to be tested by the caller.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The streak popup's shared pieces: the countdown label, the strip's object, the join panel
// and the effect played when the panel shows.
class StreakPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_progressLabel;
    Engine::Ref<Engine::GameObject> m_joinPanel;
    // An effect that takes no arguments, as the empty parameter list says.
    Engine::Ref<Effects::Effect<>> m_joinPanelShowButtonEffect;

    const Engine::Ref<Engine::TextLabel>& TimerText() const noexcept { return m_timerText; }
    const Engine::Ref<Engine::GameObject>& ProgressLabel() const noexcept { return m_progressLabel; }
    const Engine::Ref<Engine::GameObject>& JoinPanel() const noexcept { return m_joinPanel; }
    const Engine::Ref<Effects::Effect<>>& JoinPanelShowButtonEffect() const noexcept { return m_joinPanelShowButtonEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPopupView>(*this); }
    // A reference added to this view must be added here too, or a cloned popup would keep using
    // the original's object for it.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_timerText);
        map.Remap(m_progressLabel);
        map.Remap(m_joinPanel);
        map.Remap(m_joinPanelShowButtonEffect);
    }
};

} // namespace Client::Runtime
