#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime {
class PlayerProfile;
}

namespace Client::Runtime::Analytics {

struct GameCompleteAnalyticsEventData {
    bool Win = false; // carried, not read
};

// With n = the current level index + 1 listed in the analytics configuration's game-complete
// levels: "GameComplete_<n>" with no argument, game type, screen or payload, and the same name
// as its one attribution name. Otherwise nothing is sent.
class SendGameCompleteAnalyticsCommand final : public ::Commands::INoResponseCommand<GameCompleteAnalyticsEventData> {
public:
    using EventData = GameCompleteAnalyticsEventData;
    SendGameCompleteAnalyticsCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile,
                                     std::shared_ptr<IConfigurationProvider<AnalyticsConfiguration>> configuration)
        : m_sender(std::move(sender)), m_profile(std::move(profile)), m_configuration(std::move(configuration)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<IConfigurationProvider<AnalyticsConfiguration>> m_configuration;
};

} // namespace Client::Runtime::Analytics
