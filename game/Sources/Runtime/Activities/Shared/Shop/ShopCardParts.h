#pragma once

#include <memory>
#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {
class LiveOpsInApps;
}

// Small steps the card fills share.
namespace Client::Runtime::ShopCardParts {

// Shows or hides the object holding `label` (its parent; the label's own object at the root).
void SetParentActive(const Engine::Ref<Engine::TextLabel>& label, bool active);
void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text);
// The item picture through the application's downloader: none for an empty address or a
// failed download (logged).
Engine::Task<std::shared_ptr<Engine::Sprite>> DownloadItemImage(std::string url);

inline constexpr const char* NoPriceText = "N/A";
// The card price of `product` from the store's data (ShopItemTexts::CardPriceText);
// NoPriceText without a store or without its data.
std::string PriceText(const LiveOpsInApps* store, const Product& product);
// The product of the item's regular price, the one a price cut crosses out: "paid" with the
// regular price's store id.
Product RegularProduct(const SolVendar::LiveOpsSdk::ShopItem& item);

} // namespace Client::Runtime::ShopCardParts
