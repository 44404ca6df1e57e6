/*
 * Writes the offered item and the bank's amounts into the popup's widgets, in two passes. The
 * first runs without waiting and uses the container's amounts and the item's own price number; the
 * second replaces the price labels once the store's catalogue can be asked. Execute passes a
 * reference to the component into the static coroutine Fill, which tests it again after the wait.
 * Widgets that are not set are skipped, so a template may leave parts out.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Popup/InitPiggyBankCommand.h"

#include <utility>

#include "game/Sources/Runtime/Activities/PiggyBank/Icon/ZorvikPiggyBankContainerComponent.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemState.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

// The copy shares the creative and the store with its source, while its widget references still
// point at the source's parts until RemapReferences runs.
InitPiggyBankCommand::InitPiggyBankCommand(const InitPiggyBankCommand& other)
    : NoResponseComponentAsyncCommand(other), m_creative(other.m_creative), m_inApps(other.m_inApps),
      AuthoredReferences(other.AuthoredReferences), m_piggyBankContainer(other.m_piggyBankContainer), m_shopItemState(other.m_shopItemState), m_fullMarker(other.m_fullMarker),
      m_descriptionText(other.m_descriptionText), m_minimumBreakSlider(other.m_minimumBreakSlider),
      m_enabledPriceText(other.m_enabledPriceText), m_disabledPriceText(other.m_disabledPriceText),
      m_enabledBuyButton(other.m_enabledBuyButton), m_disabledBuyButton(other.m_disabledBuyButton) {}

// Each widget reference has to be listed here; one left out would make a clone write into the
// template's widget.
void InitPiggyBankCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_piggyBankContainer);
    map.Remap(m_shopItemState);
    map.Remap(m_fullMarker);
    map.Remap(m_descriptionText);
    map.Remap(m_minimumBreakSlider);
    map.Remap(m_enabledPriceText);
    map.Remap(m_disabledPriceText);
    map.Remap(m_enabledBuyButton);
    map.Remap(m_disabledBuyButton);
}

float InitPiggyBankCommand::MinimumBreakFraction(std::uint32_t minimum, std::uint32_t maximum) noexcept {
    if (maximum == 0) return 0.0f;
    // Divides in double because a float cannot hold all 32-bit integers exactly; only the quotient
    // is rounded. A minimum of 20 and a maximum of 80 give 0.25.
    return static_cast<float>(static_cast<double>(minimum) / static_cast<double>(maximum));
}

void InitPiggyBankCommand::OnDestroy() {
    // The move empties the member before Close runs, so the creative is already forgotten during
    // that call.
    if (std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative = std::move(m_creative)) creative->Close();
}

void InitPiggyBankCommand::SetPrices(const std::string& text) {
    if (m_enabledPriceText) m_enabledPriceText->SetText(text);
    if (m_disabledPriceText) m_disabledPriceText->SetText(text);
}

Engine::Task<> InitPiggyBankCommand::Execute(ShopItem item, Engine::CancellationToken) {
    return Fill(Engine::Ref<InitPiggyBankCommand>(this), std::move(item));
}

// Static, with its parameters taken by value: they live in the coroutine's frame, so the reference
// can still be tested when the component is gone.
Engine::Task<> InitPiggyBankCommand::Fill(Engine::Ref<InitPiggyBankCommand> self, ShopItem item) {
    SolVendar::LiveOpsSdk::PiggyBankContainerLayoutValue amounts;
    if (const ZorvikPiggyBankContainerComponent* container = self->m_piggyBankContainer.Get())
        if (const auto& value = container->OfferContainerLayoutValue()) amounts = value->PiggyBankContainer;
    const std::uint32_t a = amounts.AccumulatedAmount;
    const std::uint32_t m = amounts.MaxAmount;
    const std::uint32_t n = amounts.MinAmount;

    if (self->m_shopItemState) self->m_shopItemState->SetValue(item);
    const bool full = a == m;
    if (self->m_fullMarker) self->m_fullMarker->SetActive(full);
    if (self->m_descriptionText) self->m_descriptionText->SetText(full ? FullText : NotFullText);
    if (self->m_minimumBreakSlider) self->m_minimumBreakSlider->SetValue(MinimumBreakFraction(n, m));
    // Puts a number on the labels before the fetch below, so they show a price during the wait.
    self->SetPrices(ShopItemTexts::InvariantNumber(item.CurrentPrice().Currency));
    // Reaching the minimum is enough: with n = 20 and m = 100, an amount of 20 is breakable but
    // not full, and 19 is neither.
    const bool breakable = a >= n;
    if (self->m_disabledBuyButton) self->m_disabledBuyButton->SetActive(!breakable);
    if (self->m_enabledBuyButton) self->m_enabledBuyButton->SetActive(breakable);

    // The local pointer keeps the store alive over the wait, even if the component that held it is
    // destroyed.
    std::shared_ptr<LiveOpsInApps> store = self->m_inApps;
    if (store && !store->IsAvailable()) {
        co_await store->FetchCatalog();
        // The component may have been destroyed during the fetch; its labels must not be touched
        // then.
        if (!self) co_return;
    }
    self->SetPrices(ShopCardParts::PriceText(store.get(), ShopItemExtensions::ToProduct(item)));
}

} // namespace Client::Runtime
