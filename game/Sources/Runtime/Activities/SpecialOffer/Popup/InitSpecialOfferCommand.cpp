/*
 * Fills an offer popup from one shop item: label, content slots with sprite and quantity, then
 * prices. Execute hands the item to the static coroutine Fill, which writes the shop item state,
 * label and contents at once and awaits the store's catalogue only when the store reports itself
 * unavailable. ShowPrices comes last because its texts are read from that store. The sprites,
 * labels and slots are set on the component beforehand; images and count labels are matched to the
 * contents by index.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferCommand.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::ShopItem;

namespace {

// The slot of a content image: its grandparent (its parent, or itself, nearer the root).
Engine::GameObject& SlotOf(Engine::Image& image) {
    // ShowContents hides and shows through this same lookup, so both passes hit the same object.
    // For an icon under a frame under a slot the result is the slot; for an icon directly under a
    // root it is that root.
    Engine::Transform* parent = image.GetTransform().Parent();
    if (!parent) return image.GetGameObject();
    Engine::Transform* grandparent = parent->Parent();
    return grandparent ? grandparent->GetGameObject() : parent->GetGameObject();
}

// The types shown with their sprite and "x" before the quantity.
bool IsCounted(const std::string& type) {
    // Keep this list in step with SpriteOf: a type added here without a branch there would have
    // its image set to a null sprite.
    return type == ShopItemIds::CoinItemId || type == ShopItemIds::ShuffleShopItemId || type == ShopItemIds::HammerShopItemId ||
           type == ShopItemIds::HandShopItemId || type == ShopItemIds::NoAdsShopItemId;
}

} // namespace

void InitSpecialOfferCommand::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_liveOpsInApps, container); }

// Only references into the cloned hierarchy are remapped. The sprites and the store are shared
// pointers, so a clone goes on sharing them with its source.
void InitSpecialOfferCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_shopItemState);
    for (auto& image : m_images) map.Remap(image);
    for (auto& count : m_countTexts) map.Remap(count);
    map.Remap(m_costText);
    map.Remap(m_costWithDiscountText);
    map.Remap(m_nameText);
    map.Remap(m_labelObject);
    map.Remap(m_labelText);
}

std::string InitSpecialOfferCommand::WithBlanks(std::string text) {
    // For example "best_offer" becomes "best offer"; letter case stays as it came.
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::shared_ptr<Engine::Sprite> InitSpecialOfferCommand::SpriteOf(const std::string& type) const {
    if (type == ShopItemIds::CoinItemId) return m_coinsSprite;
    if (type == ShopItemIds::ShuffleShopItemId) return m_shuffleSprite;
    if (type == ShopItemIds::HammerShopItemId) return m_hammerSprite;
    if (type == ShopItemIds::HandShopItemId) return m_handSprite;
    // The lives type has no branch here because ShowContents assigns m_livesSprite itself.
    if (type == ShopItemIds::NoAdsShopItemId) return m_noAdsSprite;
    return nullptr;
}

Engine::Task<> InitSpecialOfferCommand::Execute(SolVendar::LiveOpsSdk::OfferContainerLayoutValue item, Engine::CancellationToken) {
    // Only the ShopItem part of the layout value is moved on. Fill takes it by value, so the item
    // lives in the coroutine's frame and outlasts this call's parameter.
    return Fill(Engine::Ref<InitSpecialOfferCommand>(this), std::move(static_cast<ShopItem&>(item)));
}

Engine::Task<> InitSpecialOfferCommand::Fill(Engine::Ref<InitSpecialOfferCommand> self, ShopItem item) {
    if (self->m_shopItemState) self->m_shopItemState->SetValue(item);
    // Both an empty label and the literal "none" mean no label; the label object and its text are
    // then left untouched.
    if (!item.Label.empty() && item.Label != "none") {
        if (self->m_labelObject) self->m_labelObject->SetActive(true);
        ShopCardParts::SetText(self->m_labelText, WithBlanks(item.Label));
    }
    self->ShowContents(item);
    // This local copy keeps the store alive across the await even if the component, and its own
    // pointer, goes meanwhile.
    const std::shared_ptr<LiveOpsInApps> store = self->m_liveOpsInApps;
    if (store && !store->IsAvailable()) {
        co_await store->FetchCatalog();
        // Fill is static and holds a Ref so that this test is possible after resuming; members may
        // be touched again only once it has passed.
        if (!self) co_return; // the popup went during the fetch
    }
    self->ShowPrices(item);
}

void InitSpecialOfferCommand::ShowContents(const ShopItem& item) {
    // Hiding everything first leaves the surplus slots hidden: with four images and two contents,
    // slots 2 and 3 stay off.
    for (const Engine::Ref<Engine::Image>& image : m_images)
        if (image) SlotOf(*image).SetActive(false);
    const auto& contents = item.ItemProduct.ItemContent;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // With three contents, three images and two count labels, content 2 is logged and skipped,
        // and its slot stays hidden from the pass above.
        if (i >= m_countTexts.size() || i >= m_images.size()) {
            Engine::Log::Warning("Index {0} is out of range! m_countTexts.Count: {1}, m_images.Count: {2}", i, m_countTexts.size(),
                                 m_images.size());
            continue;
        }
        const auto& content = contents[i];
        const std::string quantity = std::to_string(content.Quantity);
        // The bare number is the fallback for types not handled below. A quantity of 5 is first
        // written as "5", and a counted type then overwrites it with "x5".
        ShopCardParts::SetText(m_countTexts[i], quantity);
        if (!item.ItemProduct.DisplayNameKey.empty()) ShopCardParts::SetText(m_nameText, WithBlanks(item.ItemProduct.DisplayNameKey));
        const std::string& type = content.ItemType;
        const Engine::Ref<Engine::Image>& image = m_images[i];
        if (type == ShopItemIds::LivesShopItemId) {
            if (image) image->SetSprite(m_livesSprite);
            ShopCardParts::SetText(m_countTexts[i], "x" + ShopItemTexts::LivesText(content.Quantity));
        } else if (IsCounted(type)) {
            if (image) image->SetSprite(SpriteOf(type));
            ShopCardParts::SetText(m_countTexts[i], "x" + quantity);
        }
        if (image) SlotOf(*image).SetActive(true);
    }
}

void InitSpecialOfferCommand::ShowPrices(const ShopItem& item) {
    const LiveOpsInApps* store = m_liveOpsInApps.get();
    // In a price cut the two labels differ: the item's own price still goes to m_costText below,
    // while this one takes the regular product's price.
    if (item.SaleType == SolVendar::LiveOpsSdk::SaleType::PriceCut)
        ShopCardParts::SetText(m_costWithDiscountText, ShopCardParts::PriceText(store, ShopCardParts::RegularProduct(item)));
    ShopCardParts::SetText(m_costText, ShopCardParts::PriceText(store, ShopItemExtensions::ToProduct(item)));
}

} // namespace Client::Runtime
