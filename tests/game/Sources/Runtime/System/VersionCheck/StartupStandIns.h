/*
 * Gives tests a ready environment and recording doubles for the analytics and service interfaces,
 * so that behaviour can be compared as lines of text. The service doubles format their call and
 * hand it to StandIn::Record, which runs a hook, may throw, and then appends to a log held by
 * shared pointer. Doubles given the same log pointer write into one sequence, which shows the
 * order across services. RecordingAnalytics stands apart: it keeps its own list and flattens an
 * event into a space-separated line.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/IRaceService.h"
#include "game/Sources/Runtime/System/VersionCheck/IStreakService.h"
#include "game/Sources/Runtime/System/VersionCheck/IWeeklyQuestsService.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"

namespace Client::Runtime::Testing {

// What ProfileTest gives, as a plain object, so a table row can make a fresh one.
struct ProfileWorld {
    Engine::ScopedLogCapture log;
    TempFolder folder;
    // A fixed start time keeps values derived from the clock the same at each run.
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2024, 3, 10, 14, 5, 9, 250, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(1));
    // Must stay below clock: members are built in declaration order, and this one is built from
    // that pointer. On destruction it goes first, while clock still holds its reference.
    Engine::ScopedClock scopedClock{clock};

    // Builds a fresh list at each call, in log order, with entries of other levels dropped; an
    // empty result means that no error has been captured.
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
        return lines;
    }
};

// Every call of the stand-ins below, as one line, in the order made.
using CallLog = std::vector<std::string>;

inline const char* BoosterText(BoosterType booster) {
    switch (booster) {
    case BoosterType::Hammer: return "Hammer";
    case BoosterType::Shuffle: return "Shuffle";
    case BoosterType::Hand: return "Hand";
    }
    // Reached for a value outside the three cases, so the text line stays well formed.
    return "?";
}

class RecordingAnalytics final : public IProfileAnalytics {
public:
    CallLog lines;

    void SendBoosterUpdate(const BoosterUpdateEventData& d) override {
        // A change of -1 on screen Map reads "booster -1 Map Hammer", followed by the mode, the
        // transaction type and the move count.
        lines.push_back("booster " + std::to_string(d.BalanceUpdate) + " " + d.ScreenName + " " + BoosterText(d.Booster) + " " +
                        Engine::Enum::ToString(d.Mode) + " " + d.TransactionType + " " + std::to_string(d.MovesCount));
    }
    void SendLivesUpdate(const LivesUpdateEventData& d) override {
        lines.push_back("lives " + std::to_string(d.BalanceUpdate) + " " + d.ScreenName + " " + d.TransactionType + " " +
                        std::to_string(d.MovesCount));
    }
    void SendCurrencyTransaction(const CurrencyTransactionEventData& d) override {
        // An absent MovesNumber is written as "none", which keeps it distinct from a real count of
        // 0.
        lines.push_back("currency " + std::to_string(d.Amount) + " " + d.ScreenName + " " + d.PurchaseType + " " +
                        (d.MovesNumber ? std::to_string(*d.MovesNumber) : std::string("none")) + " " + d.Type + " " +
                        Engine::Enum::ToString(d.Mode));
    }
    void SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& d) override {
        lines.push_back("infinite " + std::to_string(d.AmountSeconds) + " " + d.ScreenName + " " + Engine::Enum::ToString(d.Mode) + " " +
                        d.TransactionType + " " + std::to_string(d.MovesCount));
    }
    void SendConfigurationReset(const ConfigurationResetEventData& d) override { lines.push_back("reset " + d.FeatureName); }

    // Only the reset events.
    CallLog Resets() const {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The six characters of "reset " are then cut off: "reset Race" gives "Race".
        CallLog resets;
        for (const auto& line : lines)
            if (line.rfind("reset ", 0) == 0) resets.push_back(line.substr(6));
        return resets;
    }
};

// Each stand-in records "<service>.<call>" into a shared log; `fail` makes every call throw.
struct StandIn {
    // Each double starts with a log of its own; assign one pointer to several doubles to compare
    // their order.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    bool fail = false;
    std::function<void(const std::string&)> onCall; // runs before the call is recorded
    // The order matters: the hook sees the call even when it is going to fail, and may itself set
    // fail, which is read afterwards. A failing call throws before the append, so it leaves no
    // line in the log.
    void Record(std::string line) {
        if (onCall) onCall(line);
        if (fail) throw std::runtime_error(line + " failed");
        log->push_back(std::move(line));
    }
};

class RecordingStreakService final : public IStreakService, public StandIn {
public:
    void GenerateNewStreak() override { Record("streak.GenerateNewStreak"); }
    void FinishStreak() override { Record("streak.FinishStreak"); }
    void ClaimStreakReward(int rewardIndex) override { Record("streak.ClaimStreakReward " + std::to_string(rewardIndex)); }
};

class RecordingRaceService final : public IRaceService, public StandIn {
public:
    RewardsMap CollectRewards(const RewardsMap& rewards) override {
        std::string line = "race.CollectRewards";
        // Pairs follow the iteration order of the map. One entry, coins with 5, gives
        // "race.CollectRewards coins=5"; an empty map leaves the bare call name.
        for (const auto& [id, amount] : rewards) line.append(" ").append(id).append("=").append(std::to_string(amount));
        Record(line);
        // The rewards come back unchanged, and only if Record did not throw.
        return rewards;
    }
    void ResetEvent() override { Record("race.ResetEvent"); }
};

class RecordingWeeklyQuestsService final : public IWeeklyQuestsService, public StandIn {
public:
    void GenerateNewWeek() override { Record("weekly.GenerateNewWeek"); }
};

class RecordingCreateLeague final : public ICreateLeagueCommand, public StandIn {
public:
    LeagueRows Execute(const std::string& leagueId) override {
        Record("league.Create " + leagueId);
        return {};
    }
};

} // namespace Client::Runtime::Testing
