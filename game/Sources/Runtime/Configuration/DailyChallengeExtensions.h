#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

namespace DailyChallengeConstants {
// The day-save file's date: two-digit day, month and year.
inline constexpr std::string_view SaveDateFormat = "dd-MM-yy";

// The day's date (its time ignored) in SaveDateFormat, then "_saved_level_dc.json": the one
// name of the day's saved-level file.
std::string GetDailyChallengeSaveName(const Engine::DateTime& date);
} // namespace DailyChallengeConstants

namespace DailyChallengeExtensions {
// The day's saved-level file in the current runtime's persistent-data folder.
std::filesystem::path DailyChallengeSavePath(const Engine::DateTime& date);

// State properties over the data's members of the same name, read and written on every
// access, without events.
using Data = std::shared_ptr<DailyChallengeData>;
std::shared_ptr<BehaviorTree::IStateProperty<int>> PreviousRewardProgress(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<int>> LastPlayedDayNum(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<bool>> Unlocked(Data data);
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> RewardProgress(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<Engine::DateTime>> LastOpenDate(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<bool>> IsNotificationsEnabled(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<bool>> IsFTUEMilestonesPassed(Data data);
std::shared_ptr<BehaviorTree::IStateProperty<int>> ReceivedRewardsNum(Data data);
} // namespace DailyChallengeExtensions

// The calendar date of the daily-challenge level being played.
class DailyChallengeDateState final : public ValueState<Engine::DateTime> {};

} // namespace Client::Runtime
