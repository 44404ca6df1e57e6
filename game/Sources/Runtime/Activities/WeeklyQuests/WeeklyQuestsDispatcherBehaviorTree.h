#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Rolls the week over; endless (UntilSuccess over AlwaysFailure over a Sequence):
//  1. Running until now >= WeeklyQuests.EndDate (and the retry time, below);
//  2. Event_End "WeeklyQuests" with the quests not complete, unless the week has no quests or
//     its end was reported already;
//  3. WeeklyQuestsService::TryGenerateNewWeek;
//  4. a week installed: Event_Start "WeeklyQuests". None (a configuration that cannot make a
//     week): no Event_Start, and the next try 60 s later.
// The screen is "Lobby" while the current activity is "Lobby", else "Game_Screen". The fields
// left unset are resolved from the scene when it is injected.
class WeeklyQuestsDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int RetrySeconds = 60;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<WeeklyQuestsService> m_weeklyQuestsService;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> m_sendEventStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsDispatcherBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
