#pragma once

#include <functional>
#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"

// The settings button of the lobby's header and of the level's interface.
namespace Client::Runtime::SettingsButton {

inline constexpr const char* Name = "SettingsButton";
inline constexpr const char* Text = "Settings";

// A "Settings" button at `position` from `anchor` of `parent`, running
// ShowSettingsPopupBehaviorTree when pressed.
Engine::GameObject& Add(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position);

// The level's button takes presses only while `open` holds and nothing lies over it (read
// every frame): the level's popups (the game over, a lost connection) cover it.
class ButtonGate final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_button;
    std::function<bool()> m_open;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ButtonGate>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_button); }

protected:
    void Update() override;
};

} // namespace Client::Runtime::SettingsButton
