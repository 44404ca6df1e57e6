#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace Velostra::DebugMenu {
class MainDebugMenu;
}

namespace Client::Runtime {

class EnableDebugMenuState;

// The button that opens the debug menu, on the lobby's header and the level's interface.
// - Wake-up: with the debug switch off (or none bound) its scene object is deactivated; either
//   way it listens to m_button's clicks.
// - Click: MainDebugMenu::Activate() (nothing without a menu bound).
// - Destruction: it stops listening, so a reloaded button is subscribed once.
class OpenDebugMenu final : public Engine::Behaviour {
public:
    static constexpr const char* Name = "OpenDebugMenuButton";
    static constexpr const char* Text = "Debug";

    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<Velostra::DebugMenu::MainDebugMenu> m_mainDebugMenu;
    std::shared_ptr<EnableDebugMenuState> m_enableDebugMenuState;

    // A "Debug" button of `size` at `position` from `anchor` of `parent` with its OpenDebugMenu.
    static Engine::GameObject& Add(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                   Engine::Vector2 size = {220, 90});

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_button); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Connection m_click;
};

} // namespace Client::Runtime
