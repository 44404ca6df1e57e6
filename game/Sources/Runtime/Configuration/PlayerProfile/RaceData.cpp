/*
 * Builds the one-line log text of a racer in the order the fields are declared, leaving out
 * BotSaveModel.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

#include <fmt/format.h>

namespace Client::Runtime {

std::string RacerData::ToString() const {
    std::string text = "RacerData { ";
    text.append(fmt::format("CurrentRacePosition = {}, ", CurrentRacePosition));
    text.append(fmt::format("PreviousRacePosition = {}, ", PreviousRacePosition));
    // A racer without a place prints the INT_MAX default, not a blank.
    text.append(fmt::format("MyPlace = {}, ", MyPlace));
    text.append("LastPositionUpdateTime = ").append(LastPositionUpdateTime.ToString("yyyy-MM-dd HH:mm:ss")).append(", ");
    text.append("IsPlayer = ").append(IsPlayer ? "True" : "False").append(", ");
    return text;
}

} // namespace Client::Runtime
