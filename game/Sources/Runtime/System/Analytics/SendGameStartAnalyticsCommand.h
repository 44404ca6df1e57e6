#pragma once

#include <memory>
#include <string>

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/System/Analytics/PlayedLevelAnalytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics {

// How a level is being played when Game_Start is sent.
HEX_ENUM(LevelPlayStatus, int, (New, 0), (Continue, 1), (Restart, 2), (PlayOn, 3), (Revive, 4));

struct GameStartAnalyticsEventData {
    ::Client::Runtime::Analytics::LevelPlayStatus LevelPlayStatus = ::Client::Runtime::Analytics::LevelPlayStatus::New;
    std::string Source;

    bool operator==(const GameStartAnalyticsEventData&) const = default;
};

// "Game_Start", argument "Game_Start_Type" = "New", "Continue", "Restart", "play_on" or
// "Revive"; the current mode's game type; screen "Game_Screen". Payload in order: "level",
// "level_name", "layout_hash", "hard", "source", "goal_type" (the kinds of the targets above 0
// joined with "_": chip, screw, chickenegg, chickeneggbrown, coin, heart_gems, star_gems, gem,
// sleeping_tile; "" without targets), "Chapter_Set_Id", "Chapter_Id"; then in the journey
// "level_bank_id", in the daily challenge "seed" and the variant id as "level_bank_id"; then
// one "goal_…" count per target above 0 (chip, sleeping_tile, screw, chickenegg,
// chickeneggbrown, coin, gem, heart_gem, star_gem). Attribution "Game_Start_<n>" when the
// configuration lists n, in either mode. The level is taken first (PlayedLevelAnalytics): its
// errors reach the caller and nothing is sent.
// EventData is also what the screen that opens a level leaves in GameStartAnalyticsDataState.
class SendGameStartAnalyticsCommand final : public ::Commands::INoResponseCommand<GameStartAnalyticsEventData> {
public:
    using EventData = GameStartAnalyticsEventData;
    using LevelPlayStatus = ::Client::Runtime::Analytics::LevelPlayStatus;

    SendGameStartAnalyticsCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, PlayedLevelAnalytics level)
        : m_sender(std::move(sender)), m_level(std::move(level)) {}
    void Execute(EventData data) override;

    // The argument value of a status.
    static const char* StartType(LevelPlayStatus status);

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    PlayedLevelAnalytics m_level;
};

} // namespace Client::Runtime::Analytics
