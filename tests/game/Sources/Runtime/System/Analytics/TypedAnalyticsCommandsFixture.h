#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Analytics::Testing {

// Serves one analytics configuration record.
class FixedAnalyticsConfiguration final : public IConfigurationProvider<AnalyticsConfiguration> {
public:
    std::shared_ptr<const AnalyticsConfiguration> Get() override { return std::make_shared<const AnalyticsConfiguration>(value); }
    AnalyticsConfiguration value;
};

// A real sender over recording outlets, a profile at level index 4 (level 5) with 120 coins,
// boosters 2 / 3 / 1 (hammer, shuffle, hand) and 4 lives, the game mode and the current activity.
struct TypedAnalyticsCommandsFixture {
    RecordingAnalyticsOutlets outlets;
    std::shared_ptr<SendGenericAnalyticsEventCommand> sender = std::make_shared<SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = MakeProfile();
    std::shared_ptr<GameModeState> gameMode = std::make_shared<GameModeState>();
    std::shared_ptr<CurrentActivityState> currentActivity = std::make_shared<CurrentActivityState>();
    std::shared_ptr<FixedAnalyticsConfiguration> configuration = std::make_shared<FixedAnalyticsConfiguration>();

    static std::shared_ptr<PlayerProfile> MakeProfile() {
        auto profile = std::make_shared<PlayerProfile>("Player 1");
        profile->SetCurrentLevel(4);
        profile->SetSoftCurrency(120);
        profile->SetHammerPowerupsNumber(2);
        profile->SetShufflePowerupsNumber(3);
        profile->SetHandPowerupsNumber(1);
        profile->SetPlayerLives(4);
        return profile;
    }
};

// A payload as `key=value` items in order: text quoted, integers bare, floats with a trailing
// "f", bools True/False, JSON as its dump; no payload is "null".
std::string DescribePayload(const std::shared_ptr<::SolVendar::Analytics::ObjectPayload>& payload);
// A platform event as "name | argType=argValue | gameType | screen | payload", absent parts "-".
std::string DescribeEvent(const RecordingAnalyticsOutlets::PlatformEvent& event);
// An attribution event as "name {key=value ...}", no map "name -".
std::string DescribeAttribution(const RecordingAnalyticsOutlets::AttributionEvent& event);

} // namespace Client::Runtime::Analytics::Testing
