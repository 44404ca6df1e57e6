#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {

class LiveOpsInApps;
class ShopState;

// Fills the ad-free popup when it starts and closes it after any successful purchase (heard
// from waking to destruction, through the close runner).
// - The days label: every "{0}" of its template text replaced by NoAdsDays.
// - The ad-free item (AdFreeItem::Find over ShopState); none: logged, the price labels keep
//   their template texts.
// - A price text is "<ISO code> <price>" from the store's data, else the catalogue's number.
//   On a price cut the discounted label shows the sale price and its group is shown, the
//   regular label the regular price (the store's data of a "paid" product of the regular store
//   id). Otherwise the discounted group is hidden and the regular and no-discount labels show
//   the current price, the no-discount group shown.
class InitNoAdsPopup final : public Engine::Behaviour {
public:
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_closeRunner;
    Engine::Ref<Engine::TextLabel> m_daysText;
    Engine::Ref<Engine::TextLabel> m_regularPriceText;
    Engine::Ref<Engine::TextLabel> m_discountPriceText;
    Engine::Ref<Engine::TextLabel> m_noDiscountPriceText;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfiguration;
    std::shared_ptr<ShopState> m_shopState;

    InitNoAdsPopup() = default;
    InitNoAdsPopup(const InitNoAdsPopup& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitNoAdsPopup>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    void OnPurchaseSuccess();

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string PriceText(const SolVendar::LiveOpsSdk::ShopItem& item, const std::string& storeId, const std::string& type,
                          float fallback) const;

    Engine::Connection m_purchaseSucceeded;
};

} // namespace Client::Runtime
