/*
 * Builds the start, progress, end and complete records of live events. Each Execute takes its
 * first entries from the shared TypeAndLevel, adds its own figures, merges the additional entries
 * and passes the record to the sender. The sender and profile are held by the common base and are
 * dereferenced without a null test.
 */
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

// Returns a new payload on each call, which the callers fill further without touching their input.
// "Race" with always = false gives an empty payload and does not read the profile; "Race" with
// always = true gives both entries.
std::shared_ptr<AnalyticsPayload> LiveEventAnalyticsCommandBase::TypeAndLevel(const std::string& eventType, bool always) const {
    auto payload = MakeAnalyticsPayload();
    if (always || (eventType != MetaEvents::Race && eventType != MetaEvents::Streak)) {
        payload->Set("type", PayloadValue(eventType));
        payload->Set("level", PayloadValue(EventBuilder::LevelNumber(*m_profile)));
    }
    return payload;
}

void SendEventStartAnalyticsEventCommand::Execute(EventData data) {
    auto payload = TypeAndLevel(data.EventType, false);
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    m_sender->Execute(EventBuilder::Record(Events::EventStart, data.ArgumentType, data.EventId, GameModeName(data.GameMode),
                                           data.ScreenName, std::move(payload)));
}

void SendEventProgressAnalyticsEventCommand::Execute(EventData data) {
    // Progress passes true, so "Race" and "Streak" events keep their type and level here.
    auto payload = TypeAndLevel(data.EventType, true);
    payload->Set("mission_objective", PayloadValue(data.Objective));
    // A total of 7 with a current progress of 2 is sent as progress 7 and objective_count 2.
    payload->Set("progress", PayloadValue(data.TotalProgress));
    payload->Set("objective_count", PayloadValue(data.CurrentProgress));
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    m_sender->Execute(EventBuilder::Record(Events::EventProgress, "Id", data.EventId, GameModeName(data.GameMode),
                                           data.ScreenName, std::move(payload)));
}

void SendEventEndAnalyticsEventCommand::Execute(EventData data) {
    auto payload = TypeAndLevel(data.EventType, false);
    // The constructor without a count leaves -1, which is skipped just like 0; 3 objectives left
    // is sent as 3.
    if (data.ObjectivesLeft > 0) payload->Set("mission_objective", PayloadValue(data.ObjectivesLeft));
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    // The trailing list names the attribution events, which makes the sender issue a second
    // message. Its text map also carries event_id, so a "Race" end without extra entries still
    // identifies the event there.
    m_sender->Execute(EventBuilder::Record(Events::EventEnd, "event_id", data.EventId, GameModeName(data.GameMode),
                                           data.ScreenName, std::move(payload), std::vector<std::string>{Events::EventEnd}));
}

void SendEventCompleteAnalyticsEventCommand::Execute(EventData data) {
    auto payload = TypeAndLevel(data.EventType, false);
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    m_sender->Execute(EventBuilder::Record(Events::EventComplete, data.ArgumentType, data.EventId, GameModeName(data.GameMode),
                                           data.ScreenName, std::move(payload)));
}

} // namespace Client::Runtime::Analytics
