/*
 * Runs the whole visit to the daily-rewards popup as one sequence, from the press until the popup
 * is gone. The tree stays Running while the popup is open, and the header views come back only as
 * its last step.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/OpenDailyRewardsTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

void OpenDailyRewardsTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr OpenDailyRewardsTree::Build() {
    using namespace BehaviorTree;
    const BehaviorTree::Engine::Assets::AssetSceneLoader& loader = ::Engine::Deref(m_sceneLoader, "m_sceneLoader");
    // Makes a separate node for hiding and for showing. The views are copied when the tree is
    // built, so they must be set before then.
    const auto showHeader = [coins = m_coinsView, lives = m_livesView](bool shown) {
        return TreeNodes::Action([coins, lives, shown] {
            TreeNodes::SetActive(coins, shown);
            TreeNodes::SetActive(lives, shown);
        });
    };
    // The order matters: the wait succeeds as soon as the scene isn't loaded, so before the load
    // had finished it would end at once and bring the views back. While the popup is loaded, the
    // check's success is inverted to a failure and UntilSuccess keeps trying; after the unload the
    // inverted result is a success.
    return std::make_shared<Sequence>(NodeList{
        AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, "Journey", ScreenName, Source),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", ScreenElement),
        TreeNodes::Action([tap = m_tapEffect] {
            if (tap) tap->Play();
        }),
        loader.LoadSceneAsync(Scene),
        showHeader(false),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(std::make_shared<BehaviorTree::Engine::IsSceneLoadedByName>(Scene))),
        showHeader(true),
    });
}

} // namespace Client::Runtime
