/*
 * Builds the trees that switch a tutorial popup off, either at once or after a click on its
 * button.
 */
#include "game/Sources/Runtime/Activities/GameField/Tutorials/TutorialPopupTrees.h"

#include "game/Sources/Runtime/System/Trees/WaitForClick.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Node.h"

namespace Client::Runtime {

namespace {

using TreeNodes::WaitForClick;

BehaviorTree::NodePtr Deactivate(Engine::Ref<Engine::GameObject> popup) {
    // The node holds its own reference to the popup; an empty one makes the step do nothing.
    return std::make_shared<BehaviorTree::ActionNode>([popup] {
        if (popup) popup->SetActive(false);
    });
}

} // namespace

BehaviorTree::NodePtr HideTutorialPopupBehaviorTree::Build() { return Deactivate(m_popup); }

BehaviorTree::NodePtr GemTutorialBehaviorTree::Build() {
    // The sequence keeps the popup visible until the click node succeeds.
    return std::make_shared<BehaviorTree::Sequence>(
        BehaviorTree::NodeList{std::make_shared<WaitForClick>(m_okButton), Deactivate(m_popup)});
}

} // namespace Client::Runtime
