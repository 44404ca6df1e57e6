#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"

namespace Client::Runtime {
class PlayerProfile;
}

// The common part of the typed analytics commands: the level number, booster names and counts,
// the additional entries and the record handed to the sender.
namespace Client::Runtime::Analytics::EventBuilder {

// The level as the player sees it: the profile's current level index plus one.
int LevelNumber(const PlayerProfile& profile);
// "Hammer", "Shuffle" or "Hand"; any other value raises ArgumentOutOfRangeError "unknown type {0}".
std::string BoosterName(BoosterType type);
// The owned count of a booster; the same error for any other value.
int BoosterBalance(const PlayerProfile& profile, BoosterType type);
// Copies every entry of `additional` (when there is one) into `payload`, replacing a key of the
// same name in place.
void AddEntries(AnalyticsPayload& payload, const std::shared_ptr<AnalyticsPayload>& additional);
// A fresh copy of `additional`, or none.
std::shared_ptr<AnalyticsPayload> CopyOf(const std::shared_ptr<AnalyticsPayload>& additional);

// The record: name, attribution names, argument, game type, screen and payload.
AnalyticsEventData Record(std::string eventName, std::optional<std::string> argumentType,
                          std::optional<std::string> argumentValue, std::optional<std::string> gameType,
                          std::optional<std::string> screenName, std::shared_ptr<AnalyticsPayload> payload,
                          std::optional<std::vector<std::string>> attributionNames = std::nullopt);

} // namespace Client::Runtime::Analytics::EventBuilder
