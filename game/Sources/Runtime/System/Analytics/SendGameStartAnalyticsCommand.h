#pragma once

#include <string>

#include "engine/Core/Enum.h"

namespace Client::Runtime::Analytics {

// How a level is being played when Game_Start is sent.
HEX_ENUM(LevelPlayStatus, int, (New, 0), (Continue, 1), (Restart, 2), (PlayOn, 3), (Revive, 4));

// The sender of Game_Start. Its record, EventData, is what the screen that opens a level
// leaves in GameStartAnalyticsDataState for the level's start-up.
class SendGameStartAnalyticsCommand {
public:
    using LevelPlayStatus = ::Client::Runtime::Analytics::LevelPlayStatus;

    struct EventData {
        ::Client::Runtime::Analytics::LevelPlayStatus LevelPlayStatus = ::Client::Runtime::Analytics::LevelPlayStatus::New;
        std::string Source;

        bool operator==(const EventData&) const = default;
    };

    virtual ~SendGameStartAnalyticsCommand() = default;
};

} // namespace Client::Runtime::Analytics
