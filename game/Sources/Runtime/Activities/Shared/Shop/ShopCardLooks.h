#pragma once

#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"

// Card templates drawn with the look, inactive under `parent`, each with its view, fill
// command and ShopItemState wired.
namespace Client::Runtime::ShopCardLooks {

// Each card's button over its price; a screen wires its click there.
inline constexpr const char* BuyButtonName = "BuyButton";

// A single-item card of `size`: picture, count, price (with the sale pair), label ribbon;
// the count in `accent`.
ShopItemView& ItemCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size, Engine::Color accent);
// The ad-free card (InitNoAdsShopItemCommand): its description, picture and price.
ShopItemView& NoAdsCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size);
// A bundle card of `size`: name, picture, the 3-, 5- and 6-slot content rows, the lives
// clock, price (with the regular price above it), label ribbon.
BundleItemView& BundleCard(Engine::Transform& parent, const std::string& name, Engine::Vector2 size);

} // namespace Client::Runtime::ShopCardLooks
