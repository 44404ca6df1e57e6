#pragma once

#include <string>
#include <vector>

#include "packages/platform/Analytics/AnalyticsTracker.h"

namespace SolVendar::Analytics {

// Records every event it gets as JSON text ("Name", "GameType", "ScreenName", "ArgumentType",
// "ArgumentValue", "Subgame", "Payload"; absent values null; the text payload is not written)
// in one process-wide list, for a UI-test driver.
class AltTesterTracker final : public AnalyticsTracker {
public:
    std::string Name() const override { return "AltTesterTracker"; }
    // The texts recorded so far; the list starts again empty.
    static std::vector<std::string> GetLoggedEvents();

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) override;
};

} // namespace SolVendar::Analytics
