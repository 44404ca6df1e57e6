/*
 * Converts the general game record to and from JSON and checks whether a parsed record is usable.
 * Reading starts from a freshly reset record, takes the solver and playback members first, hands
 * the remaining members to a helper, and corrects the two search limits last, once their final
 * values are known. Writing covers just the solver and playback group, so a record that is written
 * and read back loses its feature members. Validation is a separate step on a finished record and
 * looks at nothing but the booster table.
 */
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"

#include <string>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const MultipliersConfiguration& c) {
    json = Json{{"DelayBeforeBlockRemove", c.DelayBeforeBlockRemove},
                {"DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation},
                {"FlipAnimationDuration", c.FlipAnimationDuration}};
}

// Has no object check of its own: the TimingsMultipliers loop below tests each entry before
// converting it. The reset means a reused target keeps nothing from an earlier read.
void from_json(const Json& json, MultipliersConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "MultipliersConfiguration";
    c = MultipliersConfiguration{};
    // These are fractional factors, although GameConfiguration has whole-millisecond members with
    // the same three names.
    ReadFloat(json, "DelayBeforeBlockRemove", c.DelayBeforeBlockRemove, record);
    ReadFloat(json, "DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation, record);
    ReadFloat(json, "FlipAnimationDuration", c.FlipAnimationDuration, record);
}

// The object is ordered, so the keys appear in the text in the order they are assigned here.
void to_json(Json& json, const GameConfiguration& c) {
    json = Json::object();
    json["ScorePerChip"] = c.ScorePerChip;
    json["TargetProgressionWeight"] = c.TargetProgressionWeight;
    json["MovementSolverMergeWeight"] = c.MovementSolverMergeWeight;
    json["MovementSolverTilesWeight"] = c.MovementSolverTilesWeight;
    json["RevealedBlockWeight"] = c.RevealedBlockWeight;
    json["MergeDepthThresholdStep"] = c.MergeDepthThresholdStep;
    json["MergeSearchCallBudget"] = c.MergeSearchCallBudget;
    json["DelayBeforeBlockRemove"] = c.DelayBeforeBlockRemove;
    json["DelayBetweenFlipAnimation"] = c.DelayBetweenFlipAnimation;
    json["FlipAnimationDuration"] = c.FlipAnimationDuration;
    json["MaxMergeTime"] = c.MaxMergeTime;
    // An unset table is written as null and an empty one as an empty object. from_json keeps the
    // two apart: null leaves the optional unset, while an empty object creates an empty list.
    if (c.TimingsMultipliers) {
        Json map = Json::object();
        // JSON keys must be strings, so combo count 3 is written under "3" and turned back into a
        // number by NumberKey on reading. Assigning the value uses the MultipliersConfiguration
        // to_json above.
        for (const auto& [count, multipliers] : *c.TimingsMultipliers) map[std::to_string(count)] = multipliers;
        json["TimingsMultipliers"] = std::move(map);
    } else {
        json["TimingsMultipliers"] = nullptr;
    }
}

namespace {

// Fills the members that to_json does not write. It expects a record already reset to its defaults
// and a JSON value already known to be an object; from_json ensures both before the call.
void ReadFeatureMembers(const Json& json, GameConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "GameConfiguration";
    ReadInt(json, "ChipMovementRule2FreeTilesNumber", c.ChipMovementRule2FreeTilesNumber, record);
    // A missing or null player record is accepted silently and leaves the optional unset. A value
    // of another type also leaves it unset, but is logged.
    if (const Json* player = Find(json, "PlayerConfiguration"); player && !player->is_null()) {
        if (!player->is_object()) {
            WarnType(record, "PlayerConfiguration", *player, "an object");
        } else {
            // The player record is built through its constructor, so the values are collected in
            // locals first. A key missing from the object gives 0 here, not a default of
            // PlayerConfiguration. The argument order of emplace must match that constructor,
            // since all five are plain ints and a swap would still compile.
            int maxLives = 0, lives = 0, coins = 0, interval = 0, price = 0;
            constexpr std::string_view inner = "PlayerConfiguration";
            ReadInt(*player, "MaxLivesAmount", maxLives, inner);
            ReadInt(*player, "InitialPlayerLives", lives, inner);
            ReadInt(*player, "InitialSoftCurrency", coins, inner);
            ReadInt(*player, "LivesUpdateInterval", interval, inner);
            ReadInt(*player, "LifePrice", price, inner);
            c.PlayerConfiguration.emplace(maxLives, lives, coins, interval, price);
        }
    }
    if (const Json* boosters = Find(json, "BoostersConfiguration"); boosters && !boosters->is_null()) {
        // The table must exist before the callback dereferences it. As a result an empty object
        // gives a present but empty table, for which Validate still reports all three boosters.
        c.BoostersConfiguration.emplace();
        HandConfigurationJson::ForEachMember(json, "BoostersConfiguration", record, [&](const std::string& name, const Json& value) {
            // A bad entry costs only itself: returning ends this one callback, and the other
            // boosters are still taken.
            if (!value.is_object()) {
                WarnType(record, name, value, "an object");
                return;
            }
            BoosterConfiguration booster;
            constexpr std::string_view inner = "BoosterConfiguration";
            ReadInt(value, "InitNumber", booster.InitNumber, inner);
            ReadInt(value, "Cost", booster.Cost, inner);
            ReadInt(value, "UnlockLevel", booster.UnlockLevel, inner);
            c.BoostersConfiguration->Set(name, booster);
        });
    }
    // Same pattern as the boosters: the table is created first, then filled member by member. An
    // avatar whose level is not a whole number is logged and left out, so it has no unlock level
    // at all rather than level 0.
    if (const Json* avatars = Find(json, "AvatarsUnlock"); avatars && !avatars->is_null()) {
        c.AvatarsUnlock.emplace();
        HandConfigurationJson::ForEachMember(json, "AvatarsUnlock", record, [&](const std::string& id, const Json& value) {
            if (const auto level = AsInt(value)) c.AvatarsUnlock->Set(id, *level);
            else WarnType(record, id, value, "a whole number");
        });
    }
    ReadInt(json, "RedirectToLobbyAfterLevel", c.RedirectToLobbyAfterLevel, record);
    // Without this key, or with null, the list stays unset, which a reader can tell apart from an
    // empty list.
    if (const Json* tutorial = Find(json, "TutorialLevels"); tutorial && !tutorial->is_null())
        c.TutorialLevels = HandConfigurationJson::IntList(*tutorial, record, "TutorialLevels");
    ReadInt(json, "WeeklyQuestsTutorialLevel", c.WeeklyQuestsTutorialLevel, record);
    ReadInt(json, "StreakUnlockLevel", c.StreakUnlockLevel, record);
    ReadInt(json, "DailyChallengeUnlockLevel", c.DailyChallengeUnlockLevel, record);
    ReadInt(json, "ChangeNameLevel", c.ChangeNameLevel, record);
    ReadInt(json, "WinnersWheelUnlockLevel", c.WinnersWheelUnlockLevel, record);
    ReadInt(json, "PiggyBankUnlockLevel", c.PiggyBankUnlockLevel, record);
    ReadInt(json, "PiggyBankLevelPassCoinsAmount", c.PiggyBankLevelPassCoinsAmount, record);
    ReadInt(json, "LeagueUnlockLevel", c.LeagueUnlockLevel, record);
    ReadInt(json, "RaceUnlockLevel", c.RaceUnlockLevel, record);
    ReadInt(json, "LevelWinMultiplierUnlockLevel", c.LevelWinMultiplierUnlockLevel, record);
    ReadInt(json, "StreakAutoShowNumber", c.StreakAutoShowNumber, record);
    ReadInt(json, "DailyRewardsAutoShowNumber", c.DailyRewardsAutoShowNumber, record);
    ReadInt(json, "MaxLteAutoShowPerSession", c.MaxLteAutoShowPerSession, record);
    ReadFloat(json, "ChapterAmbientSoundVolume", c.ChapterAmbientSoundVolume, record);
    ReadFloat(json, "ChapterMusicVolume", c.ChapterMusicVolume, record);
    ReadInt(json, "LteNotificationDuration", c.LteNotificationDuration, record);
    ReadInt(json, "NoAdsDays", c.NoAdsDays, record);
    ReadInt(json, "NoAdsUnlockLevel", c.NoAdsUnlockLevel, record);
    ReadString(json, "ShuffleInvisibleHand", c.ShuffleInvisibleHand, record);
    ReadInt(json, "PowerupsHintCooldown", c.PowerupsHintCooldown, record);
    ReadInt(json, "EmptyCellsToAlarmHint", c.EmptyCellsToAlarmHint, record);
}

} // namespace

// Fills the whole record. Anything but an object is logged and leaves a record of pure defaults,
// because the reset comes before the check.
void from_json(const Json& json, GameConfiguration& c) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "GameConfiguration";
    c = GameConfiguration{};
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
        return;
    }
    ReadInt(json, "ScorePerChip", c.ScorePerChip, record);
    ReadFloat(json, "TargetProgressionWeight", c.TargetProgressionWeight, record);
    ReadFloat(json, "MovementSolverMergeWeight", c.MovementSolverMergeWeight, record);
    ReadFloat(json, "MovementSolverTilesWeight", c.MovementSolverTilesWeight, record);
    ReadFloat(json, "RevealedBlockWeight", c.RevealedBlockWeight, record);
    ReadInt(json, "MergeDepthThresholdStep", c.MergeDepthThresholdStep, record);
    ReadInt(json, "MergeSearchCallBudget", c.MergeSearchCallBudget, record);
    ReadInt(json, "DelayBeforeBlockRemove", c.DelayBeforeBlockRemove, record);
    ReadInt(json, "DelayBetweenFlipAnimation", c.DelayBetweenFlipAnimation, record);
    ReadInt(json, "FlipAnimationDuration", c.FlipAnimationDuration, record);
    ReadFloat(json, "MaxMergeTime", c.MaxMergeTime, record);
    // Missing and null both mean no table and are not worth a warning; any other type that is not
    // an object is logged and leaves the table unset.
    if (const Json* map = Find(json, "TimingsMultipliers"); map && !map->is_null()) {
        if (!map->is_object()) {
            WarnType(record, "TimingsMultipliers", *map, "an object of combo counts");
        } else {
            c.TimingsMultipliers.emplace();
            // The reader works on the vector inside the optional, so the optional has to be filled
            // before it is constructed.
            NumberKeyedEntries read(*c.TimingsMultipliers, record);
            for (auto it = map->begin(); it != map->end(); ++it) {
                const std::string& key = it.key();
                const std::optional<int> count = NumberKey(key);
                // Both the key and the value must fit. For example, an entry "3" holding an object
                // is stored under 3, while "3" holding a plain number is logged and skipped, and
                // the loop goes on with the next entry.
                if (!count || !it->is_object()) {
                    Engine::Log::Warning("{}: the timing multipliers entry \"{}\" is skipped", record, key);
                    continue;
                }
                read.Put(*count, it->get<MultipliersConfiguration>(), key);
            }
        }
    }
    ReadFeatureMembers(json, c);
    // Runs after the reads so that it sees the final value. The merge search divides by this step,
    // so 0 must not get through: 0 or -2 becomes 3, while 1 is kept. The literal repeats the
    // default in the header, and the two should be changed together.
    if (c.MergeDepthThresholdStep < 1) {
        Engine::Log::Warning("{}: MergeDepthThresholdStep {} is below 1; 3 is used", record, c.MergeDepthThresholdStep);
        c.MergeDepthThresholdStep = 3;
    }
    if (c.MergeSearchCallBudget < 1) {
        // Takes the fallback from a default-constructed record, so it follows the header if the
        // default changes. A budget of 0 becomes 4000000, a budget of 1 stays.
        const int budget = GameConfiguration{}.MergeSearchCallBudget;
        Engine::Log::Warning("{}: MergeSearchCallBudget {} is below 1; {} is used", record, c.MergeSearchCallBudget, budget);
        c.MergeSearchCallBudget = budget;
    }
}

std::optional<GameConfiguration> GameConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<GameConfiguration>(text, TypeName);
}

// Collects every problem instead of stopping at the first; an empty result means the record can be
// used. Only the presence of the entries is checked, not their costs, counts or unlock levels.
std::vector<std::string> GameConfiguration::Validate() const {
    std::vector<std::string> problems;
    for (const char* name : {"Hammer", "Shuffle", "Hand"}) {
        // Booster returns null both for an unset table and for a missing name, so no separate
        // check is needed. A record without a table gives three problems; one listing just
        // "Hammer" gives two, for "Shuffle" and "Hand".
        if (Booster(name)) continue;
        std::string problem = "BoostersConfiguration has no entry for ";
        problem.append(name);
        problems.push_back(std::move(problem));
    }
    return problems;
}

} // namespace Client::Runtime
