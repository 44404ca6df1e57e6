#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/BoosterConfiguration.h"
#include "game/Sources/Runtime/Configuration/MultipliersConfiguration.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/PlayerConfiguration.h"

namespace Client::Runtime {

// The general game configuration. Keys are the member names, matched without regard
// to case; missing keys keep the defaults below. The developer menu may change the
// playback timings while the game runs.
struct GameConfiguration {
    static constexpr std::string_view ConfigName = "game_configuration";
    static constexpr std::string_view ResourceName = "GameConfiguration";
    static constexpr std::string_view TypeName = "GameConfiguration";

    int ScorePerChip = 0;
    float TargetProgressionWeight = 1000.0f;
    float MovementSolverMergeWeight = 1.0f;
    float MovementSolverTilesWeight = 10.0f;
    float RevealedBlockWeight = 1.0f;
    int MergeDepthThresholdStep = 3; // at least 1: the search divides depths by it
    // Search calls of one drop after which the search starts no new branch and takes
    // the best result found so far; at least 1.
    int MergeSearchCallBudget = 4000000;

    int DelayBeforeBlockRemove = 0;    // milliseconds
    int DelayBetweenFlipAnimation = 0; // milliseconds
    int FlipAnimationDuration = 0;     // milliseconds
    float MaxMergeTime = 0.0f;         // seconds for one flip sequence
    // Combo stacks placed -> timing factors, in the order of the text.
    std::optional<std::vector<std::pair<int, MultipliersConfiguration>>> TimingsMultipliers;

    int ChipMovementRule2FreeTilesNumber = 0;
    std::optional<::Client::Runtime::PlayerConfiguration> PlayerConfiguration;
    // Booster name ("Hammer", "Shuffle", "Hand") -> its configuration, in text order.
    std::optional<OrderedMap<std::string, BoosterConfiguration>> BoostersConfiguration;
    std::optional<OrderedMap<std::string, int>> AvatarsUnlock; // avatar id -> unlocking journey level
    int RedirectToLobbyAfterLevel = 5;
    std::optional<std::vector<int>> TutorialLevels;
    int WeeklyQuestsTutorialLevel = 0;
    int StreakUnlockLevel = 0;
    int DailyChallengeUnlockLevel = 0;
    int ChangeNameLevel = 0;
    int WinnersWheelUnlockLevel = 0;
    int PiggyBankUnlockLevel = 0;
    int PiggyBankLevelPassCoinsAmount = 0;
    int LeagueUnlockLevel = 0;
    int RaceUnlockLevel = 0;
    int LevelWinMultiplierUnlockLevel = 4;
    int StreakAutoShowNumber = 0; // 0: no automatic showings
    int DailyRewardsAutoShowNumber = 0;
    int MaxLteAutoShowPerSession = 0; // automatic win-streak showings per run: 0 no limit, -1 never, N > 0 at most N
    float ChapterAmbientSoundVolume = 0.4f;
    float ChapterMusicVolume = 0.75f;
    int LteNotificationDuration = 4; // seconds
    int NoAdsDays = 14;
    int NoAdsUnlockLevel = 15;
    std::optional<std::string> ShuffleInvisibleHand;
    int PowerupsHintCooldown = 5; // seconds
    int EmptyCellsToAlarmHint = 2;

    // The configuration of a booster by its name; null when none is listed.
    const BoosterConfiguration* Booster(std::string_view name) const {
        return BoostersConfiguration ? BoostersConfiguration->Find(std::string(name)) : nullptr;
    }

    // None, logged, when the text is no JSON object.
    static std::optional<GameConfiguration> Parse(std::string_view text);
    // Problems that make a downloaded record unusable: the booster table must hold an entry
    // for each of "Hammer", "Shuffle" and "Hand" (the booster bar cannot be built without).
    std::vector<std::string> Validate() const;
};

// Writes the members of the merge solver and of the playback (the solver documents).
void to_json(nlohmann::ordered_json& json, const GameConfiguration& configuration);
// A "MergeDepthThresholdStep" below 1 is logged and read as 3, a "MergeSearchCallBudget"
// below 1 as 4000000.
void from_json(const nlohmann::ordered_json& json, GameConfiguration& configuration);

} // namespace Client::Runtime
