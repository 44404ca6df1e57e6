#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree-engine/Core/Runners/EngineEventRunner.h"

namespace BehaviorTree::Engine::Text {

// Starts its tree on a change of the text of m_inputField; the new value is Target.
class InputTextChangeRunner final : public EngineEventRunner<std::string> {
public:
    ::Engine::Ref<::Engine::TextInputField> m_inputField;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<InputTextChangeRunner>(*this); }

protected:
    ::Engine::UiEvent<std::string>& MainEvent() override { return m_inputField->onValueChanged; }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        EngineEventRunner<std::string>::RemapReferences(map);
        map.Remap(m_inputField);
    }
};

} // namespace BehaviorTree::Engine::Text
