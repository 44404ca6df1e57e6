#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::PlayerProfileJson {

// The file text: one compact JSON object, UTF-8 without byte-order mark and without escapes,
// every key in the fixed order, nulls written. Never throws on text the profile holds
// (invalid UTF-8 is replaced).
std::string ToText(const PlayerProfile& profile);

struct ParseResult {
    std::shared_ptr<PlayerProfile> Profile; // null when the text gave no profile
    std::string Error;                      // why, when Profile is null
};

// Reads a profile: a leading byte-order mark is skipped; keys match in any letter case;
// unknown keys are ignored; a missing key keeps the new-profile value (a missing UTC time
// reads as now); a null record ("DailyRewards", "Streak", ...) reads as a new record.
// A number outside the int range keeps the field's default, and a negative count (lives,
// current level and its losses, coins, boosters, tutorial passes, win streak, sessions,
// purchases, attempts, rate-us shows, league runs, a day's losses) reads as 0, each with a
// warning; the rest of the profile is kept.
// Empty text, JSON null, text that is no JSON and a value that is no object give no profile.
// Never throws for data errors.
ParseResult Parse(std::string_view text);

} // namespace Client::Runtime::PlayerProfileJson
