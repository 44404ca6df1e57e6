/*
 * Turns a button's click event into a node status through a shared flag, which the click handler
 * sets and Execute polls.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree/Core/Nodes/Node.h"

namespace Client::Runtime::TreeNodes {

// Running until the button is clicked after OnStart; listens only between OnStart and OnEnd.
class WaitForClick final : public BehaviorTree::Node {
public:
    explicit WaitForClick(Engine::Ref<Engine::Button> button) : m_button(std::move(button)) {}

    void OnStart() override {
        // A new flag at each start means that a click from an earlier run cannot count. The
        // handler captures the flag and not the node.
        m_clicked = std::make_shared<bool>(false);
        // Without a button nothing is connected, so the node stays Running.
        if (m_button) m_connection = m_button->onClick.Connect([clicked = m_clicked] { *clicked = true; });
    }
    BehaviorTree::NodeStatus Execute() override {
        return m_clicked && *m_clicked ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Running;
    }
    void OnEnd() override { m_connection = Engine::Connection(); }

private:
    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<bool> m_clicked;
    Engine::Connection m_connection;
};

} // namespace Client::Runtime::TreeNodes
