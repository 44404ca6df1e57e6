#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/BaseContainerElementComponent.h"
#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// A part of the piggy offer container, filled from the item that breaks the bank.
class BasePiggyOfferContainerComponent : public BaseContainerElementComponent<PiggyOfferContainerLayoutValue> {};

// The "piggy_offer_container" element: fills every part in order (a null part fails the show);
// OnBuyOfferUI (bound through BuyClick) buys the item and interacts on success.
class PiggyOfferContainerComponent final
    : public BaseLiveOpsPopupElementComponent<PiggyOfferContainerManifest, PiggyOfferContainerLayoutValue> {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PiggyOfferContainerComponent>(*this); }
    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::PiggyOfferContainer; }

    std::vector<Engine::Ref<BasePiggyOfferContainerComponent>> PiggyOfferContainerComponents;
    PopupClick BuyClick;

    void Awake() override;
    void OnBuyOfferUI();

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate,
                          const std::shared_ptr<ITime>& time) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& part : PiggyOfferContainerComponents) map.Remap(part);
        BuyClick.Remap(map);
    }

private:
    std::optional<PiggyOfferContainerLayoutValue> m_value;
    std::shared_ptr<ILiveOpsProcessDelegate> m_processDelegate;
};

// The store price of the item's regular price (currency-code fallback as the offer's price).
class PricePiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PricePiggyComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> text;

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }
};

// Deprecated: use RewardOffersPiggyComponent instead. The price value plus the sale's extra
// amount in single precision, "0.00"; without sale data the price value alone.
class CurrentRewardPiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CurrentRewardPiggyComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> text;

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }
};

// Fills offer parts (badge, prices, rewards, button) with the piggy item; null or destroyed
// parts are skipped.
class RewardOffersPiggyComponent final : public BasePiggyOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RewardOffersPiggyComponent>(*this); }
    std::vector<Engine::Ref<BaseOfferContainerComponent>> OfferContainerComponents;

protected:
    void PopulateInternal(const PiggyOfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override {
        for (const auto& part : OfferContainerComponents)
            if (BaseOfferContainerComponent* alive = part.Get()) alive->Populate(value, processDelegate);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& part : OfferContainerComponents) map.Remap(part);
    }
};

} // namespace SolVendar::LiveOpsSdk
