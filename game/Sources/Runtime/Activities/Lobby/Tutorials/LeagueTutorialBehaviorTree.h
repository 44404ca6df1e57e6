#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"

namespace Client::Runtime {

// The league tutorial, nine steps: "Tutorial_League_Unlock_Start"; the profile's league id :=
// the first league of the first leagues set (read when the tree is built; without one it is
// logged and the id stays), its league runs count + 1, its league start date := UTC now; the
// pointer on; a wait until "Activity_Leaderboard" is loaded; the pointer off; "Event_Start"
// "Leagues" with the profile's league id of that moment (screen "League", Journey, argument
// "event_id"; a send that throws is logged and fails the tree); a wait until the scene is gone.
class LeagueTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeagueTutorialBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
