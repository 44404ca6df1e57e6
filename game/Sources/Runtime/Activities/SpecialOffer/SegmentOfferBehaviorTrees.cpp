/*
 * Builds the two-step tree shared by the segment offers: report one profile value as an attribute,
 * then load the offer. Subclasses choose the command and the value through AttributeCommand and
 * AttributeValue.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/SegmentOfferBehaviorTrees.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

void SegmentOfferBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playerProfile) m_playerProfile = container.Resolve<PlayerProfile>();
}

BehaviorTree::NodePtr SegmentOfferBehaviorTree::Build() {
    // The number is read here and captured by value, so a profile change while the tree runs does
    // not alter what is reported.
    const int value = AttributeValue(Engine::Deref(m_playerProfile, "The player profile"));
    Engine::Ref<SetAttributeCommand> attribute = AttributeCommand();
    Engine::Ref<LoadSegmentOfferCommand> offer = m_loadSegmentOfferCommand;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ActionNode>([attribute, value] { attribute->Execute(value); }),
        std::make_shared<BehaviorTree::TaskNode>([offer] { return offer->Execute(Engine::CancellationToken::None()); }),
    });
}

} // namespace Client::Runtime
