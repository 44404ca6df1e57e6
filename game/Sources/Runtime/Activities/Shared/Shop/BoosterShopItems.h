#pragma once

#include <string>

#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"

namespace Client::Runtime {

// Whether a catalogue item type is one of the boosters (hand, hammer, shuffle).
inline bool IsBooster(const std::string& type) {
    return type == ShopItemIds::HandShopItemId || type == ShopItemIds::HammerShopItemId ||
           type == ShopItemIds::ShuffleShopItemId;
}

} // namespace Client::Runtime
