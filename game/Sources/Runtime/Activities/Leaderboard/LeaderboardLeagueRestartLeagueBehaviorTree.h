#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

class LeaderboardLeagueRestartLeagueCommand;

// A new league run shown in the leaderboard scene (argument: the new league's id): the rows
// cleared, the table replaced by LeaderboardLeagueRestartLeagueCommand (a failure is logged
// and stops the sequence, the rows not rebuilt), the rows built anew, the countdown's runner
// stopped and started again (the new end), then the top panel's tree. A tree the scene does
// not set is skipped, logged.
class LeaderboardLeagueRestartLeagueBehaviorTree final
    : public BehaviorTree::Engine::ComponentBehaviorTree<std::string> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_leaderboardLeagueClearItemsBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_createLeagueLeaderboardBehaviorTree;
    Engine::Ref<LeaderboardLeagueRestartLeagueCommand> m_leaderboardLeagueRestartLeagueCommand;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_leaderboardLeagueTimerRunner;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showLeaderboardLeagueTopPanelBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardLeagueRestartLeagueBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build(std::string leagueId) override;
};

} // namespace Client::Runtime
