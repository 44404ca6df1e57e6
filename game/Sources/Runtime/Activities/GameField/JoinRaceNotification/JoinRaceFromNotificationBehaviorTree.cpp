/*
 * Turns a press on the banner's join button into one ordered run: start the stage, free the
 * banner's place, play the press and hide effects, then show the start reward. Build looks up the
 * stage and captures by value what the nodes need, because they run after Build has returned. The
 * steps run in list order, and the first one to fail ends the run.
 */
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceFromNotificationBehaviorTree.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceStartRewardTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

// Plays the effect and waits for its end; none: nothing to wait for.
BehaviorTree::NodePtr PlayToEnd(Effects::EffectRef effect) {
    // The effect is played inside the task, so it starts when the sequence reaches this node and
    // not while the list is being built.
    return std::make_shared<BehaviorTree::TaskNode>([effect = std::move(effect)] {
        return effect ? effect->PlayAsync() : Engine::Task<>::CompletedTask();
    });
}

} // namespace

// Clone copies the members, so both references still point at the source's objects until they are
// remapped here. The services are shared pointers and stay common to all copies.
void JoinRaceFromNotificationBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_view);
    map.Remap(m_showRaceStartRewardTree);
}

void JoinRaceFromNotificationBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_raceService, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_ingameBannerPlaceAvailableState, container);
}

BehaviorTree::NodePtr JoinRaceFromNotificationBehaviorTree::Build() {
    // Read before the start node has run, so the stage and its reward are those in force at the
    // press, whatever the start then changes in the profile.
    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    const JoinRaceNotificationView& view = Engine::Deref(m_view, "m_view");
    BehaviorTree::NodeList steps{
        Engine::Deref(m_raceService, "m_raceService").StartRaceAsNode(),
        // The service logs a refused start and changes nothing: the banner stays up.
        TreeNodes::Condition([profile = m_playerProfile] { return profile->RaceData && profile->RaceData->StageStarted; }),
        TreeNodes::Action([place = m_ingameBannerPlaceAvailableState] {
            // Comes after the condition, so a refused start leaves the place marked as taken.
            if (place) place->SetValue(true);
        }),
        PlayToEnd(view.JoinButtonEffect()),
        PlayToEnd(view.HideEffect()),
    };
    const StageConfiguration* stage = inForce.stageConfiguration;
    if (stage && stage->StartReward && !stage->StartReward->empty()) {
        // The reward is copied into the node, which therefore does not depend on the local inForce
        // when it runs.
        steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree = m_showRaceStartRewardTree, reward = *stage->StartReward] {
            return Engine::Deref(tree, "m_showRaceStartRewardTree").Execute(reward);
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
