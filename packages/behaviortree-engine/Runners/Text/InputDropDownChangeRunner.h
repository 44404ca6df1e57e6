#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Ui/TextDropdown.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventRunner.h"

namespace BehaviorTree::Engine::Text {

// Starts its tree on a change of the selected index of m_dropDown; the new value is Target.
class InputDropDownChangeRunner final : public EngineEventRunner<int> {
public:
    ::Engine::Ref<::Engine::TextDropdown> m_dropDown;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<InputDropDownChangeRunner>(*this); }

protected:
    ::Engine::UiEvent<int>& MainEvent() override { return m_dropDown->onValueChanged; }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        EngineEventRunner<int>::RemapReferences(map);
        map.Remap(m_dropDown);
    }
};

} // namespace BehaviorTree::Engine::Text
