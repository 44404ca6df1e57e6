#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

// The live features' lifecycle events: "Event_Start", "Event_Progress", "Event_End",
// "Event_Complete", each with the game type of the record's mode and its screen. "type" =
// the event type and "level" lead the payload, except that Start, End and Complete leave both
// out for "Race" and "Streak"; the additional entries come last.
namespace Client::Runtime::Analytics {

struct EventStartAnalyticsEventData {
    std::string EventType;
    std::string EventId;
    std::string ScreenName;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
    std::string ArgumentType;
};
using EventCompleteAnalyticsEventData = EventStartAnalyticsEventData;

struct EventProgressAnalyticsEventData {
    std::string EventType;
    std::string EventId;
    std::string ScreenName;
    int Objective = 0;
    int TotalProgress = 0;
    int CurrentProgress = 0;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
};

struct EventEndAnalyticsEventData {
    std::string EventType;
    std::string EventId;
    std::string ScreenName;
    int ObjectivesLeft = -1;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;

    EventEndAnalyticsEventData(std::string eventType, std::string eventId, std::string screenName,
                               std::shared_ptr<AnalyticsPayload> additionalPayload, ::Client::Runtime::GameMode gameMode)
        : EventType(std::move(eventType)), EventId(std::move(eventId)), ScreenName(std::move(screenName)),
          AdditionalPayload(std::move(additionalPayload)), GameMode(gameMode) {}
    EventEndAnalyticsEventData(std::string eventType, std::string eventId, std::string screenName, int objectivesLeft,
                               std::shared_ptr<AnalyticsPayload> additionalPayload, ::Client::Runtime::GameMode gameMode)
        : EventType(std::move(eventType)), EventId(std::move(eventId)), ScreenName(std::move(screenName)),
          ObjectivesLeft(objectivesLeft), AdditionalPayload(std::move(additionalPayload)), GameMode(gameMode) {}
};

// The collaborators the four share.
class LiveEventAnalyticsCommandBase {
protected:
    LiveEventAnalyticsCommandBase(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile)
        : m_sender(std::move(sender)), m_profile(std::move(profile)) {}
    // "type" and "level", unless the type is "Race" or "Streak" and `always` is false.
    std::shared_ptr<AnalyticsPayload> TypeAndLevel(const std::string& eventType, bool always) const;

    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
};

// Argument `ArgumentType` = `EventId`.
class SendEventStartAnalyticsEventCommand final : public ::Commands::INoResponseCommand<EventStartAnalyticsEventData>,
                                                  LiveEventAnalyticsCommandBase {
public:
    using EventData = EventStartAnalyticsEventData;
    SendEventStartAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile)
        : LiveEventAnalyticsCommandBase(std::move(sender), std::move(profile)) {}
    void Execute(EventData data) override;
};

// Argument "Id" = `EventId`; payload "type", "level" (always), "mission_objective",
// "progress", "objective_count", then the additional entries.
class SendEventProgressAnalyticsEventCommand final
    : public ::Commands::INoResponseCommand<EventProgressAnalyticsEventData>,
      LiveEventAnalyticsCommandBase {
public:
    using EventData = EventProgressAnalyticsEventData;
    SendEventProgressAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile)
        : LiveEventAnalyticsCommandBase(std::move(sender), std::move(profile)) {}
    void Execute(EventData data) override;
};

// Argument "event_id" = `EventId`; "mission_objective" = objectives left when above 0; also
// sent to attribution as "Event_End".
class SendEventEndAnalyticsEventCommand final : public ::Commands::INoResponseCommand<EventEndAnalyticsEventData>,
                                                LiveEventAnalyticsCommandBase {
public:
    using EventData = EventEndAnalyticsEventData;
    SendEventEndAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile)
        : LiveEventAnalyticsCommandBase(std::move(sender), std::move(profile)) {}
    void Execute(EventData data) override;
};

// Argument `ArgumentType` = `EventId`.
class SendEventCompleteAnalyticsEventCommand final
    : public ::Commands::INoResponseCommand<EventCompleteAnalyticsEventData>,
      LiveEventAnalyticsCommandBase {
public:
    using EventData = EventCompleteAnalyticsEventData;
    SendEventCompleteAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile)
        : LiveEventAnalyticsCommandBase(std::move(sender), std::move(profile)) {}
    void Execute(EventData data) override;
};

} // namespace Client::Runtime::Analytics
