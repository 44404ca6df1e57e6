/*
 * Sends a completion event named after the level number, but only for levels the configuration
 * lists; otherwise it returns without sending.
 */
#include "game/Sources/Runtime/System/Analytics/SendGameCompleteAnalyticsCommand.h"

#include <algorithm>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

void SendGameCompleteAnalyticsCommand::Execute(EventData) {
    // The number comes from the profile's index at the time of the call: index 9 gives 10. If the
    // index has already advanced, the next level is the one checked and reported.
    const int level = EventBuilder::LevelNumber(*m_profile);
    const auto configuration = m_configuration ? m_configuration->Get() : nullptr;
    if (!configuration) return;
    const auto& levels = configuration->AppsflyerGameCompleteEventLevels;
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return;
    std::string name = Events::GameComplete;
    name.append("_").append(std::to_string(level));
    // The name is copied into both places; moving it into one could leave the other empty, as the
    // order in which arguments are evaluated is not fixed.
    m_sender->Execute(EventBuilder::Record(name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr,
                                           std::vector<std::string>{name}));
}

} // namespace Client::Runtime::Analytics
