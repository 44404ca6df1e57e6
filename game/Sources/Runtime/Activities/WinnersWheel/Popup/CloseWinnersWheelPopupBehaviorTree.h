#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup's close, with the tier in force and the progress taken at build: "Screen_Interaction"
// "Winners_Wheel" "close" (Journey) {"target_score", "reached_score"}; SwipeDetectionState true;
// WinnersWheelActiveState false; "WinnersWheel" unloaded (queued). Without a tier the scores are
// left out and the popup still closes.
class CloseWinnersWheelPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    inline static constexpr const char* Scene = "WinnersWheel";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    std::shared_ptr<WinnersWheelActiveState> m_winnersWheelActiveState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseWinnersWheelPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
