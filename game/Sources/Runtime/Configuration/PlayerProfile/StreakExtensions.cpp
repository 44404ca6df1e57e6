/*
 * Builds tree properties out of small lambdas over a streak, weekly-quests or quest record. Read
 * covers values with a getter only, Forward those that can also be written, and Rewards builds a
 * collection. The closures own a shared pointer, so the record lives at least as long as the
 * property, and they use it without a null check, so the pointer given must not be null.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/StreakExtensions.h"

#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

namespace {
// The property's value type is the decayed result of the lambda, so the property hands out copies
// and not references into the record.
template <typename Source, typename F>
auto Read(std::shared_ptr<Source> source, F read) {
    using T = std::decay_t<decltype(read(*source))>;
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([source = std::move(source), read]() -> T { return read(*source); });
}
// T cannot be deduced from the arguments, so callers name it, as in Forward<int>.
template <typename T, typename Source, typename Get, typename Set>
BehaviorTree::StatePropertyPtr<T> Forward(std::shared_ptr<Source> source, Get get, Set set) {
    // Both closures need the record, so source is copied into each; moving it into the getter
    // could leave the setter with a null pointer.
    return std::make_shared<BehaviorTree::AnonymousStateProperty<T>>([source, get] { return get(*source); },
                                                                     [source, set](T value) { set(*source, value); });
}
} // namespace

namespace StreakExtensions {
BehaviorTree::ReadOnlyPropertyPtr<Engine::DateTime> EndDate(std::shared_ptr<Streak> streak) {
    return Read(std::move(streak), [](const Streak& s) { return s.EndDate(); });
}
BehaviorTree::ReadOnlyPropertyPtr<std::optional<std::string>> Id(std::shared_ptr<Streak> streak) {
    return Read(std::move(streak), [](const Streak& s) { return s.Id(); });
}
// Also true for a new record that has not run an event, so true does not prove that a streak was
// played.
BehaviorTree::ReadOnlyPropertyPtr<bool> Finished(std::shared_ptr<Streak> streak) {
    return Read(std::move(streak), [](const Streak& s) { return s.Finished(); });
}
BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, bool>> Rewards(std::shared_ptr<Streak> streak) {
    using Pair = std::pair<int, bool>;
    return std::make_shared<BehaviorTree::FuncStateCollection<Pair>>([streak = std::move(streak)]() -> BehaviorTree::Seq<Pair> {
        // Filled anew at each access, so the result stays valid when Streak::Set replaces the map.
        // Milestones 3 (claimed) and 5 (open) give (3, true), (5, false).
        std::vector<Pair> rewards;
        if (streak->Rewards()) rewards.assign(streak->Rewards()->begin(), streak->Rewards()->end());
        return rewards;
    });
}
BehaviorTree::ReadOnlyPropertyPtr<bool> CongratsWasShown(std::shared_ptr<Streak> streak) {
    return Read(std::move(streak), [](const Streak& s) { return s.CongratsWasShown(); });
}
// Streak::Set puts this number back to 0 when an event starts.
BehaviorTree::StatePropertyPtr<int> StreakAutoShowNumber(std::shared_ptr<Streak> streak) {
    return Forward<int>(std::move(streak), [](Streak& s) { return s.LteAutoShowNumber; }, [](Streak& s, int v) { s.LteAutoShowNumber = v; });
}
} // namespace StreakExtensions

namespace WeeklyQuestsExtensions {
BehaviorTree::ReadOnlyPropertyPtr<Engine::DateTime> EndDate(std::shared_ptr<WeeklyQuests> weeklyQuests) {
    return Read(std::move(weeklyQuests), [](const WeeklyQuests& w) { return w.EndDate(); });
}
BehaviorTree::StatePropertyPtr<int> PreviousWeeklyRewardProgress(std::shared_ptr<WeeklyQuests> weeklyQuests) {
    return Forward<int>(std::move(weeklyQuests), [](WeeklyQuests& w) { return w.PreviousWeeklyRewardProgress(); },
                        [](WeeklyQuests& w, int v) { w.SetPreviousWeeklyRewardProgress(v); });
}
// While the quest belongs to the set stored by WeeklyQuests::Set, a write here also reaches that
// record through its connection to Changed. After the next Set the property still points at the
// old quest.
BehaviorTree::StatePropertyPtr<int> PreviousQuestProgress(std::shared_ptr<WeeklyQuestData> weeklyQuestData) {
    return Forward<int>(std::move(weeklyQuestData), [](WeeklyQuestData& q) { return q.PreviousQuestProgress(); },
                        [](WeeklyQuestData& q, int v) { q.SetPreviousQuestProgress(v); });
}
} // namespace WeeklyQuestsExtensions

} // namespace Client::Runtime
