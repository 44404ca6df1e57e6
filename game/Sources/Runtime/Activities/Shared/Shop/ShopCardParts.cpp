/*
 * Small helpers a card fill calls to set texts, show or hide a label's group, fetch a picture and
 * word a price. They take missing pieces as normal input: a null label is skipped, a picture that
 * cannot be had comes back null, and a price without store data becomes NoPriceText, so a fill
 * needs no checks of its own.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardParts.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemTexts.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace Client::Runtime::ShopCardParts {

void SetParentActive(const Engine::Ref<Engine::TextLabel>& label, bool active) {
    if (!label) return;
    Engine::Transform* parent = label->GetTransform().Parent();
    (parent ? parent->GetGameObject() : label->GetGameObject()).SetActive(active);
}

void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadItemImage(std::string url) {
    if (url.empty()) co_return nullptr;
    // Declared outside the try so that a caught failure still reaches the co_return, with the
    // sprite left null.
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        sprite = co_await SolVendar::FileDownloader::Instance().DownloadSprite(url);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The shop item image {} could not be downloaded: {}", url, error.what());
    }
    co_return sprite;
}

std::string PriceText(const LiveOpsInApps* store, const Product& product) {
    const std::optional<StoreProductMetadata> metadata = store ? store->GetProductMetadata(product) : std::nullopt;
    return metadata ? ShopItemTexts::CardPriceText(*metadata) : NoPriceText;
}

// Sets just the type and store id, which PriceText then passes to the store for the metadata.
Product RegularProduct(const SolVendar::LiveOpsSdk::ShopItem& item) {
    Product regular;
    regular.Type = "paid";
    regular.StoreId = item.Price.StoreProductId;
    return regular;
}

} // namespace Client::Runtime::ShopCardParts
