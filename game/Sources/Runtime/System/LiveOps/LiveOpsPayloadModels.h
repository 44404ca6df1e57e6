/*
 * Maps event payload texts to plain structs, pairing each member with its JSON key so that a Json
 * value can be read as the struct.
 */
#pragma once

#include <string>

#include "engine/Json/JsonFields.h"

namespace Client::Runtime {

// The JSON texts carried inside the live-operations event records.

struct LiveOpsStreakEventParametersModel {
    int StreaksBreakInterval = 0;
    int AutoShowNumberExitToLobby = 0;
    int AutoShowNumberGameStart = 0;
    int Version = 0;
};
// Keys mix two spellings and must match the payload exactly: {"auto_show_number_game_start": 2}
// sets AutoShowNumberGameStart to 2.
HEX_JSON_FIELDS(LiveOpsStreakEventParametersModel, (StreaksBreakInterval, "streaksBreakInterval"),
                (AutoShowNumberExitToLobby, "auto_show_number_exit_to_lobby"),
                (AutoShowNumberGameStart, "auto_show_number_game_start"), (Version, "version"));

struct LiveOpsStreakEventObjectiveSettings {
    std::string Id;
    std::string Title;
    int Duration = 0;
    bool TimeBased = false;
};
HEX_JSON_FIELDS(LiveOpsStreakEventObjectiveSettings, (Id, "id"), (Title, "title"), (Duration, "duration"), (TimeBased, "timeBased"));

// The initializers give a model created without JSON zeros instead of indeterminate values.
struct LiveOpsRaceParametersModel {
    int Duration = 0;
    int Cooldown = 0;
    int Version = 0;
};
HEX_JSON_FIELDS(LiveOpsRaceParametersModel, (Duration, "duration"), (Cooldown, "cooldown"), (Version, "version"));

} // namespace Client::Runtime
