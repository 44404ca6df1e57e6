/*
 * Assembles the claim as one sequence around the shared presented-chest state. The order matters:
 * the service is handed the state while it still holds the chest, the counter copies the balance
 * after the payout, and the overlay goes off last, which is what the popup's carried-chest loop
 * waits for. A step that fails ends the sequence, so the later ones do not run.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/ClaimWeeklyRewardBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ClaimWeeklyRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_weeklyQuestsService, container);
    Engine::ResolveIfUnset(m_currentWeeklyRewardState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_softCurrencyCounter, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ClaimWeeklyRewardBehaviorTree::Build() {
    using namespace WeeklyQuestsNodes;
    const std::shared_ptr<CurrentWeeklyRewardState> current = m_currentWeeklyRewardState;
    // The result is unused; the call checks the pointer at build, because the clearing step below
    // uses it without a test.
    Engine::Deref(current, "m_currentWeeklyRewardState");
    BehaviorTree::NodeList steps{
        Engine::Deref(m_weeklyQuestsService, "m_weeklyQuestsService").ClaimWeeklyRewardAsNode(current),
        Action([counter = m_softCurrencyCounter, profile = m_playerProfile] {
            // Sets the whole balance and not the gain: with 120 coins and a chest of 50 the
            // counter is given 170.
            if (counter && profile) counter->SetValue(profile->SoftCurrency());
        }),
    };
    // Haptics are optional: the step exists only if both services were present at build.
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        steps.push_back(Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::GetLTEReward));
    // Once the state is empty, another press has no chest to pay for.
    steps.push_back(Action([current] { current->SetValue(nullptr); }));
    steps.push_back(AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, WeeklyQuestsPopupNames::Screen, "WeeklyRewardClaim"));
    steps.push_back(Action([overlay = m_rewardOverlay] {
        if (overlay) overlay->SetActive(false);
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
