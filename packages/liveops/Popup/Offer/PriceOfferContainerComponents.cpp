/*
 * Puts store prices on offer labels. Each part first decides from the offer whether it is visible,
 * then picks a product id and passes it through PopulatePrice to ShowStorePrice, which asks the
 * delegate for the metadata and adapts the text to the label's font.
 */
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"

#include "engine/Core/Log.h"
#include "engine/Ui/LabelFont.h"

namespace SolVendar::LiveOpsSdk {

void ShowStorePrice(Engine::TextGraphic* label, const std::string& storeProductId, ILiveOpsProcessDelegate& processDelegate) {
    const LiveOpsStoreProductMetadata metadata = processDelegate.GetStoreProductMetadata(storeProductId);
    std::string text = metadata.LocalizedPriceString;
    if (!label) return;
    // Glyphs are added before the check below, so that only characters the font still lacks count
    // as missing.
    if (label->Font()->AddsGlyphsOnDemand()) label->Font()->AddCharacters(text);
    const std::vector<char32_t> missing = label->MissingCharacters(text);
    if (!missing.empty()) {
        // The fallback replaces the whole string, not just the missing characters: code USD with
        // price 9.99 gives USD 9.99.
        text = metadata.IsoCurrencyCode + " " + metadata.LocalizedPrice.ToString();
        std::string joined;
        for (const char32_t character : missing) {
            if (!joined.empty()) joined += ",";
            joined += Engine::ToUtf8(character);
        }
        Engine::Log::Warning("Missing characters {} in string {}", joined, text);
    }
    label->SetText(std::move(text));
}

void BasePriceOfferContainerComponent::PopulatePrice(const std::string& storeProductId,
                                                     const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    Show();
    // The delegate is dereferenced here and must not be null, while a null label is accepted.
    ShowStorePrice(priceText.Get(), storeProductId, *processDelegate);
}

void PriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                    const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    if (value.PriceType != PriceType::PriceReal) {
        Hide();
        return;
    }
    PopulatePrice(value.CurrentPrice().StoreProductId, processDelegate);
}

void PreviousPriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& value,
                                                            const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    if (value.SaleType != SaleType::PriceCut) {
        Hide();
        return;
    }
    // Price is the regular price, whereas the part above reads CurrentPrice(), so a store-priced
    // PriceCut offer can show both.
    PopulatePrice(value.Price.StoreProductId, processDelegate);
}

} // namespace SolVendar::LiveOpsSdk
