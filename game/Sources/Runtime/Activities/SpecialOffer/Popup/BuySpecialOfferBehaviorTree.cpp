/*
 * Builds the buy button's single action; the Refs are copied when the tree is built, but the
 * item's value is read only when the action runs.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/BuySpecialOfferBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr BuySpecialOfferBehaviorTree::Build() {
    return TreeNodes::Action([item = m_shopItemState, command = m_makeOfferPurchaseCommand] {
        if (!item || !command) throw Engine::NullReferenceError("The offer popup has no item state or purchase command.");
        command->Execute(item->Value());
    });
}

} // namespace Client::Runtime
