/*
 * Writes an offer's reward quantities on its item labels. The base class walks items and contents
 * together and passes each quantity through the virtual HandleRewardQuantity, which is where the
 * received amount and the amount before the sale come to differ.
 */
#include "packages/liveops/Popup/Offer/RewardOfferContainerComponents.h"

#include <algorithm>

#include "packages/behaviortree/Extensions/Linq/NumberFormat.h"
#include "packages/liveops/Popup/ClampedConversion.h"

namespace SolVendar::LiveOpsSdk {

void RewardsItemComponent::Populate(std::int64_t reward) {
    AuthoredReferences.Resolve(*this);
    if (Engine::TextGraphic* label = RewardText.Get())
        label->SetText(BehaviorTree::NumberFormat::Format(reward, 64, "N0", *BehaviorTree::FormatProvider::Invariant()));
}

void BaseRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                         const std::shared_ptr<ILiveOpsProcessDelegate>&) {
    const auto& contents = value.ItemProduct.ItemContent;
    const std::size_t count = std::min(rewardsItemComponents.size(), contents.size());
    // An empty slot is skipped but still uses up its index, so later items stay matched to their
    // own contents.
    for (std::size_t i = 0; i < count; ++i)
        if (RewardsItemComponent* item = rewardsItemComponents[i].Get()) item->Populate(HandleRewardQuantity(contents[i].Quantity, value));
}

// PreviousRewardOfferContainerComponent does not override this, which is why it shows the amounts
// before scaling.
std::int64_t BaseRewardOfferContainerComponent::HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue&) {
    return quantity;
}

// With quantity 1000 and percents 150 the product is 150000 and the result 1500. Halves go to the
// even neighbour: 5 at 150 percent is 7.5 and gives 8, while 5 at 50 percent is 2.5 and gives 2.
std::int64_t RewardOfferContainerComponent::MoreValueQuantity(std::int64_t quantity, std::int32_t percents) {
    // The product in 64 bits may wrap, as the integer product does; the float keeps its value.
    const auto product = static_cast<std::int64_t>(static_cast<std::uint64_t>(quantity) * static_cast<std::uint64_t>(static_cast<std::int64_t>(percents)));
    const float scaled = static_cast<float>(product) / 100.0f;
    return RoundClamped<std::int64_t>(scaled);
}

std::int64_t RewardOfferContainerComponent::HandleRewardQuantity(std::int64_t quantity, const OfferContainerLayoutValue& value) {
    if (value.SaleType != SaleType::MoreValue) return quantity;
    return MoreValueQuantity(quantity, value.Sale ? value.Sale->Percents : 0);
}

void PreviousRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                             const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    if (value.SaleType != SaleType::MoreValue) {
        Hide();
        return;
    }
    Show();
    // The qualified call reuses the base fill loop; an unqualified one would call this override
    // again without end.
    BaseRewardOfferContainerComponent::PopulateInternal(value, processDelegate);
}

} // namespace SolVendar::LiveOpsSdk
