/*
 * Drives the cars of the race screen from the progress last shown to the progress now, then
 * refreshes the lanes. Build fixes the stage, the step length and the list of lanes, while the
 * nodes compare CurrentRacePosition with PreviousRacePosition only as they run. These two fields
 * are the shared state: a difference starts the sound and the car, and levelling them after the
 * drive marks the progress as shown. The sound condition therefore has to come before the moves.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/UpdateRacePositionsBehaviorTree.h"

#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceTrack.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::ActionNode;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using Sound = PlayOneShotEffectIds::SoundEffect;

// The sound player is captured by value and tested when the node runs; without one the node does
// nothing.
NodePtr Play(Engine::Ref<PlayOneShotEffect> player, Sound sound) {
    return std::make_shared<ActionNode>([player, sound] {
        if (player) player->Play(sound);
    });
}

// One changed lane: the car moved by the difference taken now, then the progress marked shown.
NodePtr MoveLane(const RaceTrack::Lane& lane, float step) {
    // With a step of 40 and progress going from 3 to 5, the car moves by 2 x 40 = 80; going from 5
    // to 3 gives -80. The distance is fixed here, so this has to be called when the moves start,
    // not when the outer tree is built.
    const int difference = lane.racer->CurrentRacePosition - lane.racer->PreviousRacePosition;
    const float distance = step * static_cast<float>(difference);
    const Engine::Ref<UpdateRacerPositionCommand> move = Engine::Deref(lane.view, "lane").UpdateRacerPositionCommand();
    // The second node is reached only after the move has succeeded. A failed move leaves
    // PreviousRacePosition as it was, so the difference is still there for the next pass.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::TaskNode>([move, distance] {
            return Engine::Deref(move, "UpdateRacerPositionCommand").Execute({distance}, Engine::CancellationToken::None());
        }),
        std::make_shared<ActionNode>([racer = lane.racer] { racer->PreviousRacePosition = racer->CurrentRacePosition; }),
    });
}

} // namespace

std::shared_ptr<Engine::Component> UpdateRacePositionsBehaviorTree::Clone() const {
    return std::make_shared<UpdateRacePositionsBehaviorTree>(*this);
}
void UpdateRacePositionsBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_raceScreenView);
    map.Remap(m_playOneShotEffect);
}

void UpdateRacePositionsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr UpdateRacePositionsBehaviorTree::Build() {
    const RaceScreenView& view = Engine::Deref(m_raceScreenView, "m_raceScreenView");
    const RaceStageInForce stage = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                          Engine::Deref(m_playerProfile, "m_playerProfile"));
    const float step = RaceTrack::Step(view, stage.stageConfiguration);
    // Without a stage the list is empty, and both loops over the lanes have nothing to do.
    const std::vector<RaceTrack::Lane> lanes = stage.stage ? RaceTrack::Lanes(view, *stage.stage) : std::vector<RaceTrack::Lane>{};
    const auto loader = m_sceneLoader;
    const Engine::Ref<PlayOneShotEffect> player = m_playOneShotEffect;

    // The refresh nodes are made now but placed last in the Sequence, so they start after the cars
    // have arrived and PreviousRacePosition has been updated. A lane's level counter is computed
    // from that field.
    NodeList fills;
    for (const RaceTrack::Lane& lane : lanes)
        fills.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(lane.view->UpdateRacerViewBehaviorTree(), lane.racer));

    // AlwaysSuccess around the two sound branches keeps an unmet condition from ending the outer
    // Sequence: when no racer has moved, the first branch stops at its condition, the music is
    // left alone and the pass goes on. The moves step has no such wrapper, so its failure ends the
    // pass before the idle sound and the refreshes.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
            std::make_shared<BehaviorTree::ConditionNode>([stage] { return stage.AnyRacerMoved(); }),
            player ? player->StopMusic() : std::make_shared<ActionNode>([] {}),
            Play(player, Sound::RaceCarAccelerate),
        })),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([lanes, step] {
            // This function runs when the Sequence reaches it, so the differences are those of
            // that moment. Lanes already level are left out, and if none has changed the Parallel
            // gets no children.
            NodeList moves;
            for (const RaceTrack::Lane& lane : lanes)
                if (lane.racer->CurrentRacePosition != lane.racer->PreviousRacePosition) moves.push_back(MoveLane(lane, step));
            return std::make_shared<BehaviorTree::Parallel>(std::move(moves));
        }),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
            std::make_shared<BehaviorTree::ConditionNode>([loader] { return !loader || !loader->IsSceneLoaded(GameFieldScene)->Check(); }),
            Play(player, Sound::RaceCarIdle),
        })),
        std::make_shared<BehaviorTree::Sequence>(std::move(fills)),
    });
}

} // namespace Client::Runtime
