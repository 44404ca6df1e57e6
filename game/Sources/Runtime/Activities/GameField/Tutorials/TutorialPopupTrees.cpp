#include "game/Sources/Runtime/Activities/GameField/Tutorials/TutorialPopupTrees.h"

#include "engine/Core/Event.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Node.h"

namespace Client::Runtime {

namespace {

// Running until the button is clicked after OnStart; listens only between OnStart and OnEnd.
class WaitForClick final : public BehaviorTree::Node {
public:
    explicit WaitForClick(Engine::Ref<Engine::Button> button) : m_button(std::move(button)) {}

    void OnStart() override {
        m_clicked = std::make_shared<bool>(false);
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

BehaviorTree::NodePtr Deactivate(Engine::Ref<Engine::GameObject> popup) {
    return std::make_shared<BehaviorTree::ActionNode>([popup] {
        if (popup) popup->SetActive(false);
    });
}

} // namespace

BehaviorTree::NodePtr HideTutorialPopupBehaviorTree::Build() { return Deactivate(m_popup); }

BehaviorTree::NodePtr GemTutorialBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::Sequence>(
        BehaviorTree::NodeList{std::make_shared<WaitForClick>(m_okButton), Deactivate(m_popup)});
}

} // namespace Client::Runtime
