/*
 * Reports a funnel step with a level value that depends on whether the player is in a level at the
 * time of the call.
 */
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

void SendFunnelAnalyticsEventCommand::Execute(EventData data) {
    // A missing activity state or an empty value counts as outside a level. At index 4 the event
    // reports 5 in "GameField" and 4 elsewhere.
    const bool inLevel = m_currentActivity && m_currentActivity->Value() == std::optional<std::string>("GameField");
    const int level = inLevel ? EventBuilder::LevelNumber(*m_profile) : m_profile->CurrentLevel();
    m_sender->Execute(EventBuilder::Record(Events::UserFunnel, "ftue", data.FunnelName, GameModeName(data.GameMode), data.ScreenName,
                                           MakeAnalyticsPayload({{"Unlock_Level", ::SolVendar::Analytics::PayloadValue(level)}})));
}

} // namespace Client::Runtime::Analytics
