/*
 * Takes the player from the join screen into a started stage. Build reads the stage configuration
 * first, then orders the steps around the service's start: the report and the haptic come before
 * it, and the changes to the screen only after StageStarted has been checked, so a refusal ends
 * the run with the screen as it was. InitRaceScreenBehaviorTree waits for the same flag and for
 * the join screen to go off, which makes these steps the signal for its own set-up.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/JoinRaceBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceStartRewardTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

// The reward tree is a scene component like the two views, so it has to follow the clone too.
void JoinRaceBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_joinScreenView);
    map.Remap(m_raceScreenView);
    map.Remap(m_showRaceStartRewardTree);
}

void JoinRaceBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_raceService, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr JoinRaceBehaviorTree::Build() {
    // Read while the tree is built, before the start node runs, so the reward step is decided by
    // the configuration as it stands before the stage is started.
    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    const StageConfiguration* stage = inForce.stageConfiguration;
    const Engine::Ref<RaceScreenView> view = m_raceScreenView;
    // InitRace switches the same contents on from its own tree. Both only set the flag to true, so
    // either may come first.
    const BehaviorTree::NodePtr contents = TreeNodes::Action(
        [view] { Engine::Deref(Engine::Deref(view, "m_raceScreenView").RaceScreenContents(), "RaceScreenContents").SetActive(true); });
    BehaviorTree::NodeList steps{
        RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "PlayButton"),
        RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::StartNewRace),
        Engine::Deref(m_raceService, "m_raceService").StartRaceAsNode(),
        // The service logs a refused start and changes nothing: the player stays on the join screen.
        TreeNodes::Condition([profile = m_playerProfile] { return profile->RaceData && profile->RaceData->StageStarted; }),
        TreeNodes::Action([join = m_joinScreenView] { Engine::Deref(join, "m_joinScreenView").GetGameObject().SetActive(false); }),
    };
    // No configuration, no reward and an empty reward all leave the step out, and the contents
    // follow the join screen directly. The reward is copied into the node because the stage
    // pointer comes from a local that ends with this method.
    if (stage && stage->StartReward && !stage->StartReward->empty()) {
        steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree = m_showRaceStartRewardTree, reward = *stage->StartReward] {
            return Engine::Deref(tree, "m_showRaceStartRewardTree").Execute(reward);
        }));
    }
    steps.push_back(contents);
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
