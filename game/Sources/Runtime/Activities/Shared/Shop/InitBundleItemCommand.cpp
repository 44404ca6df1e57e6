/*
 * Fills a bundle card in one coroutine, split in two by the picture download. What comes before
 * the await resets the card and publishes the item, so a refilled card stops showing its old
 * layout at once. What comes after runs only if the card still exists, and it picks a layout,
 * fills its slots and writes the prices. References to card parts are tested before direct use, so
 * a template may leave parts out.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BoosterShopItems.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

// Colour channels run from 0 to 1, hence the division: 253 becomes about 0.992 and 244 about
// 0.957.
constexpr Engine::Color PriceCutColor{253.0f / 255.0f, 244.0f / 255.0f, 0.0f, 1.0f};
constexpr Engine::Color RegularColor{1.0f, 1.0f, 1.0f, 1.0f};

void SetLayoutActive(const BundleItemsLayout& layout, bool active) {
    if (layout.m_layout) layout.m_layout->SetActive(active);
}

} // namespace

// The base class injects first. ResolveIfUnset then touches only the members still empty, so a
// value assigned beforehand is kept.
void InitBundleItemCommand::Inject(Engine::DiContainer& container) {
    NoResponseComponentAsyncCommand::Inject(container);
    Engine::ResolveIfUnset(m_liveOpsInApps, container);
    Engine::ResolveIfUnset(m_productLabels, container);
}

// Clone copies the members as they are, so the copy's references still name the template's objects
// until they are remapped here. A new Ref member needs a line here, or a copied card would write
// to the template. The sprites and services are shared pointers that template and copy hold in
// common, so they are left out.
void InitBundleItemCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_shopItemState);
    map.Remap(m_mainImage);
    map.Remap(m_costText);
    map.Remap(m_costWithDiscountText);
    map.Remap(m_nameText);
    map.Remap(m_labelObject);
    map.Remap(m_labelText);
    map.Remap(m_labelImage);
    // Pointers are listed because the loop must change the members themselves; a list of layouts
    // by value would remap temporary copies.
    for (BundleItemsLayout* layout : {&m_threeItemsLayout, &m_fiveItemsLayout, &m_sixItemsLayout}) {
        map.Remap(layout->m_layout);
        for (auto& image : layout->m_images) map.Remap(image);
        for (auto& count : layout->m_counts) map.Remap(count);
    }
    map.Remap(m_clockImage);
}

// Maps a content type to the sprite set on this component. An unknown type gives null, which
// ShowItems still sets, so the slot loses its earlier sprite instead of showing the wrong item.
std::shared_ptr<Engine::Sprite> InitBundleItemCommand::SpriteOf(const std::string& type) const {
    if (type == ShopItemIds::CoinItemId) return m_coinsSprite;
    if (type == ShopItemIds::LivesShopItemId) return m_livesSprite;
    if (type == ShopItemIds::ShuffleShopItemId) return m_shuffleSprite;
    if (type == ShopItemIds::HammerShopItemId) return m_hammerSprite;
    if (type == ShopItemIds::HandShopItemId) return m_handSprite;
    if (type == ShopItemIds::NoAdsShopItemId) return m_noAdsSprite;
    return nullptr;
}

void InitBundleItemCommand::ShowItems(const ShopItem& item, const BundleItemsLayout& layout) {
    const auto& contents = item.ItemProduct.ItemContent;
    // A slot needs both an image and a count label, so the shorter list decides. With 6 images and
    // 5 counts there are 5 slots, and both indexings below stay in range.
    const std::size_t slots = std::min(layout.m_images.size(), layout.m_counts.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const auto& content = contents[i];
        // The loop goes on past the last slot so that each left-out content gets its own warning.
        // Seven contents on six slots log one, for index 6.
        if (i >= slots) {
            Engine::Log::Warning("The bundle '{}' has more contents than its card's {} slots: '{}' x{} is not shown.", item.ProductId, slots,
                                 content.ItemType, content.Quantity);
            continue;
        }
        const std::string& type = content.ItemType;
        const std::string quantity = std::to_string(content.Quantity);
        std::string count;
        // The count's form depends on the type: 7 ad-free days read "7d", 3 boosters "x3", and 500
        // of a type not named here plain "500". Lives get their text from ShopItemTexts and also
        // turn on the clock.
        if (type == ShopItemIds::LivesShopItemId) {
            count = ShopItemTexts::LivesText(content.Quantity);
            if (m_clockImage) m_clockImage->SetActive(true);
        } else if (type == ShopItemIds::NoAdsShopItemId) {
            count = quantity + "d";
        } else if (IsBooster(type)) {
            count = "x" + quantity;
        } else {
            count = quantity;
        }
        ShopCardParts::SetText(layout.m_counts[i], std::move(count));
        // The name is the same for each content, so repeating this is harmless. A bundle without
        // contents never gets here and keeps its name text.
        if (!item.ItemProduct.DisplayNameKey.empty())
            ShopCardParts::SetText(m_nameText, ShopItemTexts::ConvertToTitleCase(item.ItemProduct.DisplayNameKey));
        if (const Engine::Ref<Engine::Image>& image = layout.m_images[i]) {
            image->SetSprite(SpriteOf(type));
            // The slot is the image's parent object, so that is what gets shown; an image without
            // a parent is shown itself.
            Engine::Transform* parent = image->GetTransform().Parent();
            (parent ? parent->GetGameObject() : image->GetGameObject()).SetActive(true);
        }
    }
}

// The item is taken by value, so the coroutine frame owns it and it stays valid across the await.
Engine::Task<> InitBundleItemCommand::Execute(ShopItem item, Engine::CancellationToken) {
    // Taken before the await, this reference turns null once the component is destroyed, which
    // makes the later test possible without touching members.
    const Engine::Ref<InitBundleItemCommand> self(*this);
    if (m_labelObject) m_labelObject->SetActive(false);
    // All three are hidden because an earlier fill may have shown another one: going from 3
    // contents to 5 would otherwise leave two layouts visible.
    for (const BundleItemsLayout* layout : {&m_threeItemsLayout, &m_fiveItemsLayout, &m_sixItemsLayout}) SetLayoutActive(*layout, false);
    if (m_shopItemState) m_shopItemState->SetValue(item);

    ShopItemTexts::ShowLabel(item.Label, m_labelObject, m_labelImage, m_labelText, m_productLabels.get());

    std::shared_ptr<Engine::Sprite> sprite = co_await ShopCardParts::DownloadItemImage(item.ItemProduct.ImageUrl);
    // The card may have gone with its screen (the game-over popup remakes its cards at each
    // opening) while the picture downloaded.
    if (!self) co_return;
    if (m_mainImage) m_mainImage->SetSprite(std::move(sprite));

    const std::size_t n = item.ItemProduct.ItemContent.size();
    // For example 3 contents take the three-slot layout, 4 take the five-slot one with a slot left
    // over, and 6 or more take the six-slot one.
    const BundleItemsLayout& layout = n <= 3 ? m_threeItemsLayout : n <= 5 ? m_fiveItemsLayout : m_sixItemsLayout;
    SetLayoutActive(layout, true);
    ShowItems(item, layout);

    const bool priceCut = item.SaleType == SolVendar::LiveOpsSdk::SaleType::PriceCut;
    if (m_costText) m_costText->SetColor(priceCut ? PriceCutColor : RegularColor);
    // A plain pointer is enough here: it is read after the last await, and the member keeps the
    // store alive for the rest of the method.
    const LiveOpsInApps* store = m_liveOpsInApps.get();
    if (priceCut) {
        // Here the discounted label carries the regular price and the cost label the current one.
        // InitShopItemCommand uses the two labels the other way round, so price code can't be
        // moved between them unchanged.
        ShopCardParts::SetText(m_costWithDiscountText, ShopCardParts::PriceText(store, ShopCardParts::RegularProduct(item)));
        ShopCardParts::SetParentActive(m_costWithDiscountText, true);
    } else {
        ShopCardParts::SetParentActive(m_costWithDiscountText, false);
    }
    ShopCardParts::SetText(m_costText, ShopCardParts::PriceText(store, ShopItemExtensions::ToProduct(item)));
}

} // namespace Client::Runtime
