#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Starts its tree at each end of an edit of m_inputField (the text is not passed on);
// listens from Awake until it is destroyed.
class InputFieldEditEndRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    Engine::Ref<Engine::TextInputField> m_inputField;

    InputFieldEditEndRunner() = default;
    InputFieldEditEndRunner(const InputFieldEditEndRunner& other) : PlainTreeRunner(other), m_inputField(other.m_inputField) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InputFieldEditEndRunner>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override { m_subscription.Disconnect(); }
    void RemapReferences(const Engine::CloneMap& map) override {
        PlainTreeRunner::RemapReferences(map);
        map.Remap(m_inputField);
    }

private:
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
