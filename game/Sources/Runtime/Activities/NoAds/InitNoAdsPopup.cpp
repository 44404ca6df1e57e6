/*
 * Writes the ad-free popup's day count and prices once at start, and runs the close runner when a
 * purchase succeeds. Injection comes first, then Awake subscribes to the purchase event, then
 * Start reads the catalogue and picks one of two price layouts. A missing dependency or label
 * makes its step fall back or do nothing.
 */
#include "game/Sources/Runtime/Activities/NoAds/InitNoAdsPopup.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/NoAds/AdFreeItem.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "{0} of {0}" with 7 becomes "7 of 7". The pattern must not be empty,
    // since an empty one matches everywhere.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void SetText(const Engine::Ref<Engine::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The parent object of a label (its price group) shown or hidden.
void SetGroupActive(const Engine::Ref<Engine::TextLabel>& label, bool active) {
    if (!label) return;
    if (Engine::Transform* parent = label->GetTransform().Parent()) parent->GetGameObject().SetActive(active);
}

} // namespace

// Written out so that m_purchaseSucceeded is left behind: that connection's handler points at the
// original, and the clone makes its own in Awake. A new field has to be added to this list to
// survive cloning.
InitNoAdsPopup::InitNoAdsPopup(const InitNoAdsPopup& other)
    : Behaviour(other), m_closeRunner(other.m_closeRunner), m_daysText(other.m_daysText), m_regularPriceText(other.m_regularPriceText),
      m_discountPriceText(other.m_discountPriceText), m_noDiscountPriceText(other.m_noDiscountPriceText), m_inApps(other.m_inApps),
      m_gameConfiguration(other.m_gameConfiguration), m_shopState(other.m_shopState) {}

void InitNoAdsPopup::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_closeRunner);
    map.Remap(m_daysText);
    map.Remap(m_regularPriceText);
    map.Remap(m_discountPriceText);
    map.Remap(m_noDiscountPriceText);
}

void InitNoAdsPopup::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    Engine::ResolveIfUnset(m_inApps, container);
    Engine::ResolveIfUnset(m_shopState, container);
    if (!m_gameConfiguration) m_gameConfiguration = container.TryResolve<GameConfigurationProvider>();
}

void InitNoAdsPopup::Awake() {
    if (!m_inApps) return;
    // The handler captures `this`, so the connection must not outlive the component; OnDestroy
    // cuts it.
    m_purchaseSucceeded = m_inApps->SuccessfulPurchase.Connect([this](const StoreProduct&, const auto&) { OnPurchaseSuccess(); });
}

void InitNoAdsPopup::OnDestroy() { m_purchaseSucceeded.Disconnect(); }

void InitNoAdsPopup::OnPurchaseSuccess() {
    if (m_closeRunner) m_closeRunner->Execute();
}

std::string InitNoAdsPopup::PriceText(const ShopItem& item, const std::string& storeId, const std::string& type, float fallback) const {
    Product product = ShopItemExtensions::ToProduct(item);
    product.StoreId = storeId;
    product.Type = type;
    const auto metadata = m_inApps ? m_inApps->GetProductMetadata(product) : std::nullopt;
    if (metadata) return metadata->IsoCurrencyCode + " " + metadata->LocalizedPrice.ToString();
    return fmt::format("{}", fallback);
}

void InitNoAdsPopup::Start() {
    const auto configuration = m_gameConfiguration ? m_gameConfiguration->Get() : nullptr;
    if (m_daysText) {
        // Without a configuration the default-constructed GameConfiguration supplies the number,
        // so the placeholder is still filled.
        const int days = configuration ? configuration->NoAdsDays : GameConfiguration{}.NoAdsDays;
        m_daysText->SetText(ReplaceAll(m_daysText->GetText(), "{0}", std::to_string(days)));
    }
    const auto shop = m_shopState ? m_shopState->Value() : nullptr;
    const std::optional<ShopItem> item = AdFreeItem::Find(shop.get());
    // NoAdsScene builds both price groups hidden, and returning here leaves them so.
    if (!item) {
        Engine::Log::Error("InitNoAdsPopup: the catalogue holds no ad-free item; the popup keeps its template texts.");
        return;
    }
    const auto& current = item->CurrentPrice();
    const std::string sale = PriceText(*item, current.StoreProductId, ShopItemExtensions::ToProductType(item->PriceType), current.Currency);
    // The sale price above comes from CurrentPrice(), the regular one from Price, so a price cut
    // can show the two side by side.
    if (item->SaleType == SolVendar::LiveOpsSdk::SaleType::PriceCut) {
        SetText(m_discountPriceText, sale);
        SetGroupActive(m_discountPriceText, true);
        SetText(m_regularPriceText, PriceText(*item, item->Price.StoreProductId, "paid", item->Price.Currency));
    } else {
        // In NoAdsScene the regular label sits in the same group as the discounted one, so hiding
        // that group hides both, and the price the player sees is the no-discount label's.
        SetGroupActive(m_discountPriceText, false);
        SetText(m_regularPriceText, sale);
        SetText(m_noDiscountPriceText, sale);
        SetGroupActive(m_noDiscountPriceText, true);
    }
}

} // namespace Client::Runtime
