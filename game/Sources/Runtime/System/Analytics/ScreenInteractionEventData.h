#pragma once

#include <map>
#include <optional>
#include <string>

#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime::Analytics {

// What a "Screen_Interaction" event carries: the element pressed, its screen, the game mode
// (none: the current one) and extra payload entries.
struct ScreenInteractionEventData {
    std::string ScreenElement;
    std::string ScreenName;
    std::optional<std::string> GameMode;
    std::map<std::string, std::string> AdditionalPayload;

    bool operator==(const ScreenInteractionEventData&) const = default;
};

// The sender of "Screen_Interaction" that the settings switches use.
using ISendScreenInteractionAnalyticsEventCommand = ::Commands::INoResponseCommand<ScreenInteractionEventData>;

} // namespace Client::Runtime::Analytics
