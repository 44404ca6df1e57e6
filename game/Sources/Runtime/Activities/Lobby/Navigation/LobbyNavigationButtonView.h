#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

// One tab button of the lobby's navigation bar: the look shown while its tab is selected
// (Active), the one shown otherwise (Inactive), the button and the tab it stands for.
class LobbyNavigationButtonView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_active;
    Engine::Ref<Engine::GameObject> m_inactive;
    Engine::Ref<Engine::Button> m_selectButton;
    LobbyNavigation m_lobbyNavigation = LobbyNavigation::Home;

    const Engine::Ref<Engine::GameObject>& Active() const noexcept { return m_active; }
    const Engine::Ref<Engine::GameObject>& Inactive() const noexcept { return m_inactive; }
    const Engine::Ref<Engine::Button>& SelectButton() const noexcept { return m_selectButton; }
    LobbyNavigation Tab() const noexcept { return m_lobbyNavigation; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyNavigationButtonView>(*this); }

protected:
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_active);
        map.Remap(m_inactive);
        map.Remap(m_selectButton);
    }
};

} // namespace Client::Runtime
