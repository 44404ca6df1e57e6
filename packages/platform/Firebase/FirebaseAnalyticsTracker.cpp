/*
 * Passes analytics events, user properties and ad revenue on to the Firebase service once its
 * dependency check has succeeded. Init starts the check, CheckDependencies records its outcome in
 * one process-wide State, and each sender looks at that state first and drops its data, without
 * queueing, while the service is unavailable. Payload entries go through
 * ConvertToFirebaseParameter one at a time; the revenue senders share CreateAdRevenuePayload and
 * call the service directly, so their event names do not pass through AdaptEventName.
 */
#include "packages/platform/Firebase/FirebaseAnalyticsTracker.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "packages/platform/Display/Display.h"

namespace SolVendar::Analytics {

namespace {

// Held outside the tracker because the static senders have no instance to ask; all trackers
// therefore share one outcome.
struct State {
    bool available = false;
    std::unique_ptr<Engine::TaskCompletionSource<bool>> checked = std::make_unique<Engine::TaskCompletionSource<bool>>();
};
State& Shared() {
    static State state;
    return state;
}

Engine::Task<> CheckDependencies() {
    // The completion source of this check: a reset meanwhile starts a new one.
    Engine::TaskCompletionSource<bool> checked = *Shared().checked;
    // Starts as unavailable so that a check that throws counts like one that reports failure: the
    // exception is logged and available is not set.
    Firebase::DependencyStatus status = Firebase::DependencyStatus::UnavailableOther;
    try {
        status = co_await Firebase::IFirebaseService::Instance().CheckAndFixDependenciesAsync();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[SVDSDK][Analytics] Firebase dependency check");
    }
    checked.TrySetResult(true);
    if (status == Firebase::DependencyStatus::Available) {
        Firebase::IFirebaseService::Instance().SetAnalyticsCollectionEnabled(true);
        Shared().available = true;
    }
}

void Log(const std::string& name, const std::vector<Firebase::Parameter>& parameters) {
    // An event that had no parameters, or whose entries were all dropped, goes out through the
    // name-only overload instead of with an empty list.
    if (parameters.empty()) {
        Firebase::IFirebaseService::Instance().LogEvent(name);
    } else {
        Firebase::IFirebaseService::Instance().LogEvent(name, parameters);
    }
}

} // namespace

// The reference points into the shared State and dangles after ResetForTests; code that waits
// across a reset needs its own copy, as CheckDependencies takes.
Engine::TaskCompletionSource<bool>& FirebaseAnalyticsTracker::CheckDependenciesTCS() { return *Shared().checked; }
bool FirebaseAnalyticsTracker::IsFirebaseAvailable() noexcept { return Shared().available; }

void FirebaseAnalyticsTracker::ResetForTests() {
    Shared().available = false;
    Shared().checked = std::make_unique<Engine::TaskCompletionSource<bool>>();
}

void FirebaseAnalyticsTracker::Init() {
    m_idfaRefreshed = IDFAHelper::ForceRefreshed().Connect([] { OnIdfaForceRefreshed(); });
    CheckDependencies().Forget();
}

std::string FirebaseAnalyticsTracker::AdaptEventName(const std::string& eventName) {
    std::string name = eventName;
    // The four replaced characters are ASCII, so the bytes of multi-byte UTF-8 characters are left
    // alone. "Level Up-[3]" becomes "Level_Up__3_"; different names can therefore end up equal.
    for (char& c : name)
        if (c == ' ' || c == '-' || c == '[' || c == ']') c = '_';
    return std::string(Engine::Strings::TruncateUtf16(name, EventNameMaxLength));
}

void FirebaseAnalyticsTracker::SetUserProperty(const std::string& key, const std::optional<std::string>& value) {
    if (!IsFirebaseAvailable()) return;
    Firebase::IFirebaseService::Instance().SetUserProperty(key, value.value_or(std::string()));
}

// bool: text "True"/"False"; 16- and 32-bit integers of both signs and signed 64-bit: integer;
// unsigned 64-bit, float and double: float; text: text; anything else (Decimal, bytes of
// either sign, JSON) has no parameter.
std::optional<Firebase::Parameter> FirebaseAnalyticsTracker::ConvertToFirebaseParameter(const ObjectPayload::Entry& entry) {
    return std::visit(
        [&entry](const auto& value) -> std::optional<Firebase::Parameter> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return Firebase::Parameter{entry.first, std::string(value ? "True" : "False")};
            } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> ||
                                 std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t>) {
                return Firebase::Parameter{entry.first, static_cast<std::int64_t>(value)};
            } else if constexpr (std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
                // Unsigned 64-bit values can exceed the signed range, hence the float; above 2^53
                // it rounds, so 9007199254740993 arrives as 9007199254740992.
                return Firebase::Parameter{entry.first, static_cast<double>(value)};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return Firebase::Parameter{entry.first, value};
            } else {
                // LogEventImplementation skips such an entry without a log line; a type newly
                // added to the payload lands here until it gets a branch of its own.
                return std::nullopt;
            }
        },
        entry.second.Value());
}

void FirebaseAnalyticsTracker::LogEventImplementation(Event e, std::optional<Engine::DateTime>) {
    if (!IsFirebaseAvailable()) return;
    std::vector<Firebase::Parameter> parameters;
    // An object payload wins even when it is empty or none of its entries converts; the text
    // payload is read only when there is no object payload.
    if (e.Payload) {
        for (const ObjectPayload::Entry& entry : *e.Payload)
            if (std::optional<Firebase::Parameter> parameter = ConvertToFirebaseParameter(entry)) parameters.push_back(std::move(*parameter));
    } else if (e.PayloadString) {
        for (const TextPayload::Entry& entry : *e.PayloadString) parameters.push_back({entry.first, entry.second});
    }
    Log(e.Name, parameters);
}

// The revenue goes out unconverted with the currency fixed to USD, so callers must pass US
// dollars.
std::vector<Firebase::Parameter> FirebaseAnalyticsTracker::CreateAdRevenuePayload(const std::string& adProviderName,
                                                                                  const std::string& networkName, const std::string& adUnit,
                                                                                  const std::string& adFormat, double revenue) {
    return {{"ad_platform", adProviderName}, {"ad_source", networkName}, {"ad_unit_name", adUnit},
            {"ad_format", adFormat},         {"value", revenue},         {"currency", std::string("USD")}};
}

void FirebaseAnalyticsTracker::SendAdRevenue(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                                             const std::string& adFormat, double revenue) {
    if (!IsFirebaseAvailable()) return;
    const std::vector<Firebase::Parameter> parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    // Each call sends six events with identical parameters, so adding up revenue across these
    // names would count the same amount six times.
    for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                             "client_ad_revenue_5", "ad_impression"})
        Firebase::IFirebaseService::Instance().LogEvent(name, parameters);
}

void FirebaseAnalyticsTracker::SendCcrtCumulativeEvent(const std::string& adProviderName, const std::string& networkName,
                                                       const std::string& adUnit, const std::string& adFormat, double revenue,
                                                       double threshold) {
    if (!IsFirebaseAvailable()) return;
    std::vector<Firebase::Parameter> parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    // Mind the names: "value" carries the revenue argument and "revenue" the threshold. With
    // revenue 0.02 and threshold 0.5 the event holds value 0.02 and revenue 0.5.
    parameters.push_back({"revenue", threshold});
    Firebase::IFirebaseService::Instance().LogEvent("ccrtcumulative", parameters);
}

void FirebaseAnalyticsTracker::SendCctrEvent(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                                             const std::string& adFormat, double revenue, double cumulativeRevenue) {
    if (!IsFirebaseAvailable()) return;
    std::vector<Firebase::Parameter> parameters = CreateAdRevenuePayload(adProviderName, networkName, adUnit, adFormat, revenue);
    parameters.push_back({"cumulative_revenue", cumulativeRevenue});
    Firebase::IFirebaseService::Instance().LogEvent("CustomClientRevenueThresholdReached", parameters);
}

void FirebaseAnalyticsTracker::SendGcProEvent() {
    if (IsFirebaseAvailable()) Firebase::IFirebaseService::Instance().LogEvent("GC_pro");
}

// A refresh that comes before the dependency check succeeds sends nothing and is not made up for
// later; each authorised refresh after it logs the event again.
void FirebaseAnalyticsTracker::OnIdfaForceRefreshed() {
    if (IsFirebaseAvailable() && IDFAPlugin::AuthorizationStatus() == IDFAPlugin::Status::Authorized)
        Firebase::IFirebaseService::Instance().LogEvent("user_att_opt_in");
}

} // namespace SolVendar::Analytics
