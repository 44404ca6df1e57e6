#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Properties over the streak and weekly-quest records, each bound to the record given and
// read at every access.
namespace Client::Runtime::StreakExtensions {
BehaviorTree::ReadOnlyPropertyPtr<Engine::DateTime> EndDate(std::shared_ptr<Streak> streak);
BehaviorTree::ReadOnlyPropertyPtr<std::optional<std::string>> Id(std::shared_ptr<Streak> streak);
BehaviorTree::ReadOnlyPropertyPtr<bool> Finished(std::shared_ptr<Streak> streak);
// The (wins, claimed) pairs; empty before the first event.
BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, bool>> Rewards(std::shared_ptr<Streak> streak);
BehaviorTree::ReadOnlyPropertyPtr<bool> CongratsWasShown(std::shared_ptr<Streak> streak);
BehaviorTree::StatePropertyPtr<int> StreakAutoShowNumber(std::shared_ptr<Streak> streak); // no event
} // namespace Client::Runtime::StreakExtensions

namespace Client::Runtime::WeeklyQuestsExtensions {
BehaviorTree::ReadOnlyPropertyPtr<Engine::DateTime> EndDate(std::shared_ptr<WeeklyQuests> weeklyQuests);
// The setter raises QuestsUpdated.
BehaviorTree::StatePropertyPtr<int> PreviousWeeklyRewardProgress(std::shared_ptr<WeeklyQuests> weeklyQuests);
// The setter raises the quest's Changed.
BehaviorTree::StatePropertyPtr<int> PreviousQuestProgress(std::shared_ptr<WeeklyQuestData> weeklyQuestData);
} // namespace Client::Runtime::WeeklyQuestsExtensions
