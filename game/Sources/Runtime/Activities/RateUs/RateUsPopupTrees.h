#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

inline constexpr const char* RateUsPopupSceneName = "RateUsPopup";

// The popup's opening: Screen_Shown, game type "Journey", screen "Rate_Us", {"source":
// "Lobby"}; a send that throws is logged and fails the tree.
class OpenRateUsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenRateUsBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The close button's report: Screen_Interaction "Rate_Us" / "Close" in Journey; a send that
// throws is logged and fails the tree.
class CloseRateUsPopupAnalyticBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseRateUsPopupAnalyticBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Queues the unload of "RateUsPopup" (the close button, and the end of sending).
class CloseRateUsPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseRateUsPopupBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
