#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueOutcomeViews.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The trees that fill and show an outcome screen. Each takes, when built, the final place
// (LeaguePlace::FinalPlace over the table and the profile's LeagueScore) and the leagues it
// names; each ends in the tick it starts, the screen staying until a button hides it.
// A league the set lacks leaves its title and picture as they were, a league without a trophy
// empties the picture (both warned), so a screen never fails for missing data.
class LeagueOutcomeScreenBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaderboardLeagueTrophyCollection> m_leaderboardLeagueTrophyCollection;

protected:
    void Inject(Engine::DiContainer& container) override;
    int Place() const;
};

// Medal (places 1 to 3) or plain number, the place, the next league's name and trophy, shown.
class ShowLeaderboardLeagueNextLeagueBehaviorTree final : public LeagueOutcomeScreenBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueNextLeagueView> m_view;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueNextLeagueBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// Medal or number, the place, the current league's name and trophy, shown.
class ShowLeaderboardLeagueTopLeagueBehaviorTree final : public LeagueOutcomeScreenBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueTopLeagueView> m_view;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueTopLeagueBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    BehaviorTree::NodePtr Build() override;
};

class ShowLeaderboardLeagueNotEnoughRankBehaviorTree final : public LeagueOutcomeScreenBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueNotEnoughRankView> m_view;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueNotEnoughRankBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    BehaviorTree::NodePtr Build() override;
};

class ShowLeaderboardLeagueRelegationLeagueBehaviorTree final : public LeagueOutcomeScreenBehaviorTree {
public:
    Engine::Ref<LeaderboardLeagueRelegationLeagueView> m_view;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueRelegationLeagueBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
