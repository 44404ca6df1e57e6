#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree/Core/Nodes/Node.h"
#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace BehaviorTree::Engine {

// Waits for a click of the button: Running until a click that came after OnStart (one
// between OnStart and the first tick counts), then Success. OnEnd clears the click and
// removes the listener, so a restarted wait needs a new click; a node dropped without
// OnEnd leaves no listener either.
class WaitForButtonClick final : public Node {
public:
    explicit WaitForButtonClick(::Engine::Ref<::Engine::Button> button) : m_button(std::move(button)) {}

    void OnStart() override {
        Node::OnStart();
        m_listener = m_button->onClick.Connect([this] { OnClick(); });
    }
    NodeStatus Execute() override { return m_clicked ? NodeStatus::Success : NodeStatus::Running; }
    void OnEnd() override {
        Node::OnEnd();
        m_clicked = false;
        m_listener.Disconnect();
    }

    void OnClick() noexcept { m_clicked = true; }

private:
    ::Engine::Ref<::Engine::Button> m_button;
    bool m_clicked = false;
    ::Engine::Connection m_listener; // removed with the node
};

} // namespace BehaviorTree::Engine
