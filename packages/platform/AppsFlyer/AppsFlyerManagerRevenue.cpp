// The ad-revenue, milestone, retention and "GC_pro" events of the attribution manager.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/Clock.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/Firebase/FirebaseAnalyticsTracker.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar {

namespace {

// Multiplying by this, taking the floor and dividing again cuts an amount to five places:
// 0.0123456 becomes 1234.56, then 1234, then 0.01234.
const Engine::Decimal kFivePlaces(100000);

void LogUnreadable(const char* key) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line = "[SVDSDK][AppsFlyer] Failed to read the stored list ";
        line.append(key);
        logger->Log(line);
    }
}

// A JSON number or numeric text as a decimal (numbers through their shortest text).
Engine::Decimal ToDecimal(const Engine::Json& value) {
    if (value.is_string()) return Engine::Decimal::Parse(value.get<std::string>());
    // Going through the text keeps 0.05 exactly 0.05; the binary double would bring its small
    // error into the threshold sums.
    if (value.is_number()) return Engine::Decimal::Parse(value.dump());
    throw Engine::FormatError("not a number");
}

// A JSON array of decimals; none when the text is no such array.
std::optional<std::vector<Engine::Decimal>> DecimalList(const Engine::Json& array) {
    if (!array.is_array()) return std::nullopt;
    std::vector<Engine::Decimal> values;
    // One bad element rejects the whole list, since leaving it out would shift the thresholds
    // behind it to other milestone counts.
    try {
        for (const Engine::Json& value : array) values.push_back(ToDecimal(value));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return values;
}

// Written by hand so that each decimal keeps its own text and never becomes a double. The default
// thresholds give [0.05,0.02], which ParseDecimalList reads back.
std::string DecimalListText(const std::vector<Engine::Decimal>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text.append(",");
        text.append(values[i].ToString());
    }
    return text.append("]");
}

Engine::Json ParseText(std::string_view text) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    // Unreadable text becomes a JSON null, which is no array, so the list readers need only their
    // array check.
    return parsed.Value ? std::move(*parsed.Value) : Engine::Json();
}

} // namespace

// Rounds first, so at most five decimals are left and only zeros need adding: 2.5 becomes
// "2.50000", and 3 gets its point and becomes "3.00000". A midpoint goes away from zero, so
// 0.000005 gives "0.00001".
std::string FormatRevenue(const Engine::Decimal& value) {
    std::string text = Engine::Decimal::Round(value, 5, Engine::MidpointRounding::AwayFromZero).ToString();
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text.append(".");
    }
    while (text.size() - point - 1 < 5) text.append("0");
    return text;
}

Engine::Decimal AppsFlyerManager::CumulativeRevenue() const {
    return SettingsStoreEx::GetDecimal(Settings(), CumulativeRevenuePrefsKey, Engine::Decimal::Zero());
}
bool AppsFlyerManager::CustomClientRevenueThresholdReached() const { return Flag(CustomClientRevenueThresholdReachedPrefsKey); }
int AppsFlyerManager::ReachedThresholdsCount() const { return Settings().GetInt(ReachedThresholdsCountPrefsKey, 0); }
int AppsFlyerManager::CompletedGamesCount() const { return Settings().GetInt(CompletedGamesCountPrefsKey, 0); }
bool AppsFlyerManager::GcProEventLogged() const { return Flag(GcProEventLoggedPrefsKey); }
bool AppsFlyerManager::CustomRetentionEventWasSent() const { return Flag(CustomRetentionEventWasSentPrefsKey); }

std::optional<std::vector<Engine::Decimal>> AppsFlyerManager::ParseDecimalList(std::string_view text) { return DecimalList(ParseText(text)); }

std::optional<std::vector<double>> AppsFlyerManager::ParseDoubleList(std::string_view text) {
    const Engine::Json array = ParseText(text);
    // An empty array passes and gives an empty list, which differs from none: RevenueValues logs
    // none as unreadable.
    if (!array.is_array() || !std::all_of(array.begin(), array.end(), [](const Engine::Json& v) { return v.is_number(); })) return std::nullopt;
    std::vector<double> values;
    for (const Engine::Json& value : array) values.push_back(value.get<double>());
    return values;
}

std::vector<bool> AppsFlyerManager::ParseRetentionList(std::string_view text, bool& readable) {
    const Engine::Json array = ParseText(text);
    std::vector<bool> days;
    // A single entry that is no boolean discards all of them: "[true,1]" gives 15 false and
    // readable false, while "[true]" gives true followed by 14 false.
    readable = array.is_array() && std::all_of(array.begin(), array.end(), [](const Engine::Json& v) { return v.is_boolean(); });
    if (readable)
        for (const Engine::Json& value : array) days.push_back(value.get<bool>());
    // A list shorter than the time frame (a damaged setting) reads padded, never indexed past its end.
    if (days.size() < static_cast<std::size_t>(MaximumRetentionTimeframe)) days.resize(MaximumRetentionTimeframe, false);
    return days;
}

std::optional<std::vector<Engine::Decimal>> AppsFlyerManager::SavedRevenueThresholds() const {
    // No stored list is the normal state before the first milestone, so it is not logged; only a
    // list that is there and cannot be read is.
    if (!Settings().HasKey(SavedRevenueThresholdsPrefsKey)) return std::nullopt;
    std::optional<std::vector<Engine::Decimal>> values = ParseDecimalList(Settings().GetString(SavedRevenueThresholdsPrefsKey, ""));
    if (!values) LogUnreadable(SavedRevenueThresholdsPrefsKey);
    return values;
}

std::vector<double> AppsFlyerManager::RevenueValues() const {
    if (!Settings().HasKey(CpmValuesPrefsKey)) return {};
    std::optional<std::vector<double>> values = ParseDoubleList(Settings().GetString(CpmValuesPrefsKey, ""));
    if (values) return *values;
    LogUnreadable(CpmValuesPrefsKey);
    return {};
}

std::vector<bool> AppsFlyerManager::DaysRetentionTargetReached() const {
    bool readable = true;
    if (!Settings().HasKey(DaysRetentionTargetReachedPrefsKey)) return ParseRetentionList("[]", readable);
    std::vector<bool> days = ParseRetentionList(Settings().GetString(DaysRetentionTargetReachedPrefsKey, ""), readable);
    if (!readable) LogUnreadable(DaysRetentionTargetReachedPrefsKey);
    return days;
}

bool AppsFlyerManager::AdRevenueTimeframeEnded() {
    const float timeframe = RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_timeframe", 24.0f);
    const Engine::DateTime now = Engine::Clock::Get().UtcNow();
    const double hours = (now - m_services.stats().InstallDate().ToUniversalTime()).TotalHours();
    // Elapsed time is compared, not calendar days, and exactly 24 hours still lies inside the
    // default timeframe.
    return hours > static_cast<double>(timeframe);
}

void AppsFlyerManager::SendEventWithinAdRevenueTimeframe(const std::string& eventName, const std::optional<Analytics::TextPayload>& payload) {
    if (!AdRevenueTimeframeEnded()) SendEvent(eventName, payload);
}

// Both times are cut to midnight before subtracting, so this counts date changes: an install at
// 23:50 and a call at 00:10 give day 1 after twenty minutes. A clock set back before the install
// date gives a negative number.
int AppsFlyerManager::RetentionDay() {
    const Engine::DateTime today = Engine::Clock::Get().UtcNow().Date();
    const Engine::DateTime installDay = m_services.stats().InstallDate().ToUniversalTime().Date();
    return static_cast<int>((today - installDay).TotalDays());
}

void AppsFlyerManager::SendAdRevenue(const std::string& adProviderName, const std::string& networkName, const std::string& adUnit,
                                     const std::string& adFormat, double revenue) {
    // SendRevenue has to run before the milestone and threshold steps: they judge the cumulative
    // sum it returns, so an impression can itself reach a target. The first and last steps do not
    // use that sum.
    SendCpm(adFormat, revenue);
    const Engine::Decimal cumulative = SendRevenue(revenue);
    SendMilestone(adProviderName, networkName, adUnit, adFormat, revenue, cumulative);
    SendThreshold(adProviderName, networkName, adUnit, adFormat, revenue, cumulative);
    MarkRetentionDay(adFormat);
}

// The revenues of the first 100 interstitials.
void AppsFlyerManager::SendCpm(const std::string& adFormat, double revenue) {
    if (adFormat != "interstitial") return;
    std::vector<double> values = RevenueValues();
    // Once 100 values are stored the list stays as it is. New ones go to the end because
    // CompletedGame averages from the front.
    if (values.size() > 99) return;
    values.push_back(revenue);
    Settings().SetString(CpmValuesPrefsKey, Engine::Json(values).dump());
}

// "client_ad_revenue" with the amount cut down to five places; the rest is carried to the next
// impression. Returns the new cumulative revenue.
Engine::Decimal AppsFlyerManager::SendRevenue(double revenue) {
    const Engine::Decimal previous = SettingsStoreEx::GetDecimal(Settings(), RevenueReminderPrefsKey, Engine::Decimal::Zero());
    // Such an amount would spoil the stored sums, so it counts as 0; the impression still goes
    // through all the steps that follow.
    if (!std::isfinite(revenue) || std::abs(revenue) > 1e15) {
        if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log("[SVDSDK][AppsFlyer] Ignoring an ad revenue that is no finite amount");
        revenue = 0.0;
    }
    const Engine::Decimal total = Engine::Decimal::FromDouble(revenue) + previous;
    // The floor keeps the sent amount from exceeding the total. With 0.0000123 earned and 0.000009
    // carried over, the total is 0.0000213, so 0.00002 is sent and 0.0000013 is kept.
    const Engine::Decimal sent = Engine::Decimal::Floor(total * kFivePlaces) / kFivePlaces;
    SettingsStoreEx::SetDecimal(Settings(), RevenueReminderPrefsKey, total - sent);
    const Engine::Decimal cumulative = CumulativeRevenue() + sent;
    SettingsStoreEx::SetDecimal(Settings(), CumulativeRevenuePrefsKey, cumulative);
    // Only the event depends on the timeframe. The rest and the sum are already stored, so
    // milestones go on counting after it ends. An impression that does not reach 0.00001 still
    // sends the event, with "0.00000".
    if (!AdRevenueTimeframeEnded())
        SendEvent("client_ad_revenue", Analytics::TextPayload{{"af_currency", "USD"}, {"af_revenue", FormatRevenue(sent)}});
    return cumulative;
}

// The stored list once frozen, else the remote one, else 0.05 and 0.02.
std::vector<Engine::Decimal> AppsFlyerManager::RevenueThresholds() {
    // A saved list wins over the remote one, so a remote change cannot move the targets of a user
    // who has already reached a milestone.
    if (std::optional<std::vector<Engine::Decimal>> saved = SavedRevenueThresholds()) return *saved;
    const Engine::Json remote = RemoteConfig().Get<Engine::Json>("ccrtcumulative_thresholds");
    if (!remote.is_null()) {
        // An empty remote array is a valid list and is returned as it is; SendMilestone then sends
        // nothing.
        if (std::optional<std::vector<Engine::Decimal>> values = DecimalList(remote)) return *values;
        if (auto* logger = Solvendar::Logging::Logs().Error())
            logger->Log("[SVDSDK][AppsFlyer] Failed to read the remote list ccrtcumulative_thresholds");
    }
    return {Engine::Decimal::Parse("0.05"), Engine::Decimal::Parse("0.02")};
}

// At most one milestone per impression; the last threshold repeats for ever.
void AppsFlyerManager::SendMilestone(const std::string& provider, const std::string& network, const std::string& adUnit,
                                     const std::string& adFormat, double revenue, const Engine::Decimal& cumulative) {
    const std::vector<Engine::Decimal> thresholds = RevenueThresholds();
    if (thresholds.empty()) return;
    // A negative stored count would leave the target sum below empty, and any revenue would meet
    // it.
    const int reached = std::max(0, ReachedThresholdsCount());
    const std::size_t last = thresholds.size() - 1;
    const Engine::Decimal current = thresholds[std::min<std::size_t>(reached, last)];
    Engine::Decimal target;
    // The target is the sum of all steps up to and including the current one. With 0.05 and 0.02
    // the targets are 0.05, 0.07, 0.09 and so on. A jump to 0.08 sends the 0.05 milestone now and
    // leaves the 0.02 one for the next impression.
    for (int i = 0; i <= reached; ++i) target += thresholds[std::min<std::size_t>(i, last)];
    if (cumulative < target) return;
    // Stored before anything is sent, so a failure while sending does not repeat the milestone.
    Settings().SetInt(ReachedThresholdsCountPrefsKey, reached + 1);
    // Firebase gets the milestone at any time, the attribution service only within the timeframe.
    // Both get the value of this step, not the cumulative sum.
    Analytics::FirebaseAnalyticsTracker::SendCcrtCumulativeEvent(provider, network, adUnit, adFormat, revenue, current.ToDouble());
    if (!AdRevenueTimeframeEnded())
        SendEvent("ccrtcumulative", Analytics::TextPayload{{"af_currency", "USD"}, {"af_revenue", FormatRevenue(current)}});
    // The first milestone freezes the list in use, because the stored count has a meaning only
    // against the list it was counted with.
    if (!Settings().HasKey(SavedRevenueThresholdsPrefsKey)) Settings().SetString(SavedRevenueThresholdsPrefsKey, DecimalListText(thresholds));
}

void AppsFlyerManager::SendThreshold(const std::string& provider, const std::string& network, const std::string& adUnit,
                                     const std::string& adFormat, double revenue, const Engine::Decimal& cumulative) {
    if (CustomClientRevenueThresholdReached()) return;
    const float limit = RemoteConfig().GetFloatWithExplicitDefaultValue("appsflyer_client_ad_revenue_threshold", 50.0f);
    // The sum reaches the limit when it equals it: with the default, 49.99999 returns and 50 goes
    // on.
    if (cumulative < Engine::Decimal::FromFloat(limit)) return;
    Analytics::FirebaseAnalyticsTracker::SendCctrEvent(provider, network, adUnit, adFormat, revenue, cumulative.ToDouble());
    if (!AdRevenueTimeframeEnded()) SendEvent("CustomClientRevenueThresholdReached", Analytics::TextPayload{});
    // Set even when the timeframe is over and only Firebase was told, so the threshold is reported
    // once. It comes after the sends, so one that throws leaves the next impression to try again.
    StoreFlag(CustomClientRevenueThresholdReachedPrefsKey, true);
}

// A day counts at its first interstitial or rewarded impression; every retention event is
// decided then.
void AppsFlyerManager::MarkRetentionDay(const std::string& adFormat) {
    // Only the exact name "banner" is left out; any other format name marks the day.
    if (adFormat == "banner") return;
    // A negative day counts as day 0. Day 14 is the last one tracked, which keeps the index inside
    // a list of at least 15 entries.
    const int day = std::max(0, RetentionDay());
    if (day > MaximumRetentionTimeframe - 1) return;
    std::vector<bool> days = DaysRetentionTargetReached();
    // Only the first counting impression of a day gets past this point, so each event below goes
    // out at most once a day.
    if (days[day]) return;
    days[day] = true;
    Settings().SetString(DaysRetentionTargetReachedPrefsKey, Engine::Json(days).dump());
    // Day 0 is marked but has no event of its own; days 1 to 7 have.
    if (day >= 1 && day <= RetentionEventsTimeIntervalInDays) {
        SendEvent("retention_d" + std::to_string(day), std::nullopt);
        // The range ends after today's entry, so cumulative_ret_d3 needs days 0, 1, 2 and 3. A
        // missed day 2 therefore also rules out the cumulative events of days 3 to 7.
        if (std::all_of(days.begin(), days.begin() + day + 1, [](bool marked) { return marked; }))
            SendEvent("cumulative_ret_d" + std::to_string(day), std::nullopt);
    }
    const Engine::Json settingsJson = RemoteConfig().Get<Engine::Json>("appsflyer_retention_event_settings");
    if (settingsJson.is_null()) return;
    const auto settings = settingsJson.get<AppsFlyerCustomRetentionEventSettings>();
    // Day 0 counts too, so a time frame of 7 covers the eight entries 0 to 7. The sum is made in
    // 64 bits because adding 1 to the largest 32-bit value would overflow, and the clamp keeps the
    // range inside the list: 40 covers the whole list, -5 nothing.
    const std::size_t counted = static_cast<std::size_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(settings.TargetTimeFrame) + 1, 0,
                                                                                   static_cast<std::int64_t>(days.size())));
    const auto count = std::count(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(counted), true);
    // With 3 return times in a time frame of 7, marks on days 0, 2 and 5 send the event on day 5.
    // The stored flag keeps later days from sending it again.
    if (count >= settings.TargetReturnTimes && day <= settings.TargetTimeFrame && !CustomRetentionEventWasSent()) {
        SendEvent("cumulative_ret_dx", std::nullopt);
        StoreFlag(CustomRetentionEventWasSentPrefsKey, true);
    }
}

void AppsFlyerManager::CompletedGame() {
    const int games = CompletedGamesCount() + 1;
    // Each finished game is counted before the config is looked at, so games played without a
    // config count once one arrives. Of the configured entries only the first is used.
    Settings().SetInt(CompletedGamesCountPrefsKey, games);
    const std::vector<GcProEventConfig>& configs = gcProRemoteConfigProvider->Config();
    if (configs.empty()) return;
    const GcProEventConfig& config = configs.front();
    if (GcProEventLogged() || games < config.Games) return;
    // Stays -1 when InterstitialCount is 0 or too few revenues are stored, which is below any
    // target of zero or more and so holds the event back. A count above 100 is never met, as
    // SendCpm stores no more than 100 values.
    double average = -1.0;
    const std::vector<double> values = RevenueValues();
    if (config.InterstitialCount > 0 && values.size() >= static_cast<std::size_t>(config.InterstitialCount)) {
        double sum = 0.0;
        for (std::int32_t i = 0; i < config.InterstitialCount; ++i) sum += values[i];
        // Average revenue per impression times 1000 gives the CPM: five interstitials earning 0.06
        // together average 0.012, a CPM of 12.
        average = sum / config.InterstitialCount * 1000.0;
    }
    if (average < config.InterstitialAvgCpm || !IsFreshUserFireGcProEvent()) return;
    SendEvent("GC_pro", std::nullopt);
    Analytics::FirebaseAnalyticsTracker::SendGcProEvent();
    // Set after both sends; from then on finished games are only counted.
    StoreFlag(GcProEventLoggedPrefsKey, true);
}

} // namespace SolVendar
