/*
 * One template holds the whole sending logic, and four small final classes bind it to an event
 * name and a data type. Execute copies the caller's data into a generic record and forwards it to
 * the shared sender. Whether a screen is sent is settled at compile time by the data type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

// The objective events of weekly quests and the race: "Objective_Start", "Objective_Progress",
// "Objective_Complete" (with the record's screen) and "Objective_End" (no screen). Argument
// `ArgumentType` = `ArgumentValue` (either may be absent), no game type, the payload a copy of
// the additional entries (none without them).
namespace Client::Runtime::Analytics {

struct ObjectiveAnalyticsEventData {
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    std::optional<std::string> ScreenName;
};

// Having no ScreenName member is what makes the template leave the screen out; adding one here
// would make the end event send it.
struct ObjectiveEndAnalyticsEventData {
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
};

// One objective command: `EventName` is the event it sends.
template <const char* const& EventName, typename Data>
class ObjectiveAnalyticsEventCommand : public ::Commands::INoResponseCommand<Data> {
public:
    using EventData = Data;
    // The sender must not be null, since Execute dereferences it without a test.
    explicit ObjectiveAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender) : m_sender(std::move(sender)) {}

    void Execute(EventData data) override {
        AnalyticsEventData record(EventName);
        record.ArgumentType = data.ArgumentType;
        record.ArgumentValue = data.ArgumentValue;
        // For a data type without this member the test is false and the assignment is discarded,
        // so the template still compiles.
        if constexpr (requires { data.ScreenName; }) record.ScreenName = data.ScreenName;
        // The sender writes "" over absent values in the payload it is given. The copy takes those
        // writes, so a map that the caller shares between events keeps its absent entries.
        if (data.AdditionalPayload) record.Payload = std::make_shared<AnalyticsPayload>(*data.AdditionalPayload);
        m_sender->Execute(std::move(record));
    }

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
};

namespace ObjectiveEventNames {
// The template takes its name by reference to a variable, because a string literal cannot be a
// template argument. Being inline, each name is one object across all translation units, so the
// classes below have the same base everywhere.
inline constexpr const char* Start = "Objective_Start";
inline constexpr const char* Progress = "Objective_Progress";
inline constexpr const char* Complete = "Objective_Complete";
inline constexpr const char* End = "Objective_End";
} // namespace ObjectiveEventNames

// The inherited constructor is the only one needed, as the base keeps all the state.
class SendObjectiveStartAnalyticsEventCommand final
    : public ObjectiveAnalyticsEventCommand<ObjectiveEventNames::Start, ObjectiveAnalyticsEventData> {
public:
    using ObjectiveAnalyticsEventCommand::ObjectiveAnalyticsEventCommand;
};
class SendObjectiveProgressAnalyticsEventCommand final
    : public ObjectiveAnalyticsEventCommand<ObjectiveEventNames::Progress, ObjectiveAnalyticsEventData> {
public:
    using ObjectiveAnalyticsEventCommand::ObjectiveAnalyticsEventCommand;
};
class SendObjectiveCompleteAnalyticsEventCommand final
    : public ObjectiveAnalyticsEventCommand<ObjectiveEventNames::Complete, ObjectiveAnalyticsEventData> {
public:
    using ObjectiveAnalyticsEventCommand::ObjectiveAnalyticsEventCommand;
};
class SendObjectiveEndAnalyticsEventCommand final
    : public ObjectiveAnalyticsEventCommand<ObjectiveEventNames::End, ObjectiveEndAnalyticsEventData> {
public:
    using ObjectiveAnalyticsEventCommand::ObjectiveAnalyticsEventCommand;
};

} // namespace Client::Runtime::Analytics
