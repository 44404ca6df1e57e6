#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "packages/commands/Commands/INoResponseCommand.h"
#include "packages/platform/Analytics/Event.h"

namespace Client::Runtime::Analytics {

// Where the sender's events go: the platform analytics and the attribution service.
struct AnalyticsOutlets {
    using Text = std::optional<std::string>;
    using LogEventFn = std::function<void(const std::string& eventName, const Text& argumentType, const Text& argumentValue,
                                          const Text& gameType, const Text& screenName,
                                          std::shared_ptr<::SolVendar::Analytics::ObjectPayload> payload)>;
    using SendAttributionEventFn =
        std::function<void(const std::string& eventName, const std::optional<::SolVendar::Analytics::TextPayload>& values)>;

    LogEventFn LogEvent;
    SendAttributionEventFn SendAttributionEvent;

    // The SDK's analytics facade and attribution wrapper, read at every call.
    static AnalyticsOutlets Platform();
};

// The one way out for the game's analytics events.
// - Absent payload values are replaced by "" in the caller's map; then the platform analytics
//   gets the name, argument type and value, game type, screen and payload, in that order.
//   A failure of either step is logged with the exception and the call goes on.
// - Then one attribution event per attribution name, in order, each built from the record
//   alone: the payload as text (bools "True"/"False", integers in decimal, absent ""), and the
//   argument type -> value when the type is not empty (it replaces a payload key of that
//   name); no map when there is neither. Each is guarded on its own. At the platform's Verbose
//   level each is also written as a debug line.
// Nothing reaches the caller. Main thread only: one scratch list serves every call.
class SendGenericAnalyticsEventCommand : public ::Commands::INoResponseCommand<AnalyticsEventData> {
public:
    SendGenericAnalyticsEventCommand() : SendGenericAnalyticsEventCommand(AnalyticsOutlets::Platform()) {}
    explicit SendGenericAnalyticsEventCommand(AnalyticsOutlets outlets) : m_outlets(std::move(outlets)) {}

    void Execute(AnalyticsEventData data) override;

    // The attribution copy of a record: the text map described above, or none.
    static std::optional<::SolVendar::Analytics::TextPayload> AttributionValues(const AnalyticsEventData& data);
    // A payload value as its default text.
    static std::string TextOf(const ::SolVendar::Analytics::PayloadValue& value);

private:
    void LogOnPlatform(const AnalyticsEventData& data);
    void SendAttributionEvents(const AnalyticsEventData& data);

    AnalyticsOutlets m_outlets;
    std::vector<std::string> m_absentKeys; // scratch, cleared and reused by every call
};

} // namespace Client::Runtime::Analytics
