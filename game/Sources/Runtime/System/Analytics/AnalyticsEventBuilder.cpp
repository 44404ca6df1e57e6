/*
 * Supplies the pieces from which an analytics record is put together: values read from the player
 * profile, payload merging and copying, and the final assembly. The functions keep no state of
 * their own. Payloads travel as shared pointers, so whether a map is copied or shared decides who
 * sees later changes to it.
 */
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Analytics::EventBuilder {

namespace {
[[noreturn]] void UnknownType(BoosterType type) {
    throw Engine::ArgumentOutOfRangeError("unknown type " + std::to_string(static_cast<int>(type)));
}
} // namespace

// The stored index starts one lower than the displayed level: index 0 gives level 1.
int LevelNumber(const PlayerProfile& profile) { return profile.CurrentLevel() + 1; }

std::string BoosterName(BoosterType type) {
    switch (type) {
    case BoosterType::Hammer: return "Hammer";
    case BoosterType::Shuffle: return "Shuffle";
    case BoosterType::Hand: return "Hand";
    }
    // The switch has no default, so a value outside the three cases ends up here and throws.
    UnknownType(type);
}

int BoosterBalance(const PlayerProfile& profile, BoosterType type) {
    switch (type) {
    case BoosterType::Hammer: return profile.HammerPowerupsNumber();
    case BoosterType::Shuffle: return profile.ShufflePowerupsNumber();
    case BoosterType::Hand: return profile.HandPowerupsNumber();
    }
    UnknownType(type);
}

void AddEntries(AnalyticsPayload& payload, const std::shared_ptr<AnalyticsPayload>& additional) {
    if (!additional) return;
    // Later entries win, so call this after setting the standard keys if the additional ones are
    // to override them.
    for (const auto& [key, value] : *additional) payload.Set(key, value);
}

std::shared_ptr<AnalyticsPayload> CopyOf(const std::shared_ptr<AnalyticsPayload>& additional) {
    // The sender fills absent values in place, so a separate map keeps those writes away from the
    // caller's payload.
    return additional ? std::make_shared<AnalyticsPayload>(*additional) : nullptr;
}

AnalyticsEventData Record(std::string eventName, std::optional<std::string> argumentType,
                          std::optional<std::string> argumentValue, std::optional<std::string> gameType,
                          std::optional<std::string> screenName, std::shared_ptr<AnalyticsPayload> payload,
                          std::optional<std::vector<std::string>> attributionNames) {
    AnalyticsEventData data(std::move(eventName), std::move(attributionNames));
    data.ArgumentType = std::move(argumentType);
    data.ArgumentValue = std::move(argumentValue);
    data.GameType = std::move(gameType);
    data.ScreenName = std::move(screenName);
    // Moves the pointer, not the map: the record shares its entries with any other holder.
    data.Payload = std::move(payload);
    return data;
}

} // namespace Client::Runtime::Analytics::EventBuilder
