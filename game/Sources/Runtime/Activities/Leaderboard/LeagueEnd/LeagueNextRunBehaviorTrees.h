#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardLeagueRestartLeagueBehaviorTree;
class LeaguesConfigurationProvider;
class PlayerProfile;

// An outcome screen's button: the next league run starts now. Built at each press, it takes
// the current league's index in its set and the next run's set (GetNextLeagueSetConfiguration;
// none gives a tree that fails, logged). In one sequence: m_button not interactable; the profile's league
// fields for a new run (LeagueId first when it changes, else LeaguePrevScore first; the set,
// the scores 0, the reward not taken, the start now, the shown places reset); the restart tree
// with the league played next, waited for (a failure stops here, logged by that tree); one
// more LeagueRunsCount; m_content hidden; Screen_Interaction "League" / the element; Event_Start
// and Event_End "Leagues" with the league played next. m_button is interactable again when
// the sequence ends, so a second press while it runs does nothing. A target outside the next
// set is clamped to its first or last league (logged).
class LeagueNextRunBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    enum class Target { Same, Next, Previous };

    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<LeaderboardLeagueRestartLeagueBehaviorTree> m_leaderboardLeagueRestartLeagueBehaviorTree;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    LeagueNextRunBehaviorTree(Target target, std::string element) : m_target(target), m_element(std::move(element)) {}
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr BuildRun();

    Target m_target;
    std::string m_element;
};

#define HEX_LEAGUE_NEXT_RUN_TREE(Name, TargetValue, Element)                                                 \
    class Name final : public LeagueNextRunBehaviorTree {                                                   \
    public:                                                                                                  \
        Name() : LeagueNextRunBehaviorTree(Target::TargetValue, Element) {}                                  \
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Name>(*this); } \
    };

// The next-league screen's move up: the league after the current index in the next set.
HEX_LEAGUE_NEXT_RUN_TREE(MoveToNextLeagueBehaviorTree, Next, "MoveToNextLeague")
// The next-league screen's stay: the same league.
HEX_LEAGUE_NEXT_RUN_TREE(LeaderboardLeagueStayInLeagueBehaviorTree, Same, "StayInLeague")
// The not-enough-rank screen's button: the same league.
HEX_LEAGUE_NEXT_RUN_TREE(LeaderboardLeagueTryAgainBehaviorTree, Same, "TryAgain")
// The top-league screen's button: the same league.
HEX_LEAGUE_NEXT_RUN_TREE(LeaderboardLeagueRestartTopLeagueBehaviorTree, Same, "RestartTopLeague")
// The relegation screen's button: the league before the current index.
HEX_LEAGUE_NEXT_RUN_TREE(LeaderboardLeagueRelegationFromLeagueBehaviorTree, Previous, "RelegationFromLeague")

#undef HEX_LEAGUE_NEXT_RUN_TREE

} // namespace Client::Runtime
