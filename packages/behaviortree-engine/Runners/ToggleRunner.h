#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "engine/Ui/Toggle.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventRunner.h"

namespace BehaviorTree::Engine {

// Starts its tree on every value change of m_toggle.
class ToggleRunner : public EngineEventRunner<bool> {
public:
    ::Engine::Ref<::Engine::Toggle> m_toggle;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ToggleRunner>(*this); }

protected:
    ::Engine::UiEvent<bool>& MainEvent() override { return m_toggle->onValueChanged; }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        EngineEventRunner<bool>::RemapReferences(map);
        map.Remap(m_toggle);
    }
};

} // namespace BehaviorTree::Engine
