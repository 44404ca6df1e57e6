#pragma once

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics::Testing {

// Stand-ins of the platform analytics and the attribution service: they record every call and
// throw when told to (the platform for every event, attribution for the names listed).
struct RecordingAnalyticsOutlets {
    using Text = std::optional<std::string>;
    struct PlatformEvent {
        std::string name;
        Text argumentType, argumentValue, gameType, screenName;
        std::shared_ptr<::SolVendar::Analytics::ObjectPayload> payload;
    };
    using AttributionEvent = std::pair<std::string, std::optional<::SolVendar::Analytics::TextPayload>>;

    std::vector<PlatformEvent> platform;
    std::vector<AttributionEvent> attribution;
    bool platformThrows = false;
    std::set<std::string> attributionThrowsFor;

    AnalyticsOutlets Outlets() {
        AnalyticsOutlets outlets;
        outlets.LogEvent = [this](const std::string& name, const Text& argumentType, const Text& argumentValue,
                                  const Text& gameType, const Text& screenName,
                                  std::shared_ptr<::SolVendar::Analytics::ObjectPayload> payload) {
            if (platformThrows) throw std::runtime_error("platform analytics down");
            platform.push_back({name, argumentType, argumentValue, gameType, screenName, std::move(payload)});
        };
        outlets.SendAttributionEvent = [this](const std::string& name,
                                              const std::optional<::SolVendar::Analytics::TextPayload>& values) {
            if (attributionThrowsFor.count(name)) throw std::runtime_error("attribution down for " + name);
            attribution.emplace_back(name, values);
        };
        return outlets;
    }
};

// A sender that keeps the records it is given instead of sending them.
class RecordingSender final : public SendGenericAnalyticsEventCommand {
public:
    RecordingSender() : SendGenericAnalyticsEventCommand(AnalyticsOutlets{}) {}
    void Execute(AnalyticsEventData data) override { sent.push_back(std::move(data)); }
    std::vector<AnalyticsEventData> sent;
};

} // namespace Client::Runtime::Analytics::Testing
