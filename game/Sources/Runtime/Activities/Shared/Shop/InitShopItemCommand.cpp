/*
 * Fills a single-item card through one protected coroutine that a subclass can run after its own
 * steps. The item is published before the picture download, while label, count and prices are
 * written after it and only if the card still exists. Prices come from the store's metadata, with
 * the catalogue's own numbers as the fallback for each label.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/InitShopItemCommand.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BoosterShopItems.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

// The count text of a single card's first content; none for types without one.
std::optional<std::string> CountText(const SolVendar::LiveOpsSdk::ItemContent& content) {
    // An empty optional means "leave the label alone", which differs from an empty text. Coins
    // 1000 gives "1000", a booster 3 gives "x3", and the ad-free type gives none unless IsBooster
    // accepts it.
    const std::string& type = content.ItemType;
    if (type == ShopItemIds::CoinItemId) return std::to_string(content.Quantity);
    if (IsBooster(type)) return "x" + std::to_string(content.Quantity);
    if (type == ShopItemIds::LivesShopItemId) return ShopItemTexts::LivesText(content.Quantity);
    return std::nullopt;
}

} // namespace

void InitShopItemCommand::Inject(Engine::DiContainer& container) {
    NoResponseComponentAsyncCommand::Inject(container);
    Engine::ResolveIfUnset(m_liveOpsInApps, container);
    Engine::ResolveIfUnset(m_productLabels, container);
}

// These references point into the template after a clone, so each one must be remapped here or the
// copy would fill the template's parts. The two shared services need no remapping.
void InitShopItemCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_shopItemState);
    map.Remap(m_itemImage);
    map.Remap(m_countText);
    map.Remap(m_costText);
    map.Remap(m_costWithDiscountText);
    map.Remap(m_noDiscountText);
    map.Remap(m_labelObject);
    map.Remap(m_labelImage);
    map.Remap(m_labelText);
}

Engine::Task<> InitShopItemCommand::Execute(ShopItem item, Engine::CancellationToken) { co_await FillCard(std::move(item)); }

// The result tells a caller whether the card survived the download; code that goes on to use
// members afterwards must test it first. `item` is owned by the coroutine, so it outlives the
// await.
Engine::Task<bool> InitShopItemCommand::FillCard(ShopItem item) {
    // Must be taken before the await: afterwards `this` may be gone, and only this local can tell.
    const Engine::Ref<InitShopItemCommand> self(*this);
    if (m_labelObject) m_labelObject->SetActive(false);
    if (m_shopItemState) m_shopItemState->SetValue(item);

    std::shared_ptr<Engine::Sprite> sprite = co_await ShopCardParts::DownloadItemImage(item.ItemProduct.ImageUrl);
    // The card may have gone with its screen while the picture downloaded.
    if (!self) co_return false;
    if (m_itemImage) m_itemImage->SetSprite(std::move(sprite));

    // Unlike on the bundle card, the label rule runs after the download, so the label stays hidden
    // until the picture has arrived.
    ShopItemTexts::ShowLabel(item.Label, m_labelObject, m_labelImage, m_labelText, m_productLabels.get());

    // Guards front(), which is undefined on an empty list; an item without contents keeps its
    // count text and image size.
    if (!item.ItemProduct.ItemContent.empty()) {
        if (std::optional<std::string> count = CountText(item.ItemProduct.ItemContent.front())) {
            ShopCardParts::SetText(m_countText, std::move(*count));
            // Has to follow SetSprite, since the native size is taken from the sprite now on the
            // image.
            if (m_itemImage) m_itemImage->SetNativeSize();
        }
    }

    const std::shared_ptr<LiveOpsInApps> store = m_liveOpsInApps;
    // Gives no metadata both without a store and when the store returns none for the product, so
    // the callers below need a single fallback.
    const auto metadataOf = [&store](const Product& product) -> std::optional<StoreProductMetadata> {
        return store ? store->GetProductMetadata(product) : std::nullopt;
    };
    const std::optional<StoreProductMetadata> current = metadataOf(ShopItemExtensions::ToProduct(item));
    // Worked out once, as both branches show it: on the discounted label for a price cut,
    // otherwise on the cost and no-discount labels.
    const std::string currentText =
        current ? ShopItemTexts::CardPriceText(*current) : ShopItemTexts::InvariantNumber(item.CurrentPrice().Currency);
    if (item.SaleType == SolVendar::LiveOpsSdk::SaleType::PriceCut) {
        // The regular product is looked up on its own, so one label may show a store price while
        // the other falls back to the catalogue number.
        const std::optional<StoreProductMetadata> regularData = metadataOf(ShopCardParts::RegularProduct(item));
        ShopCardParts::SetText(m_costWithDiscountText, currentText);
        ShopCardParts::SetParentActive(m_costWithDiscountText, true);
        ShopCardParts::SetText(m_costText, regularData ? ShopItemTexts::CardPriceText(*regularData)
                                                       : ShopItemTexts::InvariantNumber(item.Price.Currency));
    } else {
        ShopCardParts::SetParentActive(m_costWithDiscountText, false);
        ShopCardParts::SetText(m_costText, currentText);
        ShopCardParts::SetText(m_noDiscountText, currentText);
        ShopCardParts::SetParentActive(m_noDiscountText, true);
    }
    co_return true;
}

} // namespace Client::Runtime
