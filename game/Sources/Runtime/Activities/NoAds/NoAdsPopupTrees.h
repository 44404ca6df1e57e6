#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Purchase/MakePurchaseCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

inline constexpr const char* NoAdsSceneName = "NoAds";

// The buy button, built at every run (the ad-free item looked up then): "Screen_Interaction"
// "NoAds" "No_Ads_Purchase" (Journey), then MakePurchaseCommand with the item; without an
// ad-free item the purchase is skipped and logged.
class NoAdsPopupPurchaseBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<MakePurchaseCommand> m_makePurchaseCommand;
    std::shared_ptr<ShopState> m_shopState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_analytics;

    NoAdsPopupPurchaseBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<NoAdsPopupPurchaseBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_makePurchaseCommand); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The close button's tree, also run after a successful purchase: "Screen_Interaction" "NoAds"
// "No_Ads_Close" (Journey), the popup's raycaster switched off, the unload of "NoAds" queued.
class CloseNoAdsPopup final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GraphicRaycaster> m_raycaster;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_analytics;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseNoAdsPopup>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_raycaster); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
