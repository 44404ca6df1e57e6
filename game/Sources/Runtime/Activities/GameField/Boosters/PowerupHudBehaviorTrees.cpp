/*
 * Supplies the small action nodes that booster trees chain together, and uses them to build the
 * HUD switch and the cancel sequence. Each helper only returns a node; its effect comes when the
 * tree runs. SetHudActive serves both the hiding and the showing tree, so the two switch the same
 * objects.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHudBehaviorTrees.h"

#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

namespace PowerupHud {

BehaviorTree::NodePtr RunDetached(const Engine::Ref<PowerupHudBehaviorTree>& tree) {
    // An unset tree is settled here, while the node is being built; the empty action then takes
    // its place in the sequence.
    if (!tree) return std::make_shared<BehaviorTree::ActionNode>([] {});
    return BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(tree));
}

BehaviorTree::NodePtr SetInputMode(const Engine::Ref<CurrentInputModeState>& state, InputMode mode) {
    // Captures copies, since the node runs later, when the reference parameter may be gone;
    // whether the state is set is tested at each run.
    return std::make_shared<BehaviorTree::ActionNode>([state, mode] {
        if (state) state->SetValue(mode);
    });
}

BehaviorTree::NodePtr SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    return std::make_shared<BehaviorTree::ActionNode>([object, active] {
        if (object) object->SetActive(active);
    });
}

} // namespace PowerupHud

BehaviorTree::NodePtr PowerupHudBehaviorTree::SetHudActive(bool active) const {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        PowerupHud::SetActive(m_powerupsUi, active),
        PowerupHud::SetActive(m_softCurrency, active),
        PowerupHud::SetActive(m_levelTarget, active),
        PowerupHud::SetActive(m_levelSettings, active),
    });
}

BehaviorTree::NodePtr CancelArmedPowerupBehaviorTree::BuildCancel(Engine::Ref<Engine::GameObject> cancelUi) const {
    // The Ref is widened to the base type, which RunDetached accepts for either HUD tree.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        PowerupHud::RunDetached(Engine::Ref<PowerupHudBehaviorTree>(m_showUiAfterPowerupBehaviorTree)),
        PowerupHud::SetInputMode(m_currentInputModeState, InputMode::Default),
        PowerupHud::SetActive(cancelUi, false),
    });
}

} // namespace Client::Runtime
