#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

// What the wheel's trees compute from the tier in force and the profile's wheel record.
namespace Client::Runtime::WinnersWheelTier {

using TierPtr = std::shared_ptr<const WinnersWheelLevelConfig>;

inline int Progress(const PlayerProfile& profile) {
    return profile.WinnersWheelData() ? profile.WinnersWheelData()->WinnersWheelProgress() : 0;
}
// The progress shown: capped at the tier's amount.
inline int Reached(const PlayerProfile& profile, const WinnersWheelLevelConfig& tier) {
    return std::min(Progress(profile), tier.ProgressAmount);
}
// The bar's fill; a tier asking for no progress shows a full bar (warned).
inline float Fill(const PlayerProfile& profile, const WinnersWheelLevelConfig& tier) {
    if (tier.ProgressAmount <= 0) {
        Engine::Log::Warning("Winners wheel: tier '{}' asks for a progress of {}; the bar shows full", tier.Id, tier.ProgressAmount);
        return 1.0f;
    }
    return static_cast<float>(Reached(profile, tier)) / static_cast<float>(tier.ProgressAmount);
}
// {"target_score": amount, "reached_score": the progress shown}.
inline std::shared_ptr<Analytics::AnalyticsPayload> Scores(const PlayerProfile& profile, const WinnersWheelLevelConfig& tier) {
    return Analytics::MakeAnalyticsPayload({{"target_score", tier.ProgressAmount}, {"reached_score", Reached(profile, tier)}});
}
// The tree of a wheel tree built without a tier: logs and succeeds.
inline BehaviorTree::NodePtr Missing(std::string tree) {
    return TreeNodes::Action([tree = std::move(tree)] { Engine::Log::Error("Winners wheel: no tier in force; {} does nothing", tree); });
}

} // namespace Client::Runtime::WinnersWheelTier
