/*
 * Builds the sequence that swaps a finished league for a new one on screen. Optional scene trees
 * are wrapped so that a missing one counts as a logged step, while the restart itself is a node
 * that turns exceptions into a status the sequence can act on. The order matters: the list is
 * rebuilt from the table that the restart has just replaced.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardLeagueRestartLeagueBehaviorTree.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueRestartLeagueCommand.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using Tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>;

// The reference is captured by value and tested when the function runs, not while the sequence is
// being built.
BehaviorTree::NodePtr Run(const Tree& tree, const char* name) {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree, name] {
        if (tree)
            return tree->Execute();
        // A logging action stands in for the missing tree, so the later steps still run.
        return TreeNodes::Action([name] { Engine::Log::Info("League restart: the scene has no {}; skipped.", name); });
    });
}

// The restart command as a node: Failure, logged, when it throws.
class RestartNode final : public BehaviorTree::BehaviorAction {
public:
    RestartNode(Engine::Ref<LeaderboardLeagueRestartLeagueCommand> command, std::string leagueId)
        : m_command(std::move(command)), m_leagueId(std::move(leagueId)) {}
    BehaviorTree::NodeStatus Execute() override {
        // A command missing from the scene is handled like a failed restart, because Deref sits
        // inside the try as well.
        try {
            Engine::Deref(m_command, "m_leaderboardLeagueRestartLeagueCommand").Execute(m_leagueId);
            return BehaviorTree::NodeStatus::Success;
        } catch (...) {
            Engine::Log::Exception(std::current_exception(),
                                   "League restart: the new league '" + m_leagueId + "' was not made");
            return BehaviorTree::NodeStatus::Failure;
        }
    }

private:
    Engine::Ref<LeaderboardLeagueRestartLeagueCommand> m_command;
    std::string m_leagueId;
};

} // namespace

// Clone copies the references as they are; without this step a cloned tree would go on driving the
// original's objects.
void LeaderboardLeagueRestartLeagueBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_leaderboardLeagueClearItemsBehaviorTree);
    map.Remap(m_createLeagueLeaderboardBehaviorTree);
    map.Remap(m_leaderboardLeagueRestartLeagueCommand);
    map.Remap(m_leaderboardLeagueTimerRunner);
    map.Remap(m_showLeaderboardLeagueTopPanelBehaviorTree);
}

BehaviorTree::NodePtr LeaderboardLeagueRestartLeagueBehaviorTree::Build(std::string leagueId) {
    // The two timer steps hold this copy instead of the component.
    const auto timer = m_leaderboardLeagueTimerRunner;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Run(m_leaderboardLeagueClearItemsBehaviorTree, "row clearing"),
        std::make_shared<RestartNode>(m_leaderboardLeagueRestartLeagueCommand, std::move(leagueId)),
        Run(m_createLeagueLeaderboardBehaviorTree, "league list"),
        TreeNodes::Action([timer] {
            // Stopping comes before the start below, so the runner does not carry on with the old
            // league's countdown. Without a runner both steps do nothing.
            if (timer)
                timer->Stop();
        }),
        TreeNodes::Action([timer] {
            if (timer)
                timer->Execute();
        }),
        Run(m_showLeaderboardLeagueTopPanelBehaviorTree, "top panel"),
    });
}

} // namespace Client::Runtime
