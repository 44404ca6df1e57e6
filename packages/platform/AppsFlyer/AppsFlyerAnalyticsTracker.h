#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Core/Decimal.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"

namespace SolVendar {
class AppsFlyerManager;
}

namespace SolVendar::Analytics {

// Forwards the allowed events to the attribution service through the attribution manager.
// - Init starts the manager, then fixes the allow-list: the remote array
//   "appsflyer_event_allowlist" when present, else the comma-separated remote text
//   "appsflyer_event_whitelist" (the texts between commas kept as they are, empty ones too).
// - An event goes out when the lower-cased adapted name is listed; it is sent under the
//   adapted name, in its own case, with an empty payload.
class AppsFlyerAnalyticsTracker final : public AnalyticsTracker {
public:
    using ManagerAccess = std::function<AppsFlyerManager&()>;

    explicit AppsFlyerAnalyticsTracker(ManagerAccess manager);

    std::string Name() const override { return "AppsFlyerAnalyticsTracker"; }
    void Init() override;
    void InitEventWhitelist();
    // "_" and spaces cut from both ends, inner spaces made "_", apostrophes removed.
    std::string AdaptEventName(const std::string& eventName) override;
    const std::set<std::string>& EventWhitelist() const noexcept { return eventWhitelist; }

    static void LogInAppPurchaseRevenue(AppsFlyerManager& manager, const std::string& currencyIsoCode, const Engine::Decimal& revenue,
                                        const std::string& contentType);

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) override;

private:
    ManagerAccess m_manager;
    std::set<std::string> eventWhitelist;
};

} // namespace SolVendar::Analytics
