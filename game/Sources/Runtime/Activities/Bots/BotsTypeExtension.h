#pragma once

#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"

// The bot types of a field, one name per bot in the order the bots are made: every type's
// BotsMin first (map order; so the list may be longer than asked), then draws by BotWeight
// over the map order until the list is long enough; a drawn type at its BotsMax adds nothing.
// When no type of positive weight is below its maximum the draws stop (logged) and the list
// is shorter than asked.
namespace Client::Runtime::BotsTypeExtension {

std::vector<std::string> GetBotsBasedOnWeight(const BotsMix& botTypes, int numberOfBots);

} // namespace Client::Runtime::BotsTypeExtension
