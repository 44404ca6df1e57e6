#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "packages/platform/Firebase/FirebaseService.h"

namespace SolVendar::Analytics {

// Forwards events to the analytics and crash-report service (IFirebaseService::Instance()).
// - Init subscribes to the advertising-id refresh and starts the dependency check; its end
//   completes CheckDependenciesTCS (whatever the outcome) and, when the service is available,
//   switches collection on. Until then, and for good after a failed check, the tracker and the
//   static revenue operations send nothing.
// - Sent: the adapted name and the payload (object payload converted, else the text payload);
//   no other field of the event, no timestamp.
class FirebaseAnalyticsTracker final : public AnalyticsTracker {
public:
    static constexpr int EventNameMaxLength = 40;

    std::string Name() const override { return "FirebaseAnalyticsTracker"; }
    void Init() override;
    // Spaces, "-", "[" and "]" become "_"; at most 40 UTF-16 units are kept.
    std::string AdaptEventName(const std::string& eventName) override;
    void SetUserProperty(const std::string& key, const std::optional<std::string>& value) override;

    // One payload entry as a parameter, or none (see the conversion table in the source).
    static std::optional<Firebase::Parameter> ConvertToFirebaseParameter(const ObjectPayload::Entry& entry);

    static void SendAdRevenue(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                              const std::string& adFormat, double revenue);
    static std::vector<Firebase::Parameter> CreateAdRevenuePayload(const std::string& adProviderName, const std::string& networkName,
                                                                   const std::string& adUnit, const std::string& adFormat, double revenue);
    static void SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                                        const std::string& adFormat, double revenue, double threshold);
    static void SendCctrEvent(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                              const std::string& adFormat, double revenue, double cumulativeRevenue);
    static void SendGcProEvent();
    // "user_att_opt_in" while available and tracking is authorised.
    static void OnIdfaForceRefreshed();

    // Completed with true when the dependency check has ended (the crash metadata waits for it).
    static Engine::TaskCompletionSource<bool>& CheckDependenciesTCS();
    static bool IsFirebaseAvailable() noexcept;
    // Unavailable again with a fresh completion source.
    static void ResetForTests();

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) override;

private:
    Engine::Connection m_idfaRefreshed;
};

} // namespace SolVendar::Analytics
