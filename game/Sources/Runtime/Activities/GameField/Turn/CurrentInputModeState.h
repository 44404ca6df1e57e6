#pragma once

#include <memory>

#include "engine/Core/Enum.h"
#include "engine/Scenes/Behaviour.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

HEX_ENUM(InputMode, int, (Default, 0), (HammerPowerup, 1), (HandPowerup, 2));

// Which input handler receives touches. A write disables the handler now enabled, enables
// the handler of the new mode (Default: the hand's; the two boosters': their handlers, none
// until the boosters land) and remembers it; a value outside the three modes throws
// ArgumentOutOfRangeError naming "value" after the previous handler was disabled.
class CurrentInputModeState final : public BehaviorTree::Engine::ComponentStateProperty<InputMode> {
public:
    Engine::Ref<Engine::Behaviour> m_bankStackInputHandler;
    Engine::Ref<Engine::Behaviour> m_hammerPowerupInputHandler;
    Engine::Ref<Engine::Behaviour> m_handPowerupInputHandler;

    InputMode Value() const override { return m_value; }
    void SetValue(InputMode value) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CurrentInputModeState>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_bankStackInputHandler);
        map.Remap(m_hammerPowerupInputHandler);
        map.Remap(m_handPowerupInputHandler);
        map.Remap(m_currentInputHandler);
    }

private:
    Engine::Ref<Engine::Behaviour> m_currentInputHandler; // none: the hand's handler
    bool m_started = false;
    InputMode m_value = InputMode::Default;
};

} // namespace Client::Runtime
