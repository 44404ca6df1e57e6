/*
 * Handles a click on a shop card by blocking input, playing the haptic and then starting the
 * purchase. The blocked flag is shared with the blocker trees: paths here that start no purchase
 * release it themselves, while a started purchase leaves it set when this tree ends.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopItemClickBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shop/ShopItemBuyRequestState.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShopItemClickBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopItemBuyRequestState, container);
    Engine::ResolveIfUnset(m_shopInputBlockedState, container);
    Engine::ResolveIfUnset(m_shopItemProductNameState, container);
}

BehaviorTree::NodePtr ShopItemClickBehaviorTree::Build() {
    const auto blocked = m_shopInputBlockedState;
    // Blocking is the first step, so the shop is already closed to further input when the purchase
    // command starts.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([blocked] {
            if (blocked) blocked->SetValue(true);
        }),
        TreeNodes::Action([haptic = m_clickHaptic] {
            if (haptic) haptic->Play();
        }),
        TreeNodes::Action([blocked, request = m_shopItemBuyRequestState, name = m_shopItemProductNameState, item = m_shopItemState,
                           command = m_makePurchaseCommand] {
            // Tested before the card's own references, so while a coin purchase is pending even an
            // incomplete card just releases the block and does not throw.
            if (request && request->Value()) {
                // The pending coin purchase keeps the shop; the block must not outlive this click.
                Engine::Log::Warning("A shop card was clicked while the coin purchase of '{}' is pending; nothing is bought.",
                                     *request->Value());
                if (blocked) blocked->SetValue(false);
                return;
            }
            if (!item || !command) {
                // The release must precede the throw, which leaves the action at once; in the
                // other order the shop would stay blocked.
                if (blocked) blocked->SetValue(false);
                throw Engine::NullReferenceError("A shop card has no item state or purchase command.");
            }
            // One copy feeds both the product name and the command, so the two describe the same
            // item even if the card's state changes meanwhile. The name is written first, so it is
            // in place once the purchase begins.
            const SolVendar::LiveOpsSdk::ShopItem bought = item->Value();
            if (name) name->SetValue(bought.ItemProduct.DisplayNameKey);
            command->Execute(bought);
        }),
    });
}

} // namespace Client::Runtime
