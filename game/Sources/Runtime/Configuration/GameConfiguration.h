#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/MultipliersConfiguration.h"

namespace Client::Runtime {

// The general game configuration: here the members of the merge solver and of the
// playback of its result. Keys are the member names, matched without regard to
// case; missing keys keep the defaults below. The developer menu may change the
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

    // None, logged, when the text is no JSON object.
    static std::optional<GameConfiguration> Parse(std::string_view text);
};

void to_json(nlohmann::ordered_json& json, const GameConfiguration& configuration);
// A "MergeDepthThresholdStep" below 1 is logged and read as 3, a "MergeSearchCallBudget"
// below 1 as 4000000.
void from_json(const nlohmann::ordered_json& json, GameConfiguration& configuration);

} // namespace Client::Runtime
