#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
namespace Analytics {
class SendFunnelAnalyticsEventCommand;
}

// The leaderboard scene's entry. Its start makes "Activity_Leaderboard" the active scene; the
// tree runs the league popup tree, then, only while LeagueTutorialShown is false, shows the
// tutorial object, sets the flag and sends the funnel "Tutorial_League_Unlock_Complete"
// (screen "League", Journey). The tutorial step always succeeds.
class InitLeaderboardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "Activity_Leaderboard";
    static constexpr const char* FunnelName = "Tutorial_League_Unlock_Complete";

    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_createLeagueLeaderboardBehaviorTree;
    Engine::Ref<Engine::GameObject> m_tutorial;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<InitLeaderboardBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_createLeagueLeaderboardBehaviorTree);
        map.Remap(m_tutorial);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
