/*
 * Gathers the scene objects of one lives widget so that a behaviour tree can fill them;
 * ShowPlayerLivesBehaviorTree reads them through the accessors and does the switching. An unset
 * reference is allowed there, as that tree tests each one before use.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// A lives view (the lobby header's, a popup's): the count, the countdown, the infinite-lives sign and the refill button.
class PlayerLivesView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_livesText;
    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_infiniteLivesView;
    Engine::Ref<Engine::GameObject> m_restoreLivesButton;

    const Engine::Ref<Engine::TextLabel>& LivesText() const noexcept { return m_livesText; }
    const Engine::Ref<Engine::TextLabel>& TimerText() const noexcept { return m_timerText; }
    const Engine::Ref<Engine::GameObject>& InfiniteLivesView() const noexcept { return m_infiniteLivesView; }
    const Engine::Ref<Engine::GameObject>& RestoreLivesButton() const noexcept { return m_restoreLivesButton; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayerLivesView>(*this); }
    // Clone copies the references as they stand, so each is then passed through the clone map to
    // follow the copied objects. A reference field added to this class needs its own line here.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesText);
        map.Remap(m_timerText);
        map.Remap(m_infiniteLivesView);
        map.Remap(m_restoreLivesButton);
    }
};

} // namespace Client::Runtime
