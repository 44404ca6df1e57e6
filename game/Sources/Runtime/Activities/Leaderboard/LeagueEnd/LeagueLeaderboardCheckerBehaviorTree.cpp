/*
 * Waits for a league run to end, offers the reward and then hands over to one outcome screen.
 * Build takes the player's standing once and turns it into fixed flags, while the reward check
 * reads the profile and the save only when its step runs. The screens are trees from the scene,
 * wrapped so that a missing one becomes a failing node. Selectors use those failures to move on to
 * the next alternative.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueLeaderboardCheckerBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueRun.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using Tree = LeagueLeaderboardCheckerBehaviorTree::Tree;

// The tree as a node, built when it starts; Failure (logged) when the scene has none.
NodePtr Run(const Tree& tree, const char* name) {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree, name]() -> NodePtr {
        if (tree) return tree->Execute();
        // The log call sits inside the condition, so a missing screen is reported only when its
        // branch is reached, not at build.
        return TreeNodes::Condition([name] {
            Engine::Log::Error("League end check: the scene has no {}.", name);
            return false;
        });
    });
}

// Fails both when the condition is false and when `then` fails; an enclosing selector can't tell
// the two apart.
NodePtr If(std::function<bool()> condition, NodePtr then) {
    return std::make_shared<BehaviorTree::Sequence>(NodeList{TreeNodes::Condition(std::move(condition)), std::move(then)});
}

// `second` runs whenever `first` fails, so a screen that was chosen but failed also leads to it.
NodePtr Either(NodePtr first, NodePtr second) { return std::make_shared<BehaviorTree::Selector>(NodeList{std::move(first), std::move(second)}); }

} // namespace

// A clone copies these references as they are, so they must be redirected to the cloned scene
// objects. The services are shared between clones and need no remapping.
void LeagueLeaderboardCheckerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_showLeaderboardLeagueRewardPanelBehaviorTree);
    map.Remap(m_rewardPanelContent);
    map.Remap(m_showLeaderboardLeagueNextLeagueBehaviorTree);
    map.Remap(m_showLeaderboardLeagueTopLeagueBehaviorTree);
    map.Remap(m_showLeaderboardLeagueRelegationLeagueBehaviorTree);
    map.Remap(m_showLeaderboardLeagueNotEnoughRankBehaviorTree);
}

void LeagueLeaderboardCheckerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

NodePtr LeagueLeaderboardCheckerBehaviorTree::Build() {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const std::shared_ptr<LeaguesConfigurationProvider> leagues = m_leaguesConfigurationProvider;
    const std::shared_ptr<LeaderboardSave> save = m_leaderboardSave;
    const auto standing = LeaguePlace::Find(profile, leagues, save, "League end check");
    // A negative index means the league was not found in its set, so no neighbour league can be
    // told and the tree consists of one failing node.
    if (!standing || standing->leagueIndex < 0) {
        const std::string id = profile ? profile->LeagueId().value_or("") : "";
        return TreeNodes::Condition([id] {
            Engine::Log::Error("League end check: the league '{}' is not in its set; no outcome starts.", id);
            return false;
        });
    }
    // Start, duration and league id are copied, so writing a new start date to the profile later
    // does not move the end this tree waits for.
    const Engine::DateTime start = profile->LeagueStartDate();
    const int duration = standing->timeDuration;
    const std::string leagueId = profile->LeagueId().value_or("");

    // Runs after the end has passed, so it sees the position saved by then. A taken reward ends it
    // before any lookup; without a save the rows are empty.
    const auto rewardDue = [profile, leagues, save, leagueId] {
        if (profile->LeagueRewardTaken()) return false;
        const auto league = leagues->ActiveLeagueLeaderboardConfiguration(leagueId);
        const auto position = LeaguePlace::SavedPosition(save ? save->PlayersLeague() : LeagueRows{});
        return league && position && LeaguePlace::RewardDue(*league, *position);
    };
    const Tree panel = m_showLeaderboardLeagueRewardPanelBehaviorTree;
    const auto content = m_rewardPanelContent;
    // AlwaysSuccess keeps the outcome reachable when no reward is due or the panel's tree fails;
    // without it the outer sequence would stop here.
    const NodePtr reward = std::make_shared<BehaviorTree::AlwaysSuccess>(If(
        rewardDue, std::make_shared<BehaviorTree::FuncBehaviorTree<>>([panel, content]() -> NodePtr {
            if (!panel) return TreeNodes::Action([] { Engine::Log::Info("League end check: the scene has no reward panel; skipped."); });
            // The panel's tree may finish while its content is still on screen, so the wait holds
            // back the outcome until the content is hidden. A missing content object counts as
            // hidden.
            return std::make_shared<BehaviorTree::Sequence>(NodeList{
                panel->Execute(),
                std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([content] { return !content || !content->ActiveSelf(); })),
            });
        })));

    const bool promotes = LeaguePlace::Promotes(*standing);
    const bool demotes = LeaguePlace::Demotes(*standing);
    const bool belowTop = !standing->highestLeague;
    const bool aboveLowest = !standing->lowestLeague;
    // These only wrap the references; a screen's own tree is created when its node starts, so
    // screens that are not chosen build nothing.
    const NodePtr next = Run(m_showLeaderboardLeagueNextLeagueBehaviorTree, "next-league screen");
    const NodePtr top = Run(m_showLeaderboardLeagueTopLeagueBehaviorTree, "top-league screen");
    const NodePtr relegation = Run(m_showLeaderboardLeagueRelegationLeagueBehaviorTree, "relegation screen");
    const NodePtr notEnough = Run(m_showLeaderboardLeagueNotEnoughRankBehaviorTree, "not-enough-rank screen");
    // The first branch that succeeds wins, so promotion is tried before demotion. Example:
    // promotes true with belowTop false skips `next` and runs `top`; demotes true with aboveLowest
    // false skips `relegation` and runs `notEnough`. With neither flag, belowTop picks between
    // `notEnough` and `top`. If both screens of a branch fail, the later branches are still tried.
    const NodePtr outcome = std::make_shared<BehaviorTree::Selector>(NodeList{
        If([promotes] { return promotes; }, Either(If([belowTop] { return belowTop; }, next), top)),
        If([demotes] { return demotes; },
           Either(If([aboveLowest] { return aboveLowest; }, relegation), notEnough)),
        Either(If([belowTop] { return belowTop; }, notEnough), top),
    });

    // The first step passes at once when the run is already over. The reward must come before the
    // outcome, because starting a next run resets the reward flag that the reward step reads.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([start, duration] { return !LeagueRun::Running(start, duration); })),
        reward,
        outcome,
    });
}

} // namespace Client::Runtime
