#pragma once

#include <memory>
#include <string_view>

#include "game/Sources/Runtime/Configuration/BoosterConfiguration.h"
#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace Client::Runtime {

// The fixed texts and ids of one booster kind: its press, purchase, shop, use and tooltip.
struct BoosterTraits {
    BoosterType Type;
    std::string_view PressElement;    // Screen_Interaction of the button's press
    std::string_view PurchaseType;    // Currency_Transaction of a purchase
    std::string_view TransactionType; // Currency_Transaction of a purchase
    std::string_view ShopSource;      // Screen_Shown "source" when the shop opens instead
    std::string_view QuestName;       // the weekly quests' notice of a use
    std::string_view TooltipKey;      // stored int: 1 once the unlock tooltip was shown
    Haptic::HapticConfig::EntryType UseHaptic;
};

namespace Boosters {

// The traits of a kind; ArgumentOutOfRangeError for a value outside the three.
const BoosterTraits& Traits(BoosterType type);

// The profile's owned count of the kind, as a read-write property (writes raise the
// profile's changed event of that count).
PlayerProfileExtensions::Rw<int> OwnedCount(const std::shared_ptr<PlayerProfile>& profile, BoosterType type);

// The configuration of the kind. KeyNotFoundError naming the kind when the configuration (or
// its booster table) has no entry for it: the trees that need a price or an unlock level
// cannot be built without one.
const BoosterConfiguration& Require(const GameConfiguration* configuration, BoosterType type);

// True when the level being played (the profile's 0-based index plus one) has reached the
// kind's unlock level.
inline bool IsUnlocked(const BoosterConfiguration& booster, int currentLevelIndex) {
    return currentLevelIndex + 1 >= booster.UnlockLevel;
}

} // namespace Boosters
} // namespace Client::Runtime
