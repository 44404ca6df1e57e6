#pragma once

#include <filesystem>
#include <string>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

namespace DailyChallengeConstants {
// "dd-MM-yy" of the day, then "_saved_level_dc.json".
std::string GetDailyChallengeSaveName(const Engine::DateTime& date);
} // namespace DailyChallengeConstants

namespace DailyChallengeExtensions {
// The day's saved-level file in the current runtime's persistent-data folder.
std::filesystem::path DailyChallengeSavePath(const Engine::DateTime& date);
} // namespace DailyChallengeExtensions

// The calendar date of the daily-challenge level being played.
class DailyChallengeDateState final : public ValueState<Engine::DateTime> {};

} // namespace Client::Runtime
