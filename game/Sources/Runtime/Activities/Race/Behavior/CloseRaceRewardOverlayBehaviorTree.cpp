/*
 * Runs what follows a collected stage reward: the interaction is reported, the coin counter is
 * brought up to date, and the player either leaves the race or gets the race scene reloaded. The
 * race record and configuration are picked once, at build, while the clock and the coins are read
 * as the steps run. An overlay left open past the end of the event therefore closes the race
 * instead of reloading it.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseRaceRewardOverlayBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void CloseRaceRewardOverlayBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_closeTree);
    map.Remap(m_reloadRaceSceneBehaviorTree);
}

void CloseRaceRewardOverlayBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_softCurrencyCounterViewState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
}

BehaviorTree::NodePtr CloseRaceRewardOverlayBehaviorTree::Build() {
    namespace BTX = BehaviorTree::Engine::BehaviorTreeExtensions;
    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    const auto configuration = inForce.configuration;
    const auto race = inForce.race;
    // A missing configuration or race record counts as over, and testing for them first keeps the
    // time sum from dereferencing null. With a start at 12:00:00 and a Duration of 3600, 12:59:59
    // is still running and 13:00:00 is over.
    const auto over = [configuration, race] {
        return !configuration || !race ||
               Engine::Clock::Get().UtcNow() >= race->EventStartTime + Engine::TimeSpan::FromSeconds(configuration->Duration);
    };
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "ReceiveReward"),
        TreeNodes::Action([counter = m_softCurrencyCounterViewState, profile = m_playerProfile] {
            // The coins are read when the step runs, so the counter shows the balance of that
            // moment; without a counter the step does nothing.
            if (counter) counter->SetValue(profile->SoftCurrency());
        }),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition(over))
            ->Then(BTX::RunWithOwnInstruction(m_closeTree))
            ->Else(BTX::RunWithOwnInstruction(m_reloadRaceSceneBehaviorTree)),
    });
}

} // namespace Client::Runtime
