/*
 * Decides whether a saved level still matches the configured one, and finds levels by order index
 * or by id. Both lookups share one linear search, which returns the list's own shared pointer and
 * not a copy of the level. They differ in how they fail: the lookup by index throws, while the
 * debug lookup logs and falls back to another level.
 */
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"

#include <cmath>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime::LevelConfigurationExtensions {

// Each difference ends the comparison at once. BankId, ContentHash, BankStackInjection,
// GameBoardRotation and the targets other than score and wood are not looked at, so a change in
// those alone still counts as the same level.
bool IsEqual(const Runtime::LevelConfiguration& saved, const Runtime::LevelConfiguration* incoming) {
    if (!incoming) return false;
    const Runtime::LevelConfiguration& in = *incoming;
    if (saved.Id() != in.Id()) return false;
    if (saved.Colors() != in.Colors()) return false;
    // No hands and an empty list of hands count as different. The lists are compared as vectors,
    // so the order of the counts matters too.
    if (saved.PredefinedHandBRC().has_value() != in.PredefinedHandBRC().has_value()) return false;
    if (saved.PredefinedHandBRC() && *saved.PredefinedHandBRC() != *in.PredefinedHandBRC()) return false;
    if (saved.TargetScore() != in.TargetScore() || saved.TargetWoodPlanks() != in.TargetWoodPlanks()) return false;
    if (saved.InvisibleHand() != in.InvisibleHand()) return false;
    if (saved.CurrencyReward() != in.CurrencyReward() || saved.PlayOnCost() != in.PlayOnCost() ||
        saved.CurrencyRewardMultiplier() != in.CurrencyRewardMultiplier())
        return false;
    // Written as a negated "<=" so that a NaN, for which each comparison is false, counts as a
    // difference. 1.0 and 1.0005 match; 1.0 and 1.01 do not.
    if (!(std::fabs(saved.ScaleBRC() - in.ScaleBRC()) <= 0.001f)) return false;
    if (saved.MaxBlockSize() != in.MaxBlockSize() || saved.IsHard() != in.IsHard() ||
        saved.TrophyCount() != in.TrophyCount())
        return false;
    // A level without a field equals nothing, not even another level without one.
    if (!saved.Field() || !in.Field()) return false;
    const auto& a = saved.Field()->Cells();
    const auto& b = in.Field()->Cells();
    // The loop below indexes both lists with one counter, so the sizes must agree first.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Position != b[i].Position) return false;
    return true;
}

namespace {

// Null entries are passed over, and with duplicate ids the first one wins. The ids are compared as
// optionals, so a missing id matches a level that has none.
std::shared_ptr<Runtime::LevelConfiguration> FindLevel(const LevelsConfiguration& levels, const std::optional<std::string>& id) {
    if (!levels.Levels) return nullptr;
    for (const auto& level : *levels.Levels)
        if (level && level->Id() == id) return level;
    return nullptr;
}

} // namespace

std::shared_ptr<Runtime::LevelConfiguration> LevelConfiguration(const LevelsConfiguration& levelsConfiguration,
                                                                const LevelsOrderConfiguration& levelsOrderConfiguration,
                                                                int currentLevel) {
    const auto& order = levelsOrderConfiguration.Levels;
    // The index counts from 0: with three entries 0 to 2 are accepted, while -1 and 3 throw.
    if (currentLevel < 0 || static_cast<std::size_t>(currentLevel) >= order.size())
        throw Engine::ArgumentOutOfRangeError("No level configuration in order for player level " +
                                              std::to_string(currentLevel) + "!");
    const std::optional<std::string>& id = order[static_cast<std::size_t>(currentLevel)].first;
    if (auto level = FindLevel(levelsConfiguration, id)) return level;
    std::string message = "No level with Id ";
    message.append(id.value_or("<null>")).append(" in Levels Configuration for player level ");
    message.append(std::to_string(currentLevel)).append("!");
    throw Engine::KeyNotFoundError(message);
}

std::shared_ptr<Runtime::LevelConfiguration> DebugLevelConfiguration(const LevelsConfiguration& levelsConfiguration,
                                                                     const std::optional<std::string>& levelId) {
    if (auto level = FindLevel(levelsConfiguration, levelId)) return level;
    Engine::Log::Error("No debug level configuration with id {}!", levelId.value_or("<null>"));
    if (!levelsConfiguration.Levels) return nullptr;
    // The fallback is the first entry that isn't null, so a list holding only null entries gives
    // null as well.
    for (const auto& level : *levelsConfiguration.Levels)
        if (level) return level;
    return nullptr;
}

} // namespace Client::Runtime::LevelConfigurationExtensions
