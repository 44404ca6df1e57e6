#pragma once

#include <array>
#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The player's place on the Leaderboard tab. Fixed at build: the player's set (the profile's
// LeagueSetId among LeaguesSet), the running league, the place (1 + the other rows scoring
// strictly above LeagueScore: ties rank below the player). A set not among LeaguesSet or a save
// without the player's row builds a failing tree with a warning naming the set or the league.
// The sequence: a league running (LeagueId, a start date); position label and medals hidden;
// places 1-3 their medal, others the number; the level-up effect for a better place than
// PrevLobbyLeaguePlayerPosition, level-down for a worse (none at 0 or the same), both awaited;
// the place stored; the band: Top1-Top3 for places 1-3, Promotion within LeagueTopPlaces (not in
// the set's last league), Demotion from LeagueSize - LeagueBottomPlaces (not in its first),
// each once until the band changes (stored as PrevLobbyLeaderboardLeaguePlayerLocation), None
// between the zones (the tree fails, nothing shown); the tooltip after both hide effects,
// except for Promotion reached from a top-three band. Services left unset are injected.
class LeaderboardNavigationButtonLocationTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::TextLabel> m_tooltipText;
    Engine::Ref<Effects::Effect<>> m_levelUpEffect;
    Engine::Ref<Effects::Effect<>> m_levelDownEffect;
    Engine::Ref<Effects::Effect<>> m_levelUpHideEffect;
    Engine::Ref<Effects::Effect<>> m_levelDownHideEffect;
    Engine::Ref<Engine::TextLabel> m_positionText;
    Engine::Ref<Engine::GameObject> m_notTopThree;
    std::array<Engine::Ref<Engine::GameObject>, 3> m_medals;

    LeaderboardNavigationButtonLocationTooltipBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardNavigationButtonLocationTooltipBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override;
    BehaviorTree::NodePtr Build() override;
};

// Hides the location tooltip and plays both hide effects without waiting.
class HideLeaderboardNavigationButtonLocationTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Effects::Effect<>> m_levelDownHideEffect;
    Engine::Ref<Effects::Effect<>> m_levelUpHideEffect;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideLeaderboardNavigationButtonLocationTooltipBehaviorTree>(*this);
    }

protected:
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_tooltip);
        map.Remap(m_levelDownHideEffect);
        map.Remap(m_levelUpHideEffect);
    }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
