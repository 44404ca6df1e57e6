#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;
class RaceService;
class ShowRaceRewardBehaviorTree;

// The race screen's close button, decided when it starts:
//  1. StageFinished: the finish flow, built afresh each time the branch starts (its failure
//     leaves the screen open);
//  2. else "Screen_Interaction" "Race" "Close", then m_closeTree started.
// The finish flow decides when built. Player won (its key in WinnersIds): one step runs
// FinishStage and then grants the stage's WinReward (CollectRewards); if FinishStage throws
// nothing is granted (logged) and the stage stays finished for the next press; then
// m_showRaceRewardBehaviorTree started with the granted reward. Not won: "Screen_Interaction"
// "Race" "Finish" sent at build; while EventStarted, FinishStage first; then m_closeTree
// started. Started trees run on their own instruction.
// Created without m_closeTree, m_showRaceRewardBehaviorTree or m_reloadRaceSceneBehaviorTree
// it logs an error naming the missing one.
class CloseButtonHandlerTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_closeTree;
    Engine::Ref<ShowRaceRewardBehaviorTree> m_showRaceRewardBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_reloadRaceSceneBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceService> m_raceService;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseButtonHandlerTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr FinishFlow() const;
};

} // namespace Client::Runtime
