/*
 * Maps a booster kind to its fixed texts, its owned count in the profile and its configuration
 * entry. The three lookups are independent and keep no state. Each one throws for a kind it cannot
 * serve instead of returning a default, so a bad value shows up at the lookup.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"

#include <string>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/UnlockTutorialKeys.h"

namespace Client::Runtime::Boosters {

namespace {

using Haptics = Haptic::HapticConfig::EntryType;

// Traits indexes this table by the enum's numeric value, so the rows must stand in the order of
// those values.
constexpr BoosterTraits kTraits[] = {
    {BoosterType::Hammer, "HammerPress", "hammer", "use_hammer", "Hammer_Powerup_Button", "use_hammer", UnlockTutorialKeys::Hammer,
     Haptics::UseHammerPowerUp},
    {BoosterType::Shuffle, "ShufflePress", "shuffle", "use_shuffle", "Shuffle_Powerup_Button", "use_shuffle",
     UnlockTutorialKeys::Shuffle, Haptics::UseShufflePowerUp},
    {BoosterType::Hand, "HandPress", "hand", "use_hand", "Hand_Powerup_Button", "use_hand", UnlockTutorialKeys::Hand,
     Haptics::UseSwipePowerUp},
};

} // namespace

const BoosterTraits& Traits(BoosterType type) {
    const int index = static_cast<int>(type);
    // With three rows, 2 is the last valid index and 3 throws. The negative test is needed because
    // the enum is cast to a signed int.
    if (index < 0 || index >= static_cast<int>(std::size(kTraits)))
        throw Engine::ArgumentOutOfRangeError("type: " + std::to_string(index) + " is not a booster");
    return kTraits[index];
}

PlayerProfileExtensions::Rw<int> OwnedCount(const std::shared_ptr<PlayerProfile>& profile, BoosterType type) {
    switch (type) {
    case BoosterType::Hammer: return PlayerProfileExtensions::HammerPowerupsNumber(profile);
    case BoosterType::Shuffle: return PlayerProfileExtensions::ShufflePowerupsNumber(profile);
    case BoosterType::Hand: return PlayerProfileExtensions::HandPowerupsNumber(profile);
    }
    throw Engine::ArgumentOutOfRangeError("type: " + std::to_string(static_cast<int>(type)) + " is not a booster");
}

// The result refers to the entry that the configuration handed out, so it must not be used after
// that configuration is gone.
const BoosterConfiguration& Require(const GameConfiguration* configuration, BoosterType type) {
    const std::string_view name = Engine::Enum::Name(type);
    const BoosterConfiguration* booster = configuration ? configuration->Booster(name) : nullptr;
    if (!booster) {
        std::string message = "BoostersConfiguration has no entry for ";
        // A value without an enum name is reported by its number, so the message still identifies
        // it.
        message.append(name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
        throw Engine::KeyNotFoundError(message);
    }
    return *booster;
}

} // namespace Client::Runtime::Boosters
