/*
 * Decides whether an interstitial may be shown at a placement, and supplies cross-promotion units
 * and retry waits, all from the current AdsConfig. CheckIfInterstitialAvailableForPlacement runs
 * the registered restrictions in order, and a request they accept at once updates the show times,
 * the show count and the custom counters that the next request is judged by. RewardedVideoShown
 * feeds rewarded times and selected counters into the same rules. UpdateConfig swaps the whole
 * configuration but leaves this history in place. InterstitialShown counts cross-promotions in
 * daily and lifetime storage, where InterstitialAdUnitOverride looks them up.
 */
#include "packages/ads/Config/AdsConfigManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Config/AdsRemoteKeys.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Storage/Storage.h"
#include "packages/platform/Storage/StoreKey.h"

namespace SolVendar::Ads {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Invariant number text as the log lines show it ("Infinity" for a clock never started).
std::string Number(double value) {
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

// One step of a left fold whose start value is true for "and" and false for "or". The value is
// computed before the call, so later rules are still run and logged after the outcome is settled.
// Another or missing operator returns start, which the callers have then set to false.
bool Combine(const std::optional<std::string>& op, bool start, bool value) {
    if (op == "or") return start || value;
    if (op == "and") return start && value;
    return start;
}

} // namespace

AdsConfigManager::AdsConfigManager(AdManager& owner)
    : adManager(owner), config(std::make_unique<AdsConfig>()), probabilyCheckRandom(Engine::Random::SharedSource()) {
    if (RemoteConfig::RemoteConfig* remote = adManager.RemoteConfigService())
        m_configUpdated = remote->Updated.Connect([this] { UpdateConfig(); });
    UpdateConfig();
    // The order of registration is the order in which the checks run. These keys also name the
    // results in the Ad_Check payload, and registering one again replaces the built-in check.
    RegisterInterstitialRestriction("newcomers_result", [this](const std::string& id) { return CheckNewcomersRestrictions(id); });
    RegisterInterstitialRestriction("frequency_result", [this](const std::string& id) { return CheckFrequencyRestrictions(id); });
    RegisterInterstitialRestriction("probability_result", [this](const std::string& id) { return CheckProbabilityRestrictions(id); });
    RegisterInterstitialRestriction("interstitial_cpm_result", [this](const std::string& id) { return CheckInterstitialCpmRestriction(id); });
}

void AdsConfigManager::UpdateConfig() {
    RemoteConfig::RemoteConfig* remote = adManager.RemoteConfigService();
    // Built aside and swapped in at the end, so a failed read does not leave a half-read
    // configuration. The swap destroys the old object, and with it whatever a Placement, Group or
    // Rule pointer or reference led to.
    auto next = std::make_unique<AdsConfig>();
    if (remote) {
        try {
            *next = remote->GetObject<AdsConfig>(AdsRemoteKeys::AdRemoteConfig);
        } catch (...) {
            Engine::Log::Exception(std::current_exception(), "[SVDSDK][Ads] Failed to read the ad configuration; the defaults apply");
            *next = AdsConfig{};
        }
    }
    config = std::move(next);
}

float AdsConfigManager::TotalPauseTime() const { return adManager.TotalPauseTime(); }

// The pointer leads into the live configuration and is good only until UpdateConfig runs. It is
// not const because the time-based check stores default placements in the rule.
Placement* AdsConfigManager::FindPlacement(const std::string& placementId) {
    if (!config->Placements) return nullptr;
    const auto it = config->Placements->find(placementId);
    return it == config->Placements->end() ? nullptr : &it->second;
}

// A true answer from the restrictions is recorded as a show, so ask only when the ad is about to
// be displayed: asking again restarts the time rules and raises the count once more. The early
// answers before the loop neither record anything nor send the event.
bool AdsConfigManager::CheckIfInterstitialAvailableForPlacement(const std::string& placementId, const std::optional<AdInfo>& adInfo) {
    Logger::Log("[SVDSDK][Ads] Checking config rules for placement \"{}\"", placementId);
    if (placementId == DebugAlwaysShowPlacement) {
        Logger::Log("[SVDSDK][Ads] Debug always show placement -> True");
        return true;
    }
    if (!config->Placements) {
        Logger::Log("[SVDSDK][Ads] Config.Placements is null -> True");
        return true;
    }
    if (!config->Placements->contains(placementId)) {
        Logger::Log("[SVDSDK][Ads] No configuration for placement \"{}\" -> False", placementId);
        return false;
    }
    // Restrictions receive only the placement id, so the CPM check reads the ad from here.
    interstitialAdInfo = adInfo;

    auto payload = Analytics::MakePayload();
    bool result = true;
    // A check may replace the list (a registration from inside one): iterate a copy.
    const auto restrictions = interstitialRestrictions;
    for (const auto& [key, check] : restrictions) {
        // Run before result is looked at, so a failed check does not stop the rest: each result
        // reaches the payload, and the newcomers count still grows.
        const bool passed = check(placementId);
        payload->Set(key, BoolText(passed));
        result = result && passed;
    }
    payload->Set("placement_id", placementId);
    payload->Set("date_time", Engine::DateTime::UtcNow().ToString("MM/dd/yyyy HH:mm:ss"));
    payload->Set("show_ad", BoolText(result));
    adManager.PlatformAnalytics().LogEvent(AnalyticEvents::AdCheck, payload);

    Logger::Log("[SVDSDK][Ads] Final config result for placement \"{}\" -> {}", placementId, BoolText(result));
    if (!result) return false;
    interstitialShownTimes[placementId] = DateTimeWithPause::UtcNow(TotalPauseTime());
    ++interstitialShownCount;
    ResetCustomCounters();
    return true;
}

// Counts the request before a limit can refuse it, in a stored number shared by the placements
// that have this restriction. With BlockFirstImpressions at 2, counts 1 and 2 fail and 3 moves on
// to the time rule.
bool AdsConfigManager::CheckNewcomersRestrictions(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    if (!placement || !placement->Restrictions || !placement->Restrictions->NewcomersRestrictions) return true;
    const NewcomersRestriction restriction = *placement->Restrictions->NewcomersRestrictions;
    const int count = NewcomersIntertstitialCount() + 1;
    SetNewcomersIntertstitialCount(count);

    SDKStats* stats = adManager.StatsService();
    // Without a stats service the run is treated as a later one, so FirstSessionOnly restrictions
    // pass.
    const bool firstStartup = stats && stats->FirstStartup();
    if (!firstStartup && restriction.FirstSessionOnly) return true;

    const bool countPassed = count > restriction.BlockFirstImpressions;
    Logger::Log("[SVDSDK][Ads] Newcomers count rule: {} > {} -> {}", count, restriction.BlockFirstImpressions, BoolText(countPassed));
    if (!countPassed) return false;

    const float seconds = adManager.LifetimeSessionLength(restriction.TimeCountsInBackground);
    const bool timePassed = seconds > restriction.BlockFirstSeconds;
    Logger::Log("[SVDSDK][Ads] Newcomers time rule: {} > {} -> {}", Number(seconds), Number(restriction.BlockFirstSeconds),
                BoolText(timePassed));
    return timePassed;
}

bool AdsConfigManager::CheckFrequencyRestrictions(const std::string& placementId) {
    Placement* placement = FindPlacement(placementId);
    if (!placement || !placement->Restrictions || !placement->Restrictions->FrequencyRestrictions) return true;
    FrequencyRestrictions& frequency = *placement->Restrictions->FrequencyRestrictions;
    bool result = frequency.Operator == "and";
    if (frequency.Groups)
        for (Group& group : *frequency.Groups) result = Combine(frequency.Operator, result, CheckGroupRules(group));
    return result;
}

bool AdsConfigManager::CheckGroupRules(Group& group) {
    bool result = group.Operator == "and";
    if (group.Rules)
        for (Rule& rule : *group.Rules) result = Combine(group.Operator, result, CheckRule(rule));
    return result;
}

bool AdsConfigManager::CheckRule(Rule& rule) {
    if (rule.Type == "time_based") return CheckTimeBasedRule(rule);
    if (rule.Type == "custom") return CheckCustomRule(rule);
    // An unknown type passes, which settles an "or" group as true.
    return true;
}

std::vector<std::string> AdsConfigManager::DefaultMinTimePlacements(const Rule& rule) {
    std::vector<std::string> placements;
    if (rule.ResetTimerAfterInterstitial) placements.emplace_back("any_int");
    if (rule.ResetTimerAfterRewardedVideo) placements.emplace_back("any_rv");
    return placements;
}

// Gives the seconds since the latest show that matches one of the names: shows 40 and 15 seconds
// ago give 15. Infinity remains when nothing matches, so a finite minimum is passed before the
// first show.
double AdsConfigManager::TimeFrom(const std::vector<std::string>& placements, bool includePauseTime) const {
    const float pause = TotalPauseTime();
    double elapsed = std::numeric_limits<double>::infinity();
    for (const std::string& name : placements) {
        // "any_int" matches each interstitial placement, "any_rv" in the next loop each rewarded
        // one, and "any" both.
        for (const auto& [placement, stamp] : interstitialShownTimes)
            if (name == placement || name == "any_int" || name == "any")
                elapsed = std::min(elapsed, stamp.SecondsPassed(includePauseTime, pause));
        for (const auto& [placement, stamp] : rewardedShownTimes)
            if (name == placement || name == "any_rv" || name == "any")
                elapsed = std::min(elapsed, stamp.SecondsPassed(includePauseTime, pause));
    }
    return elapsed;
}

bool AdsConfigManager::CheckTimeBasedRule(Rule& rule) {
    // Kept in the rule until UpdateConfig replaces it. With both reset flags off the list is
    // empty, and the rule then passes because no show is matched.
    if (!rule.MinTimePlacements) rule.MinTimePlacements = DefaultMinTimePlacements(rule);
    const double elapsed = TimeFrom(*rule.MinTimePlacements, rule.TimerCountsInBackground);
    double minimum = static_cast<double>(rule.MinTimeBetweenInterstitials) +
                     static_cast<double>(rule.MinTimeAdjustment) * interstitialShownCount;
    if (rule.MinTimeMaxValue != 0.0f && minimum >= rule.MinTimeMaxValue) minimum = rule.MinTimeMaxValue;
    const bool passed = elapsed > minimum;
    Logger::Log("[SVDSDK][Ads] Checking time based rule: {} > {} -> {}", Number(elapsed), Number(minimum), BoolText(passed));
    return passed;
}

bool AdsConfigManager::CheckCustomRule(const Rule& rule) {
    if (!rule.Key) return true;
    const auto it = customCounters.find(*rule.Key);
    if (it == customCounters.end()) return true;
    // Growth since the baseline decides: a baseline of 4 and a value of 6 meet a minimum of 2. The
    // subtraction is done in long long because two distant ints could overflow.
    const int now = it->second.valueAccessFunc();
    const int cached = it->second.cachedValue;
    // Growth of at least the minimum passes, although the line shows ">".
    const bool passed = static_cast<long long>(now) - cached >= rule.MinCountBetweenInterstitials;
    Logger::Log("[SVDSDK][Ads] Checking custom counter rule \"{}\": {} - {} > {} -> {}", *rule.Key, now, cached,
                rule.MinCountBetweenInterstitials, BoolText(passed));
    return passed;
}

bool AdsConfigManager::CheckProbabilityRestrictions(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    const float probability = placement ? placement->InterstitialProbability : 0.0f;
    const double draw = probabilyCheckRandom->NextFloat(0.0f, 1.0f);
    // The comparison includes equality, so a probability of 1 passes on each draw; an unlisted
    // placement counts as 0.
    const bool passed = draw <= probability;
    Logger::Log("[SVDSDK][Ads] Checking probability: random = {}, probability = {} -> {}", Number(draw), Number(probability),
                BoolText(passed));
    return passed;
}

bool AdsConfigManager::CheckInterstitialCpmRestriction(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    if (!interstitialAdInfo || !placement || !placement->Restrictions || !placement->Restrictions->ImpressionRestrictions) return true;
    const double minimum = placement->Restrictions->ImpressionRestrictions->MinCpmValue;
    const double cpm = interstitialAdInfo->Revenue * 1000.0;
    const bool passed = cpm >= minimum;
    Logger::Log("[SVDSDK][Ads] Checking interstitial revenue: min cpm = {}, actual cpm = {} -> {}", Number(minimum), Number(cpm),
                BoolText(passed));
    return passed;
}

// Moves each baseline to the counter's present value, so the growth a custom rule sees starts
// again from 0.
void AdsConfigManager::ResetCustomCounters() {
    for (auto& [key, counter] : customCounters) counter.UpdateCachedValue();
}

void AdsConfigManager::RewardedVideoShown(const std::string& placementId) {
    // Also guards the map access in UpdateFrequencyRestrictionsCustomCounters, which has no test
    // of its own. A rewarded video shown without configured placements leaves no time stamp.
    if (!config->Placements) return;
    rewardedShownTimes[placementId] = DateTimeWithPause::UtcNow(TotalPauseTime());
    UpdateFrequencyRestrictionsCustomCounters([](const Rule& rule) { return rule.ResetTimerAfterRewardedVideo; });
}

// Searches the rules of all placements, not just the one shown, because counters are shared by
// key: one selected rule moves the baseline for each rule that reads that counter. Needs
// config->Placements to be set.
void AdsConfigManager::UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& selector) {
    for (const auto& [id, placement] : *config->Placements) {
        if (!placement.Restrictions || !placement.Restrictions->FrequencyRestrictions) continue;
        const auto& groups = placement.Restrictions->FrequencyRestrictions->Groups;
        if (!groups) continue;
        for (const Group& group : *groups) {
            if (!group.Rules) continue;
            for (const Rule& rule : *group.Rules) {
                if (rule.Type != "custom" || !selector(rule) || !rule.Key) continue;
                const auto it = customCounters.find(*rule.Key);
                if (it != customCounters.end()) it->second.UpdateCachedValue();
            }
        }
    }
}

namespace {

// A campaign id that would name a file outside the store never qualifies and is never counted.
bool UsableLimitsKey(const std::string& campaignId, const std::string& key) {
    if (StoreKey::IsValid(key)) return true;
    Logger::LogError("[SVDSDK][Ads] CrossPromo \"{}\" has a campaign id that cannot name its stored limits; skipped", campaignId);
    return false;
}

} // namespace

// Takes the first promotion in list order that names the coming impression and has room in both
// limits.
std::optional<std::string> AdsConfigManager::InterstitialAdUnitOverride() {
    if (!config->CrossPromos) return std::nullopt;
    const int n = adManager.InterstitialShowSuccessCount + 1;
    for (const CrossPromo& promo : *config->CrossPromos) {
        const std::string campaign = promo.CampaignId.value_or("");
        const bool listed = promo.ImpressionOrderNumber &&
                            std::find(promo.ImpressionOrderNumber->begin(), promo.ImpressionOrderNumber->end(), n) !=
                                promo.ImpressionOrderNumber->end();
        Logger::Log("[SVDSDK][Ads] CrossPromo \"{}\" impression number {} -> {}", campaign, n, BoolText(listed));
        if (!listed) continue;
        const std::string key = LimitsKeyForCrossPromo(campaign);
        if (!UsableLimitsKey(campaign, key)) continue;
        const int daily = Storage::Daily().Load<int>(key, 0);
        const int lifetime = Storage::Lifetime().Load<int>(key, 0);
        // A limit of 2 admits stored counts 0 and 1, and a reached limit moves the search on to
        // the next promotion.
        const bool ok = daily < promo.DailyLimit && lifetime < promo.LifetimeLimit;
        Logger::Log("[SVDSDK][Ads] CrossPromo \"{}\" checking limits: daily {} < {} lifetime {} < {} -> {}", campaign, daily,
                    promo.DailyLimit, lifetime, promo.LifetimeLimit, BoolText(ok));
        if (ok) return promo.AdUnit.value_or("");
    }
    return std::nullopt;
}

// Counts for each promotion with this ad unit, whether or not an override chose it; entries
// without a unit do not match.
void AdsConfigManager::InterstitialShown(const std::string& adUnit) {
    if (!config->CrossPromos) return;
    for (const CrossPromo& promo : *config->CrossPromos) {
        if (promo.AdUnit != adUnit) continue;
        const std::string campaign = promo.CampaignId.value_or("");
        const std::string key = LimitsKeyForCrossPromo(campaign);
        if (!UsableLimitsKey(campaign, key)) continue;
        // Guarded per entry, so a failed save is logged and the other promotions are still
        // counted. If the daily save throws, the lifetime count of that entry is not raised.
        try {
            Storage::Daily().Save(key, Storage::Daily().Load<int>(key, 0) + 1);
            Storage::Lifetime().Save(key, Storage::Lifetime().Load<int>(key, 0) + 1);
        } catch (...) {
            Engine::Log::Exception(std::current_exception(), "[SVDSDK][Ads] Failed to count a cross-promotion impression");
        }
    }
}

// Linear back-off with retryCount starting at 1: a period of 20, an increment of 10 and a maximum
// of 60 give 20, 30, 40 and so on, with the sixth retry cut from 70 to 60.
float AdsConfigManager::GetRetryRequestTimeout(int retryCount) const {
    return std::min(config->RefreshPeriod + config->RefreshPeriodIncrementValue * static_cast<float>(retryCount - 1),
                    config->RefreshPeriodMaxValue);
}

void AdsConfigManager::RegisterCustomCounter(const std::string& key, std::function<int()> valueAccessFunc) {
    // The first registration of a key wins; to change the function, unregister the key first.
    if (customCounters.contains(key) || !valueAccessFunc) return;
    CustomCounter counter{std::move(valueAccessFunc), 0};
    // Takes the baseline now, so growth before registration does not count.
    counter.UpdateCachedValue();
    customCounters.emplace(key, std::move(counter));
}

void AdsConfigManager::UnregisterCustomCounter(const std::string& key) { customCounters.erase(key); }

// Replaces an equal key in place, which keeps its position in the run order, unlike the counters,
// where the first one stays. The function must not be empty, since the check loop calls it
// untested.
void AdsConfigManager::RegisterInterstitialRestriction(const std::string& analyticsKey, RestrictionCheck restrictionCheck) {
    for (auto& entry : interstitialRestrictions) {
        if (entry.first == analyticsKey) {
            entry.second = std::move(restrictionCheck);
            return;
        }
    }
    interstitialRestrictions.emplace_back(analyticsKey, std::move(restrictionCheck));
}

void AdsConfigManager::UnregisterInterstitialRestriction(const std::string& key) {
    std::erase_if(interstitialRestrictions, [&key](const auto& entry) { return entry.first == key; });
}

int AdsConfigManager::NewcomersIntertstitialCount() const { return Engine::Runtime::Current().Settings().GetInt(NewcomersCountPrefsKey, 0); }

void AdsConfigManager::SetNewcomersIntertstitialCount(int count) { Engine::Runtime::Current().Settings().SetInt(NewcomersCountPrefsKey, count); }

} // namespace SolVendar::Ads
