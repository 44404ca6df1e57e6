/*
 * Keeps the visibility of the coins counter's plus sign in step with the popup and the shop by
 * recomputing it on each pass of an endless tree. It polls and subscribes to nothing, so no change
 * can be missed for longer than one pass.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/SoftCurrencyPlusOnGameFieldBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void SoftCurrencyPlusOnGameFieldBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_shopActiveState) m_shopActiveState = container.TryResolve<ShopActiveState>();
}

BehaviorTree::NodePtr SoftCurrencyPlusOnGameFieldBehaviorTree::Build() {
    auto update = std::make_shared<BehaviorTree::ActionNode>(
        [shop = m_shopActiveState, view = m_softCurrencyView, popup = m_playNextLevelPopup] {
            if (!view || !view->Plus()) return;
            const bool popupUp = popup && popup->ActiveSelf();
            const bool shopOpen = shop && shop->Value();
            // With the popup down and the shop open this gives true && false, so the plus is
            // hidden.
            view->Plus()->SetActive(!popupUp && !shopOpen);
        });
    auto body = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{std::move(update)});
    // The update itself succeeds, which would end UntilSuccess after one pass; AlwaysFailure turns
    // that into a failure so that the loop goes on.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(std::move(body)));
}

} // namespace Client::Runtime
