#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics {

struct ConfigurationResetAnalyticsEventData {
    std::string FeatureName; // the live feature whose saved progress was reset
};

// "Event_Configuration_Reset", argument "event_type" = the feature, no game type, screen
// "Loading", no payload.
class SendConfigurationResetAnalyticsEventCommand final
    : public ::Commands::INoResponseCommand<ConfigurationResetAnalyticsEventData> {
public:
    using EventData = ConfigurationResetAnalyticsEventData;
    explicit SendConfigurationResetAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender)
        : m_sender(std::move(sender)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
};

} // namespace Client::Runtime::Analytics
