/*
 * Picks, on a press of the race screen's close button, between finishing the stage and just
 * leaving. Build only sets up the choice: StageFinished is read when the condition runs, and
 * FinishFlow is called from a function node, so it sees the race as it stands at that moment.
 * FinishFlow then looks for the player's place and returns either the reward steps or the plain
 * closing steps.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseButtonHandlerTree.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {
namespace BTX = BehaviorTree::Engine::BehaviorTreeExtensions;
}

void CloseButtonHandlerTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_closeTree);
    map.Remap(m_showRaceRewardBehaviorTree);
    map.Remap(m_reloadRaceSceneBehaviorTree);
}

// The base class injects first; a service already set by hand is kept, as only unset ones are
// resolved.
void CloseButtonHandlerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceService, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
}

// A missing reference is only logged here; the component is still created.
void CloseButtonHandlerTree::Awake() {
    if (!m_closeTree) Engine::Log::Error("CloseButtonHandlerTree: m_closeTree is not set");
    if (!m_showRaceRewardBehaviorTree) Engine::Log::Error("CloseButtonHandlerTree: m_showRaceRewardBehaviorTree is not set");
    if (!m_reloadRaceSceneBehaviorTree) Engine::Log::Error("CloseButtonHandlerTree: m_reloadRaceSceneBehaviorTree is not set");
}

BehaviorTree::NodePtr CloseButtonHandlerTree::Build() {
    // The condition holds its own copy of the pointer and dereferences it directly, so the profile
    // must be set before Build runs.
    const auto profile = m_playerProfile;
    // A finish flow that fails leaves the screen open, so the next press tries again.
    return BehaviorTree::BehaviorTreeIf::Create(
               TreeNodes::Condition([profile] { return profile->RaceData && profile->RaceData->StageFinished; }))
        ->Then(std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [self = Engine::Ref<CloseButtonHandlerTree>(this)] { return Engine::Deref(self, "the close button's tree").FinishFlow(); }))
        ->Else(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "Close"),
            BTX::RunWithOwnInstruction(m_closeTree),
        }));
}

BehaviorTree::NodePtr CloseButtonHandlerTree::FinishFlow() const {
    RaceService& service = Engine::Deref(m_raceService, "m_raceService");
    // A reference to the profile's own field. The steps run after this method has returned, so
    // their lambdas capture copies and neither this reference nor the stage pointer.
    const auto& race = Engine::Deref(m_playerProfile, "m_playerProfile").RaceData;
    const RaceStage* stage = race ? race->CurrentRaceStage.get() : nullptr;
    // A place of 0 or more means the player won. The branch reads stage->WinReward, so it relies
    // on a negative place for a null stage.
    if (RaceStageInForce::PlayerPlace(stage) >= 0) {
        // Shared by the two steps: empty at build, filled by the first step, and read by the
        // second only when its function runs.
        auto granted = std::make_shared<RewardsMap>();
        return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<LoggedStep>("Race stage finish",
                                         [service = m_raceService, reward = stage->WinReward, granted] {
                                             // The reward was copied at build, so the grant below
                                             // does not depend on what FinishStage does to the
                                             // stage.
                                             service->FinishStage();
                                             *granted = service->CollectRewards(reward);
                                         }),
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
                [tree = m_showRaceRewardBehaviorTree, granted] { return BTX::RunWithOwnInstruction(tree, *granted); }),
        });
    }
    // Sent at once while the flow is being built, not as a step, so calling FinishFlow without
    // running its result would still report a finish.
    RaceScreenNodes::SendInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "Finish");
    // With no started event there is no stage to finish, so only the close tree runs.
    if (!race || !race->EventStarted) return BTX::RunWithOwnInstruction(m_closeTree);
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        service.FinishStageAsNode(),
        BTX::RunWithOwnInstruction(m_closeTree),
    });
}

} // namespace Client::Runtime
