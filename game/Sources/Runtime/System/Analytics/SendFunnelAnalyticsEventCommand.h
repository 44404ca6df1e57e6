#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

namespace Client::Runtime::Analytics {

struct FunnelAnalyticsEventData {
    std::string FunnelName;
    std::string ScreenName;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
};

// "User_Funnel", argument "ftue" = the funnel name, the record's mode and screen; payload
// "Unlock_Level" = the current level index + 1 while the current activity is "GameField",
// else the index itself.
class SendFunnelAnalyticsEventCommand final : public ::Commands::INoResponseCommand<FunnelAnalyticsEventData> {
public:
    using EventData = FunnelAnalyticsEventData;
    SendFunnelAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile,
                                    std::shared_ptr<ICurrentActivityState> currentActivity)
        : m_sender(std::move(sender)), m_profile(std::move(profile)), m_currentActivity(std::move(currentActivity)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<ICurrentActivityState> m_currentActivity;
};

} // namespace Client::Runtime::Analytics
