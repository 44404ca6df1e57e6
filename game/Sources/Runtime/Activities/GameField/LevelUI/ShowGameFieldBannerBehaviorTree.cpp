/*
 * Builds a two-step sequence: a wait for the banner place, then a choice between having ad-free
 * and showing the banner. Both conditions read shared state when they are ticked, while the
 * pointers they read through are fixed at build time, so Inject must come first.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/ShowGameFieldBannerBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void ShowGameFieldBannerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_ingameBannerPlaceAvailableState) m_ingameBannerPlaceAvailableState = container.TryResolve<IngameBannerPlaceAvailableState>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr ShowGameFieldBannerBehaviorTree::Build() {
    auto placeFree = std::make_shared<BehaviorTree::ConditionNode>(
        [place = m_ingameBannerPlaceAvailableState] { return !place || place->Value(); });
    // Only the property is fetched here; its value is read once the wait is over, so a change of
    // that property during the wait still counts.
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<bool>> noAds =
        m_playerProfile ? PlayerProfileExtensions::HasNoAds(m_playerProfile) : nullptr;
    auto adFree = std::make_shared<BehaviorTree::ConditionNode>([noAds] { return noAds && noAds->Value(); });
    // UntilSuccess keeps a taken place from failing the sequence. In the selector a true ad-free
    // condition succeeds and ShowBanner is never reached; a false one fails and passes control to
    // ShowBanner.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::UntilSuccess>(std::move(placeFree)),
        std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{std::move(adFree), AdsBT::ShowBanner()}),
    });
}

} // namespace Client::Runtime
