/*
 * Builds the click sequence of a play-on card from nodes that share one input block. The first
 * node sets it, and the last either hands the item to the purchase command, leaving the block set,
 * or clears it and throws.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/BuyPlayOnOfferBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void BuyPlayOnOfferBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_inputBlocked, container);
}

BehaviorTree::NodePtr BuyPlayOnOfferBehaviorTree::Build() {
    // The nodes run after Build has returned, so they capture copies of the members and not
    // `this`.
    const auto blocked = m_inputBlocked;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([blocked] {
            if (blocked) blocked->SetValue(true);
        }),
        TreeNodes::Action([haptic = m_clickHaptic] {
            if (haptic) haptic->Play();
        }),
        TreeNodes::Action([blocked, item = m_shopItemState, command = m_makePlayOnPurchaseCommand] {
            if (!item || !command) {
                if (blocked) blocked->SetValue(false);
                throw Engine::NullReferenceError("A play-on card has no item state or purchase command.");
            }
            // The block is still set when the sequence ends; releasing it is left to the purchase.
            command->Execute(item->Value());
        }),
    });
}

} // namespace Client::Runtime
