#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace SolVendar::LiveOpsSdk {
class LiveOps;
}

namespace Client::Runtime {

class ILoadNextActivityCommand;
class PlayerProfile;

namespace Analytics {
class GameStartAnalyticsDataState;
class SendGenericAnalyticsEventCommand;
} // namespace Analytics

// The first activity, chosen once per run by the scene "StartActivityLoading".
// At build: SessionsCount + 1 (in memory) and the live-operations attribute "session_count"
// set to it. Then:
// - current level above 0: wait for "System_Audio", then ask for "Lobby";
// - level 0: the triggers "creative_load" and "creative_load_2" at build; the tree waits for
//   "System_Audio", sends Screen_Shown ("Journey", "Game_Screen", source "Game_Open"), leaves
//   a Game_Start of status Continue (when "saved_level.json" exists) or New with the source
//   "Loading_Screen", and asks for "GameField".
// No unload follows: there is no previous activity.
class StartActivityLoadingBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StartActivityLoadingBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<ILoadNextActivityCommand> m_loadNextActivity;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> m_gameStartData;
};

} // namespace Client::Runtime
