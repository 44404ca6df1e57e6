#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"

namespace Autoplay {

// A level record as the game plays it when nothing was downloaded: with the built-in
// generic level settings, game configuration and unlock-score table of `resources`.
// Throws Engine::FormatError when a built-in file is missing or not JSON.
Client::Runtime::SolverDocument::Document ShippedDocument(const nlohmann::ordered_json& level,
                                                          const std::filesystem::path& resources);

// The built-in unlock-score table of `resources`. Throws Engine::FormatError when the file is
// missing or not JSON.
Client::Runtime::CellUnlockScoreTableConfiguration ShippedScoreTable(const std::filesystem::path& resources);
// The built-in pepper-bomb targets of the resources folder.
Client::Runtime::GameplayMechanicsConfiguration ShippedPepperTargets(const std::filesystem::path& resources);

// The record `id` of a file that holds levels: a levels file ({"Levels": [...]}), a
// daily-challenge month ({"LevelsConfiguration": {"Levels": [...]}}) or the daily-challenge
// settings ({"TutorialLevelsConfiguration": {"Levels": [...]}}). Throws Engine::FormatError
// when the file holds no such level.
nlohmann::ordered_json FindLevel(const nlohmann::ordered_json& file, std::string_view id, const std::string& path);

// The record at `index` of the built-in journey order. Throws Engine::FormatError when the
// index is past the order or the order names a level the levels file does not hold.
nlohmann::ordered_json JourneyLevel(const std::filesystem::path& resources, int index);

struct ShippedLevel {
    std::string Id;
    int JourneyIndex = -1;      // the position in the journey order; -1 for a daily-challenge level
    std::filesystem::path File; // the file that holds the record
};

// Every level the game ships: the journey in its order, then the daily-challenge pool (the
// levels of the default and the twelve month records, each id once), then the daily-challenge
// tutorial levels.
std::vector<ShippedLevel> ShippedLevels(const std::filesystem::path& resources);

} // namespace Autoplay
