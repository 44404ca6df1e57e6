#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime {

// The level in progress as the level session saves it ("saved_level.json", or the day's
// file of the daily challenge). Members are the JSON keys, in the written order.
// The level session fills the record whole; only UsedUnlockRv, UsedRevive and UsedPlayOn
// are updated afterwards.
struct SavedLevelConfiguration final {
    // More chips than any stack the game builds: a hand stack holds at most 6 chips, and a
    // board stack never holds more blocks than the stack dropped there, each below the level's
    // block size. A longer stack in a file is damage, not play.
    static constexpr std::size_t MaxStackChips = 100;

    // Saved forms of the level's analytics trackers ("m_value" is the tracker's count).
    struct LevelStuckCountData {
        int Value = 0; // "m_value"
        int MovesToFirstStuck = 0;
        int ChipsToFirstStuck = 0;
        int WoodRemovesToFirstStuck = 0;
        int EggsToFirstStuck = 0;
        int EggsBrownToFirstStuck = 0;
        int GemsToFirstStuck = 0;
        int HeartGemsToFirstStuck = 0;
        int StarGemsToFirstStuck = 0;
        int SleepingTileToFirstStuck = 0;
        friend bool operator==(const LevelStuckCountData&, const LevelStuckCountData&) = default;
    };
    struct AlarmCountData {
        int Value = 0; // "m_value"
        int MovesToFirstAlarm = 0;
        friend bool operator==(const AlarmCountData&, const AlarmCountData&) = default;
    };
    struct LevelProgressAnalyticsData {
        float Progress = 0.0f;          // "m_progress", percent
        int MovesTo10PercentGoal = -1;  // "m_movesTo10PercentGoal"; -1 until reached
        int MovesTo25PercentGoal = -1;
        int MovesTo50PercentGoal = -1;
        int MovesTo90PercentGoal = -1;
        friend bool operator==(const LevelProgressAnalyticsData&, const LevelProgressAnalyticsData&) = default;
    };

    // Hand slot -> its stack, bottom chip first (empty for an empty slot), in slot order.
    using Banks = std::vector<std::pair<int, ChipArray>>;
    // Name -> count, in the order of the text.
    using Counts = std::vector<std::pair<std::string, int>>;

    // The level as it stands, cells rebuilt from the board; none when the text had none
    // or it could not be read.
    std::shared_ptr<const ::Client::Runtime::LevelConfiguration> LevelConfiguration;
    int CurrentScore = 0;
    int CurrentCollectCoins = 0;
    int CurrentCollectGems = 0;
    int CurrentCollectHeartGems = 0;
    int CurrentCollectStarGems = 0;
    int CurrentCollectSleepingTile = 0;
    int ScoreAddition = 0;
    int RemovedWoodenPlanks = 0;
    int CurrentCollectEggs = 0;
    int CurrentCollectEggsBrown = 0;
    int RemovedWoodAddition = 0;
    int EggAddition = 0;
    int EggBrownAddition = 0;
    int SleepingTileAddition = 0;
    int GoldenCoinsAddition = 0;
    int GemsAddition = 0;
    int HeartGemsAddition = 0;
    int StarGemsAddition = 0;
    int CurrentMovesNum = 0;
    int BRCValue = 0;
    Banks SavedBanks;
    std::optional<std::string> OverrideNextHand;
    Counts UsedPowerups;     // booster name ("Hammer", "Shuffle", "Hand") -> uses
    int UsedUnlockRv = 0;
    int UsedRevive = 0;
    int UsedPlayOn = 0;
    float GameTime = 0.0f;   // seconds played
    Counts InitWoodenPlanks; // "X.Y" -> wood planks at level start
    std::optional<LevelStuckCountData> LevelStuckCountState;
    std::optional<AlarmCountData> AlarmCountState;
    std::optional<LevelProgressAnalyticsData> LevelProgressAnalytics;
    std::optional<std::string> LastInvisibleHand;
};

// Every member is written, absent ones as null. Reading never throws: keys match without
// regard to case, missing keys and nulls keep the defaults, a value of the wrong type or
// outside the int range (a non-object record included) is logged and defaulted, and a level
// that can't be read is logged and left none. What no game writes is refused with a warning
// and the rest kept: a negative count (a counter, an addition, the moves, the banks refresh
// count, a used booster, revive, play-on or rewarded unlock, an initial plank count) reads as
// 0; a hand slot or a board cell holding more than MaxStackChips chips reads as empty.
void to_json(nlohmann::ordered_json& json, const SavedLevelConfiguration& saved);
void from_json(const nlohmann::ordered_json& json, SavedLevelConfiguration& saved);

} // namespace Client::Runtime
