#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup's opening, with the tier in force and the progress taken at build: "Screen_Shown"
// "Winners_Wheel" (Journey) {"source": "Lobby", "target_score", "reached_score"};
// WinnersWheelActiveState true; the sound WWPopup. A failing send is logged and the tree goes
// on.
class InitWinnerWheelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<WinnersWheelActiveState> m_winnersWheelActiveState;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitWinnerWheelBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
