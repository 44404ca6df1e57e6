/*
 * Builds the sequence that closes the popup: it reports the close, gives the swipes and the active
 * state back to the lobby, then unloads the scene. The two states undo what the button's tap and
 * the popup's opening had set. The profile and the scene loader are required; the other members
 * may be null, and their part is then skipped.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/CloseWinnersWheelPopupBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void CloseWinnersWheelPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_swipeDetectionState, container);
    Engine::ResolveIfUnset(m_winnersWheelActiveState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr CloseWinnersWheelPopupBehaviorTree::Build() {
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const WinnersWheelTier::TierPtr tier =
        m_getCurrentConfigurationCommand ? m_getCurrentConfigurationCommand->Execute(profile) : nullptr;
    // A null payload is handed on as it is, so the close is reported even without a tier.
    const auto payload = tier ? WinnersWheelTier::Scores(profile, *tier) : nullptr;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([send = m_sendScreenInteractionAnalyticsEventCommand, payload] {
            if (!send) return;
            SendLevelAnalytics([&] { send->Execute({"close", Analytics::Screens::WinnersWheel, GameMode::Journey, payload}); });
        }),
        TreeNodes::Action([swipe = m_swipeDetectionState] {
            if (swipe) swipe->SetValue(true);
        }),
        TreeNodes::Action([state = m_winnersWheelActiveState] {
            // The lobby-controls tree reads this state on its ticks and shows the Play button and
            // coins view again once it is false.
            if (state) state->SetValue(false);
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(Scene),
    });
}

} // namespace Client::Runtime
