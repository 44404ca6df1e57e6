#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace SolVendar::LiveOpsSdk {

// One reward quantity, grouped with no decimals ("N0").
class RewardsItemComponent final : public Engine::Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RewardsItemComponent>(*this); }
    Engine::Ref<Engine::TextGraphic> RewardText;
    PopupPartReferences AuthoredReferences; // set at each Populate

    void Populate(std::int64_t reward);

protected:
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(RewardText); }
};

// Fills its reward items from the offer's contents in order; items beyond the contents keep
// their text, contents beyond the items are not shown.
class BaseRewardOfferContainerComponent : public BaseOfferContainerComponent {
public:
    std::vector<Engine::Ref<RewardsItemComponent>> rewardsItemComponents;

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
    virtual std::int64_t HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value);
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& item : rewardsItemComponents) map.Remap(item);
    }
};

// The quantities received: scaled by the sale's percents for MoreValue.
class RewardOfferContainerComponent final : public BaseRewardOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RewardOfferContainerComponent>(*this); }

    // quantity × percents in single precision ÷ 100, ties to even, clamped to 64 bits.
    static std::int64_t MoreValueQuantity(std::int64_t quantity, std::int32_t percents);

protected:
    std::int64_t HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value) override;
};

// The unscaled quantities of a MoreValue offer; hidden for any other sale.
class PreviousRewardOfferContainerComponent final : public BaseRewardOfferContainerComponent {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PreviousRewardOfferContainerComponent>(*this); }

protected:
    void PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) override;
};

} // namespace SolVendar::LiveOpsSdk
