#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree on each click of m_button. Listens from its creation unless
// SubscribeAutomatically is cleared.
class ButtonRunner final : public EngineEventRunner<> {
public:
    ::Engine::Ref<::Engine::Button> m_button;

    ButtonRunner() { SubscribeAutomatically = true; }

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ButtonRunner>(*this); }

protected:
    ::Engine::UiEvent<>& MainEvent() override { return m_button->onClick; }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        EngineEventRunner<>::RemapReferences(map);
        map.Remap(m_button);
    }
};

} // namespace BehaviorTree::Engine
