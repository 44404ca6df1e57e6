#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/FirstRunState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The ladder's resets, for the whole run (built once). A Sequence:
//  1. the cycle start when this run is the first one (FirstRunState, or SessionsCount 0);
//  2. a Parallel of two endless loops (UntilSuccess over AlwaysFailure over a Sequence, a
//     fresh pass every tick), a ticked before b:
//     a. AllRewardsResetAt set and not later than now: the cycle end, LteAutoShowNumber 0,
//        both dates at the minimum, CompletedRvRewardId 0, a new configuration made active,
//        the cycle start;
//     b. FreeRewardResetAt set and not later than now: LteAutoShowNumber 0, FreeRewardResetAt
//        at the minimum.
// The cycle events: Event_Start "DailyRewards" (empty id, "event_id") and Event_End
// "DailyRewards" (CompletedRvRewardId as the id, ObjectivesLeft = the active configuration's
// items − that id), both Journey, on "Lobby" while the current activity is "Lobby", else on
// "Game_Screen"; each reads its values when it runs. The fields left unset are resolved from
// the scene when it is injected.
class CheckDailyRewardsResetClaimedRewardsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* EventType = "DailyRewards";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<DailyRewardsConfigurationProvider> m_dailyRewardsConfigurationProvider;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;
    std::shared_ptr<FirstRunState> m_firstRunState;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<CheckDailyRewardsResetClaimedRewardsTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
