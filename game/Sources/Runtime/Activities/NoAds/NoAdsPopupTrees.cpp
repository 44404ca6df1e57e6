/*
 * Builds the trees behind the ad-free popup's buy and close buttons. Both report the press first
 * and then act: one hands the ad-free item to the purchase command, the other switches off the
 * popup's raycaster and unloads the scene. Their dependencies are captured while the tree is
 * built, so injection must come earlier.
 */
#include "game/Sources/Runtime/Activities/NoAds/NoAdsPopupTrees.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Component.h"
#include "game/Sources/Runtime/Activities/NoAds/AdFreeItem.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

constexpr const char* Screen = "NoAds";

BehaviorTree::NodePtr Interaction(std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> send, const char* element) {
    return TreeNodes::Action([send = std::move(send), element] {
        if (!send) return;
        // An exception from the report is caught here so that it does not fail the step, which
        // would keep the Sequence from reaching the purchase or the unload.
        try {
            send->Execute({element, Screen, GameMode::Journey, nullptr});
        } catch (const std::exception& error) {
            Engine::Log::Error("The ad-free popup's \"{}\" report failed: {}", element, error.what());
        }
    });
}

} // namespace

void NoAdsPopupPurchaseBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopState, container);
    Engine::ResolveIfUnset(m_analytics, container);
}

BehaviorTree::NodePtr NoAdsPopupPurchaseBehaviorTree::Build() {
    // The lookup happens while the tree is built, not in the purchase step. It relies on
    // m_disableCache, set in the constructor, to see the current catalogue at each press instead
    // of the one from the first.
    const auto shop = m_shopState ? m_shopState->Value() : nullptr;
    auto item = AdFreeItem::Find(shop.get());
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Interaction(m_analytics, "No_Ads_Purchase"),
        TreeNodes::Action([command = m_makePurchaseCommand, item = std::move(item)] {
            if (!item) {
                Engine::Log::Error("The ad-free popup's buy button has no ad-free item to buy.");
                return;
            }
            // Tested after the item, so a missing command throws only when there is something to
            // buy.
            if (!command) throw Engine::NullReferenceError("The ad-free popup's m_makePurchaseCommand is null.");
            command->Execute(*item);
        }),
    });
}

void CloseNoAdsPopup::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_analytics, container);
}

// The unload node is made here, so m_sceneLoader is needed as soon as the tree is built, while the
// raycaster is tested only when its step runs.
BehaviorTree::NodePtr CloseNoAdsPopup::Build() {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Interaction(m_analytics, "No_Ads_Close"),
        TreeNodes::Action([raycaster = m_raycaster] {
            // Off before the unload step, so that further presses on the popup are not picked up
            // while the scene goes away.
            if (raycaster) raycaster->SetEnabled(false);
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(NoAdsSceneName),
    });
}

} // namespace Client::Runtime
