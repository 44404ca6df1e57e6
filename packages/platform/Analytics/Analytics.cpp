#include "packages/platform/Analytics/Analytics.h"

#include <exception>
#include <utility>

#include "engine/Core/Log.h"

namespace SolVendar::Analytics {
namespace {

Analytics::Sink& CurrentSink() {
    static Analytics::Sink sink;
    return sink;
}

void Deliver(AnalyticsEvent event) {
    const Analytics::Sink sink = CurrentSink(); // a sink may replace itself while it runs
    if (!sink) return;
    try {
        sink(event);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "analytics sink");
    }
}

} // namespace

void Analytics::LogEvent(std::string_view eventName, std::optional<Engine::Json> payload) {
    Deliver(AnalyticsEvent{std::string(eventName), std::nullopt, std::nullopt, std::move(payload)});
}

void Analytics::LogEvent(std::string_view eventName, std::string_view argumentType, std::string_view argumentValue,
                         std::optional<Engine::Json> payload) {
    Deliver(AnalyticsEvent{std::string(eventName), std::string(argumentType), std::string(argumentValue), std::move(payload)});
}

Analytics::Sink Analytics::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

} // namespace SolVendar::Analytics
