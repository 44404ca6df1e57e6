/*
 * Reports a configuration reset by building one generic record around the feature name and handing
 * it to the shared sender, with the game type and payload left empty.
 */
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"

#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

void SendConfigurationResetAnalyticsEventCommand::Execute(EventData data) {
    m_sender->Execute(EventBuilder::Record(Events::ConfigurationReset, "event_type", data.FeatureName, std::nullopt,
                                           Screens::Loading, nullptr));
}

} // namespace Client::Runtime::Analytics
