#pragma once

#include <memory>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// The popup's close button: "Screen_Interaction" "Daily_Rewards" "Close" with the current
// game mode, then the unload of "DailyRewardsPopup" queued with the asset-scene loader;
// Success. The services are resolved from the scene unless set.
class CloseDailyRewardsPopupTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* ScreenName = "Daily_Rewards";
    static constexpr const char* Element = "Close";

    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseDailyRewardsPopupTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
