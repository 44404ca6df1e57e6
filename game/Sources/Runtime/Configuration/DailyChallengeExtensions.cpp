/*
 * Names the save file of a daily-challenge day and exposes values of the player's daily-challenge
 * data as state properties. The properties are built from functions that go through the data
 * handle to the value itself, so those made from the same data see one another's changes.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"

#include "engine/App/Runtime.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

// The date is cut to its day first, so two times of one day give the same file name.
std::string DailyChallengeConstants::GetDailyChallengeSaveName(const Engine::DateTime& date) {
    std::string name = date.Date().ToString(SaveDateFormat);
    name.append("_saved_level_dc.json");
    return name;
}

std::filesystem::path DailyChallengeExtensions::DailyChallengeSavePath(const Engine::DateTime& date) {
    // Needs a current Runtime, whose app supplies the folder.
    return Engine::Runtime::Current().App().PersistentDataPath() / DailyChallengeConstants::GetDailyChallengeSaveName(date);
}

namespace DailyChallengeExtensions {

namespace {

// T cannot be deduced from the arguments, so the caller names it; Member is deduced. Both lambdas
// copy the handle and dereference it at each call without a null test, so data must not be null
// when the property is used.
template <typename T, typename Member>
std::shared_ptr<BehaviorTree::IStateProperty<T>> Forward(Data data, Member member) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<T>>([data, member] { return (*data).*member; },
                                                                      [data, member](T value) { (*data).*member = value; });
}

} // namespace

std::shared_ptr<BehaviorTree::IStateProperty<int>> PreviousRewardProgress(Data data) {
    return Forward<int>(std::move(data), &DailyChallengeData::PreviousRewardProgress);
}
std::shared_ptr<BehaviorTree::IStateProperty<int>> LastPlayedDayNum(Data data) {
    return Forward<int>(std::move(data), &DailyChallengeData::LastPlayedDayNum);
}
std::shared_ptr<BehaviorTree::IStateProperty<bool>> Unlocked(Data data) {
    return Forward<bool>(std::move(data), &DailyChallengeData::Unlocked);
}
// Built without Forward and read-only: RewardProgress is a method, not a field, so there is no
// data member to point at or write to.
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> RewardProgress(Data data) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([data] { return data->RewardProgress(); });
}
std::shared_ptr<BehaviorTree::IStateProperty<Engine::DateTime>> LastOpenDate(Data data) {
    return Forward<Engine::DateTime>(std::move(data), &DailyChallengeData::LastOpenDate);
}
std::shared_ptr<BehaviorTree::IStateProperty<bool>> IsNotificationsEnabled(Data data) {
    return Forward<bool>(std::move(data), &DailyChallengeData::IsNotificationsEnabled);
}
std::shared_ptr<BehaviorTree::IStateProperty<bool>> IsFTUEMilestonesPassed(Data data) {
    return Forward<bool>(std::move(data), &DailyChallengeData::IsFTUEMilestonesPassed);
}
std::shared_ptr<BehaviorTree::IStateProperty<int>> ReceivedRewardsNum(Data data) {
    return Forward<int>(std::move(data), &DailyChallengeData::ReceivedRewardsNum);
}

} // namespace DailyChallengeExtensions

} // namespace Client::Runtime
