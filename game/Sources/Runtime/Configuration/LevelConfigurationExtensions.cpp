#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"

#include <cmath>

namespace Client::Runtime::LevelConfigurationExtensions {

bool IsEqual(const LevelConfiguration& saved, const LevelConfiguration* incoming) {
    if (!incoming) return false;
    const LevelConfiguration& in = *incoming;
    if (saved.Id() != in.Id()) return false;
    if (saved.Colors() != in.Colors()) return false;
    if (saved.PredefinedHandBRC().has_value() != in.PredefinedHandBRC().has_value()) return false;
    if (saved.PredefinedHandBRC() && *saved.PredefinedHandBRC() != *in.PredefinedHandBRC()) return false;
    if (saved.TargetScore() != in.TargetScore() || saved.TargetWoodPlanks() != in.TargetWoodPlanks()) return false;
    if (saved.InvisibleHand() != in.InvisibleHand()) return false;
    if (saved.CurrencyReward() != in.CurrencyReward() || saved.PlayOnCost() != in.PlayOnCost() ||
        saved.CurrencyRewardMultiplier() != in.CurrencyRewardMultiplier())
        return false;
    if (!(std::fabs(saved.ScaleBRC() - in.ScaleBRC()) <= 0.001f)) return false;
    if (saved.MaxBlockSize() != in.MaxBlockSize() || saved.IsHard() != in.IsHard() ||
        saved.TrophyCount() != in.TrophyCount())
        return false;
    if (!saved.Field() || !in.Field()) return false;
    const auto& a = saved.Field()->Cells();
    const auto& b = in.Field()->Cells();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Position != b[i].Position) return false;
    return true;
}

} // namespace Client::Runtime::LevelConfigurationExtensions
