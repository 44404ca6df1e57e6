#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "packages/platform/Rewards/RewardModels.h"

// The texts of the bought-items popup.
namespace Client::Runtime::BoughtItemsTexts {

// Milliseconds of infinite lives: "{0} hrs" (whole hours) above one hour, "1 hr" for exactly
// one, else "{0} mins" (the minutes of the hour).
std::string LivesText(std::int64_t milliseconds);
// A reward's text by type: coins "+q", boosters "xq", ad-free "qd", lives LivesText; other
// types none.
std::string RewardText(const SolVendar::Rewards::Reward& reward);
// "_" becomes a blank; each word its first character upper case, the rest lower case; words
// joined by single blanks.
std::string ConvertToTitleCase(std::string_view text);

} // namespace Client::Runtime::BoughtItemsTexts
