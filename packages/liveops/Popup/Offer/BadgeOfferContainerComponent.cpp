/*
 * Shows how much more a sale gives: PopulateInternal hides the part or writes the surplus over 100
 * percent on the label.
 */
#include "packages/liveops/Popup/Offer/BadgeOfferContainerComponent.h"

#include <cstdint>

#include <string>

namespace SolVendar::LiveOpsSdk {

void BadgeOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) {
    if (value.SaleType != SaleType::MoreValue) {
        Hide();
        return;
    }
    Show();
    const std::int64_t percents = value.Sale ? value.Sale->Percents : 0;
    // Percents describe the whole amount, so 150 is written as 50%.
    if (Engine::TextGraphic* label = percentText.Get()) label->SetText(std::to_string(percents - 100) + "%");
}

} // namespace SolVendar::LiveOpsSdk
