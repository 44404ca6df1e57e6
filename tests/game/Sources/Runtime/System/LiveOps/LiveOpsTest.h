/*
 * Provides the shared ground for live-ops tests: builders for event data and a fixture that wires
 * the parts together. The builders nest, as rewards go into goals or ranks, those into activities
 * and activities into events, and the finished answer is turned into text and parsed like a
 * received one. The fixture connects the configuration providers, events service, scripted client,
 * scripted store and purchase service, and collects delivered rewards in a list. Time moves only
 * when a test runs it, in steps that also drain the dispatcher, so waiting code behaves the same
 * on every run.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/ScriptedStore.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::EventsCurrentResponse;
using SolVendar::LiveOpsSdk::ScriptedLiveOps;

// Builders of the client's event records as the service sends them.
namespace Events {

using J = Engine::Json;

inline J Rewards(std::vector<std::pair<std::string, int>> items) {
    // Starting from an array rather than a null value makes an empty reward list come out as [].
    J list = J::array();
    for (const auto& [type, quantity] : items) list.push_back({{"item_type", type}, {"quantity", quantity}});
    return list;
}

struct Goal {
    int target;
    std::vector<std::pair<std::string, int>> rewards;
};

// The settings sit two levels down, in objective_settings under payload. The objective's id
// appears both as a number and inside a text id, so 5 also gives "objective-5".
inline J StreakActivity(const std::string& configRef, std::int64_t startAt, std::optional<std::int64_t> endAt, int objectiveId,
                        std::vector<Goal> goals, const std::string& title = "Win streak") {
    J goalList = J::array();
    for (const Goal& goal : goals) goalList.push_back({{"target", goal.target}, {"rewards", Rewards(goal.rewards)}});
    J settings = {{"id", "objective-" + std::to_string(objectiveId)}, {"title", title}, {"duration", 86400}, {"timeBased", true}};
    J activity = {{"config_ref", configRef},
                  {"type", "objective"},
                  {"start_at", startAt},
                  {"objective", {{"id", objectiveId}, {"objective_goals", goalList}, {"objective_settings", {{"payload", settings}}}}}};
    // Without an end the key is left out entirely, which is not the same as sending null.
    if (endAt) activity["end_at"] = *endAt;
    return activity;
}

// The break interval travels in the parameters' payload. A value other than the fixture's built-in
// 77 shows whether the event or the built-in configuration is being served.
inline J StreakEvent(int id, int breakInterval, std::vector<J> activities) {
    J parameters = {{"streaksBreakInterval", breakInterval},
                    {"auto_show_number_exit_to_lobby", 2},
                    {"auto_show_number_game_start", 3},
                    {"version", 7}};
    return {{"event_id", id}, {"type_key", "streak_event_type"}, {"parameters", {{"payload", parameters}}}, {"activities", activities}};
}

// Every key of a stage's settings; `n` makes the values of one stage its own.
inline J StageSettings(int n, const std::string& startReward = R"({"coins":50,"hammer":1})") {
    // For n = 2 this gives a duration of 7200, repeat true, a speed-up of 3.5 and "bot-2". The
    // start reward is JSON kept as a string, not a nested object. The fractions are exact in
    // binary, so for small n they can be compared for equality.
    return {{"start_reward", startReward},
            {"stage_duration", 3600 * n},
            {"stage_repeat", n % 2 == 0},
            {"level_pop_up_active_cooldown", 60 + n},
            {"win_complete_levels", 10 + n},
            {"bots_number", 4 + n},
            {"bots_speed_up", 1.5 + n},
            {"bots_speed_up_repeat_mult", 0.25 + n},
            {"bots_speed_up_repeat_add", 0.5 + n},
            {"bots_check_period", 30 + n},
            {"bots_handicap_size", 2 + n},
            {"bots_handicap_part", 0.125 + n},
            {"bot_type", "bot-" + std::to_string(n)}};
}

inline J RaceActivity(const std::string& configRef, const J& settings, int winCoins) {
    J ranked = J::array();
    ranked.push_back({{"rank", 1}, {"rewards", Rewards({{"coins", winCoins}, {"gems", 1}})}});
    // Integer division rounds down: with 101 coins for the winner, second place gets 50.
    ranked.push_back({{"rank", 2}, {"rewards", Rewards({{"coins", winCoins / 2}})}});
    return {{"config_ref", configRef},
            {"type", "race"},
            {"start_at", 1700000000},
            {"race", {{"ranked_rewards", ranked}, {"activity_settings", {{"payload", settings}}}}}};
}

inline J RaceEvent(int id, int version, std::vector<J> activities) {
    J parameters = {{"duration", 604800}, {"cooldown", 3600}, {"version", version}};
    return {{"event_id", id}, {"type_key", "race_stages"}, {"parameters", {{"payload", parameters}}}, {"activities", activities}};
}

inline std::shared_ptr<const EventsCurrentResponse> Answer(std::vector<J> events) {
    const J answer = {{"events", events}};
    // Dumping and parsing again sends the data through the client's own deserialisation, so the
    // tests cover the key names and number types too.
    return std::make_shared<EventsCurrentResponse>(SolVendar::LiveOpsSdk::JSON::Deserialize<EventsCurrentResponse>(answer.dump()));
}

} // namespace Events

// The real streak and race providers over a temporary folder, a fake clock and a manual
// dispatcher; the built-in streak configuration has break interval 77.
struct LiveOpsTest : ProfileTest {
    // Declared first, so the dispatcher exists while the members below are built and is still
    // there when they are destroyed.
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedResourceCatalogue resources{{{"StreaksConfiguration", R"({"StreaksBreakInterval":77})"}}};
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>();
    std::shared_ptr<StreaksConfigurationProvider> streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder.path);
    std::shared_ptr<RaceConfigurationProvider> race =
        std::make_shared<RaceConfigurationProvider>(profile, ready, [] { return 0; }, folder.path);
    std::shared_ptr<LiveOpsEventsService> service = std::make_shared<LiveOpsEventsService>(streaks, race);
    std::shared_ptr<ScriptedLiveOps> client = std::make_shared<ScriptedLiveOps>();
    std::shared_ptr<ReceivedPurchaseRewards> rewards = std::make_shared<ReceivedPurchaseRewards>();
    // Prices come from the client's catalogue, so a product missing there cannot be bought unless
    // a script lists it.
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(StoreScript{}, ScriptedStore::CataloguePricesOf(client));
    Engine::MemorySettingsStore storeSettings;
    // Declared before inApps, whose callback writes into it, so the list is built earlier and
    // destroyed later than the fixture's hold on the service. The same goes for storeSettings,
    // which is passed as a raw pointer.
    std::vector<SolVendar::Rewards::UserReward> deliveredRewards;
    std::shared_ptr<LiveOpsInApps> inApps = std::make_shared<LiveOpsInApps>(
        client, store, [this](const SolVendar::Rewards::UserReward& reward) { deliveredRewards.push_back(reward); }, &storeSettings);

    double NowMs() const { return std::chrono::duration<double, std::milli>(clock->Monotonic()).count(); }
    // 1 ms steps of virtual time, draining the dispatcher at each, until `done` or `limitMs`.
    void RunUntil(const std::function<bool()>& done, double limitMs) {
        const double end = NowMs() + limitMs;
        // Work already queued runs before the first check, so if it satisfies done, no time passes
        // at all.
        dispatcher.Drain();
        while (!done() && NowMs() < end) {
            // Time moves before the drain, so whatever falls due at the new time runs in the same
            // step. Reaching the limit ends the loop silently, and callers must check the result
            // themselves.
            clock->Advance(1ms);
            dispatcher.Drain();
        }
    }
    void Run(double ms) {
        // The condition is never true, so the full time passes; Run(20) makes about 20 steps.
        RunUntil([] { return false; }, ms);
    }
    // The streak list the provider serves (gate open).
    std::shared_ptr<const StreaksConfiguration> Streaks() {
        // The gate stays open after this call, so a test that needs it closed has to do its checks
        // first.
        ready->SetValue(true);
        return streaks->GetStreaksConfiguration();
    }
};

} // namespace Client::Runtime::Testing
