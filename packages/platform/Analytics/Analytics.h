#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"

namespace SolVendar::Analytics {

// One analytics event as the platform services report it.
struct AnalyticsEvent {
    std::string name;
    std::optional<std::string> argumentType;
    std::optional<std::string> argumentValue;
    std::optional<Engine::Json> payload;
};

// The analytics facade the platform services log through. Until a tracker pipeline is
// installed (SetSink), events go nowhere. Main thread only.
class Analytics final {
public:
    using Sink = std::function<void(const AnalyticsEvent&)>;

    static void LogEvent(std::string_view eventName, std::optional<Engine::Json> payload = std::nullopt);
    static void LogEvent(std::string_view eventName, std::string_view argumentType, std::string_view argumentValue,
                         std::optional<Engine::Json> payload = std::nullopt);

    // Replaces the sink (an empty one drops events); returns the previous one.
    static Sink SetSink(Sink sink);

    Analytics() = delete;
};

// Installs a sink for its lifetime (tests), then puts the previous one back.
class ScopedAnalyticsSink final {
public:
    explicit ScopedAnalyticsSink(Analytics::Sink sink) : m_previous(Analytics::SetSink(std::move(sink))) {}
    ~ScopedAnalyticsSink() { Analytics::SetSink(std::move(m_previous)); }
    ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
    ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

private:
    Analytics::Sink m_previous;
};

} // namespace SolVendar::Analytics
