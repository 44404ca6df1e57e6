#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

class ILeagueLeaderboardItemFactory;
class LeaderboardLeagueItemView;
class LeaderboardLeaguePopupView;
class LeaderboardPinPlayerChecker;
class LeaguesConfigurationProvider;
class MovePlayerToLeagueLeaderboardPositionCommand;
class MovePlayerToLeagueLeaderboardPositionState;
class PlayerProfile;
class ScrollLeaderboardToUserPositionBehaviorTree;
class ShowLeaderboardLeagueInfoPopupBehaviorTree;
class UpdateLeagueLeaderboardCommand;

// Builds the league list from one standings update (run when the tree is built; the scene
// rebuilds it at every run) over the window of LeagueListLayout, then, in one sequence: the
// list clamped; the top panel's rows filled (slots without a row hidden); a row per listed
// row under the content, each followed by its separator where one belongs; a frame; while
// LeagueUnlocked is false the info popup, waited until closed (LeagueUnlocked set first); the
// input blocker on; the move (the scroll to the old place started beside it) when the update
// moved the player, else (or when the move fails, logged) the scroll to the player's row;
// the blocker off; the zone label about 1 s later on its own runner; the list elastic; the
// move state 0; the pinned copies given the player's row; the end check's runner started
// after 1000 ms on its own runner (skipped, logged, while the scene has none). The detached
// runs and the move stop when the scene unloads. No league set for the profile: no
// separators and no label (logged); no player's row: the top of the table, no label.
class CreateLeagueLeaderboardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int DetachedInterval = 1000;
    static constexpr int LabelDelay = 200;
    static constexpr int CheckerDelay = 1000;

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<UpdateLeagueLeaderboardCommand> m_updateLeagueLeaderboardCommand;
    Engine::Ref<Engine::Transform> m_contentTransform;
    Engine::Ref<ScrollLeaderboardToUserPositionBehaviorTree> m_scrollLeaderboardToUserPositionBehaviorTree;
    Engine::Ref<MovePlayerToLeagueLeaderboardPositionState> m_movePlayerToLeagueLeaderboardPositionState;
    Engine::Ref<MovePlayerToLeagueLeaderboardPositionCommand> m_movePlayerToLeagueLeaderboardPositionCommand;
    std::vector<Engine::Ref<LeaderboardLeagueItemView>> m_top3LeagueItems;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_leagueLeaderboardChecker;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<LeaderboardLeaguePopupView> m_leaderboardLeaguePopupView;
    Engine::Ref<ShowLeaderboardLeagueInfoPopupBehaviorTree> m_showLeaderboardLeagueInfoPopupBehaviorTree;
    Engine::Ref<Engine::GameObject> m_promotionSeparator;
    Engine::Ref<Engine::GameObject> m_demotionSeparator;
    Engine::Ref<LeaderboardPinPlayerChecker> m_leaderboardPinPlayerChecker;
    std::shared_ptr<ILeagueLeaderboardItemFactory> m_leagueLeaderboardItemFactory;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
