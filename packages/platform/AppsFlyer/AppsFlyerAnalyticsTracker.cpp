/*
 * Filters analytics events through a remotely configured set of names and hands the listed ones to
 * the attribution manager. The set stays empty until Init has run, so events logged earlier are
 * dropped. Purchase revenue takes a separate static path that goes straight to the manager and
 * ignores the set.
 */
#include "packages/platform/AppsFlyer/AppsFlyerAnalyticsTracker.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Analytics {

AppsFlyerAnalyticsTracker::AppsFlyerAnalyticsTracker(ManagerAccess manager) : m_manager(std::move(manager)) {}

void AppsFlyerAnalyticsTracker::Init() {
    // The manager is obtained through the accessor at each use instead of being stored; the
    // accessor must therefore hold a callable target.
    m_manager().Init();
    InitEventWhitelist();
}

void AppsFlyerAnalyticsTracker::InitEventWhitelist() {
    RemoteConfig::RemoteConfig& remote = m_manager().RemoteConfig();
    // An empty array passes the check below, since all_of is true for no elements: it leaves the
    // set empty, blocks every event and keeps the text list from being read.
    const Engine::Json allowList = remote.Get<Engine::Json>("appsflyer_event_allowlist");
    // An array with anything but texts reads as absent, as the typed lookup would give it.
    if (allowList.is_array() && std::all_of(allowList.begin(), allowList.end(), [](const Engine::Json& name) { return name.is_string(); })) {
        std::set<std::string> names;
        for (const Engine::Json& name : allowList) names.insert(name.get<std::string>());
        // The array replaces the set, whereas the text list below adds to what is already there.
        eventWhitelist = std::move(names);
        return;
    }
    const std::optional<std::string> text = remote.GetString("appsflyer_event_whitelist");
    if (!text || text->empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text->find(',', start);
        // For "a,,b" this inserts "a", "" and "b"; in "a, b" the second name keeps its leading
        // space and matches only with it.
        eventWhitelist.insert(text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// Trimming comes before apostrophes are removed: "_Level 1's " becomes "Level_1s", but "'_a" keeps
// its underscore and gives "_a". A name of only spaces and underscores ends up empty.
std::string AppsFlyerAnalyticsTracker::AdaptEventName(const std::string& eventName) {
    const auto trimmed = [](char c) { return c == '_' || c == ' '; };
    std::size_t begin = 0;
    std::size_t end = eventName.size();
    while (begin < end && trimmed(eventName[begin])) ++begin;
    while (end > begin && trimmed(eventName[end - 1])) --end;
    std::string name;
    for (std::size_t i = begin; i < end; ++i) {
        if (eventName[i] == '\'') continue;
        name.push_back(eventName[i] == ' ' ? '_' : eventName[i]);
    }
    return name;
}

void AppsFlyerAnalyticsTracker::LogEventImplementation(Event e, std::optional<Engine::DateTime>) {
    // Only this copy is lower-cased for the lookup. List entries are compared as stored, so they
    // must be in lower case to match: "level_up" lets "Level_Up" through.
    std::string lower = e.Name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (eventWhitelist.count(lower) == 0) return;
    m_manager().SendEvent(e.Name, TextPayload{});
}

void AppsFlyerAnalyticsTracker::LogInAppPurchaseRevenue(AppsFlyerManager& manager, const std::string& currencyIsoCode,
                                                        const Engine::Decimal& revenue, const std::string& contentType) {
    manager.SendPurchaseEvent(currencyIsoCode, revenue, contentType);
}

} // namespace SolVendar::Analytics
