#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time/DateTime.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Analytics {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void LogEvent(Event e, std::optional<Engine::DateTime> customTimestamp = std::nullopt) = 0;
};

class IAnalyticsEventProcessor {
public:
    virtual ~IAnalyticsEventProcessor() = default;
    // The event to use from then on.
    virtual Event ProcessEvent(Event e) = 0;
};

// The base of every tracker: LogEvent adapts the name of its own copy, then hands it to
// LogEventImplementation. Init, AdaptEventName and SetUserProperty do nothing by default.
class AnalyticsTracker : public IAnalyticsTracker {
public:
    void LogEvent(Event e, std::optional<Engine::DateTime> customTimestamp = std::nullopt) final {
        e.Name = AdaptEventName(e.Name);
        LogEventImplementation(std::move(e), customTimestamp);
    }
    virtual void Init() {}
    virtual std::string AdaptEventName(const std::string& eventName) { return eventName; }
    virtual void SetUserProperty(const std::string& /*key*/, const std::optional<std::string>& /*value*/) {}
    // The class name the facade's messages use.
    virtual std::string Name() const = 0;

protected:
    virtual void LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) = 0;
};

} // namespace SolVendar::Analytics
