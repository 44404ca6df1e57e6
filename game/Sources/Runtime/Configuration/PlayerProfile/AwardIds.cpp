/*
 * Recognises the three booster tiers and maps each to one fixed booster id. An unknown id still
 * returns normally, with an empty string, so callers test with IsAwardBoosterType first.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"

#include "engine/Core/Log.h"

namespace Client::Runtime::AwardIds {

bool IsAwardBoosterType(std::string_view award) {
    return award == PowerupLow || award == PowerupMedium || award == PowerupHigh;
}

// The seed stays unnamed because the mapping has no random step.
std::string BoosterTypeToRandomBooster(std::string_view boosterType, std::optional<int>) {
    if (boosterType == PowerupLow) return std::string(PowerupShuffle);
    if (boosterType == PowerupMedium) return std::string(PowerupHammer);
    if (boosterType == PowerupHigh) return std::string(PowerupHand);
    std::string line = "Unknown booster type ";
    line.append(boosterType);
    Engine::Log::Write(Engine::LogLevel::Error, std::move(line));
    return {};
}

} // namespace Client::Runtime::AwardIds
