/*
 * Adapts the wheel's configuration, its reward views and the player's wheel record to
 * behaviour-tree properties. Configuration and view properties are read-only and compute their
 * value from a source property, giving a default or an empty reference when the source holds
 * nothing. Record properties are read-write and act directly on the shared record, so several
 * properties over one record see each other's changes. Three small templates carry these patterns,
 * and the named functions only supply the member to use.
 */
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"

#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

namespace {
// Source is deduced with its const, as in `const WinnersWheelLevelConfig`. The result type follows
// from `read`, so an int reader gives 0 when the source holds null.
template <typename Source, typename F>
auto Over(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<Source>> source, F read) {
    using T = decltype(read(std::declval<const Source&>()));
    return std::make_shared<BehaviorTree::FuncStateProperty<T>>([source = std::move(source), read]() -> T {
        // Value() is taken once into a local, so the null test and the read concern the same
        // object, which stays alive meanwhile.
        const auto value = source->Value();
        return value ? read(*value) : T{};
    });
}

// T cannot be deduced from the two callables, which is why callers name it. `data` must not be
// null, because both lambdas dereference it unchecked. Each holds a shared_ptr to the record given
// here; if the owner later switches to another record, the property still works on the old one.
template <typename T, typename Get, typename Set>
BehaviorTree::StatePropertyPtr<T> Forward(std::shared_ptr<WinnersWheelData> data, Get get, Set set) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<T>>([data, get] { return get(*data); },
                                                                     [data, set](T value) { set(*data, value); });
}
} // namespace

namespace WinnersWheelConfigurationExtensions {
BehaviorTree::ReadOnlyStateCollectionPtr<WinnersWheelRewardConfig> WinnersWheelRewards(Level rewardDayData) {
    return std::make_shared<BehaviorTree::FuncStateCollection<WinnersWheelRewardConfig>>(
        [level = std::move(rewardDayData)]() -> BehaviorTree::Seq<WinnersWheelRewardConfig> {
            // The rewards are copied out, so the sequence remains usable after the level property
            // moves to another wheel. The explicit return type lets the vector convert to Seq.
            const auto value = level->Value();
            return value ? value->Rewards : std::vector<WinnersWheelRewardConfig>{};
        });
}
BehaviorTree::ReadOnlyPropertyPtr<int> Amount(Reward rewardConfigData) {
    return Over(std::move(rewardConfigData), [](const WinnersWheelRewardConfig& c) { return c.Amount(); });
}
// Yields 0 while no wheel is selected, so code that divides by this amount has to allow for that.
BehaviorTree::ReadOnlyPropertyPtr<int> ProgressAmount(Level rewardDayData) {
    return Over(std::move(rewardDayData), [](const WinnersWheelLevelConfig& c) { return c.ProgressAmount; });
}
} // namespace WinnersWheelConfigurationExtensions

namespace WinnerWheelRewardViewExtensions {
namespace {
// `member` is a pointer to a data member of the view, and T is named by the caller because only
// the member's type mentions it.
template <typename T, typename F>
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<T>> OverView(View view, F member) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<T>>>([view = std::move(view), member]() -> Engine::Ref<T> {
        // The view is fetched anew on each evaluation, so a replaced view is picked up without
        // rebuilding the property. The test must come before `.Value()`, which needs a view to
        // refer to.
        const Engine::Ref<WinnersWheelRewardView> value = view->Value();
        return value ? value.Value().*member : Engine::Ref<T>{};
    });
}
} // namespace
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::Image>> Icon(View view) {
    return OverView<Engine::Image>(std::move(view), &WinnersWheelRewardView::Icon);
}
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::TextLabel>> Count(View view) {
    return OverView<Engine::TextLabel>(std::move(view), &WinnersWheelRewardView::Count);
}
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<Engine::GameObject>> Special(View view) {
    return OverView<Engine::GameObject>(std::move(view), &WinnersWheelRewardView::Special);
}
} // namespace WinnerWheelRewardViewExtensions

namespace WinnersWheelExtensions {
BehaviorTree::StatePropertyPtr<bool> Unlocked(Data data) {
    return Forward<bool>(std::move(data), [](WinnersWheelData& d) { return d.Unlocked; }, [](WinnersWheelData& d, bool v) { d.Unlocked = v; });
}
BehaviorTree::StatePropertyPtr<bool> FreeSpinUsed(Data data) {
    return Forward<bool>(std::move(data), [](WinnersWheelData& d) { return d.FreeSpinUsed; },
                         [](WinnersWheelData& d, bool v) { d.FreeSpinUsed = v; });
}
// Goes through the accessor pair, unlike its neighbours, which assign fields directly. Writing the
// field some other way would bypass the setter's rule and event.
BehaviorTree::StatePropertyPtr<int> WinnersWheelProgress(Data data) {
    return Forward<int>(std::move(data), [](WinnersWheelData& d) { return d.WinnersWheelProgress(); },
                        [](WinnersWheelData& d, int v) { d.SetWinnersWheelProgress(v); });
}
// A plain assignment: the number is stored as given, without a range check.
BehaviorTree::StatePropertyPtr<int> LevelStartedAt(Data data) {
    return Forward<int>(std::move(data), [](WinnersWheelData& d) { return d.LevelStartedAt; },
                        [](WinnersWheelData& d, int v) { d.LevelStartedAt = v; });
}
BehaviorTree::StatePropertyPtr<int> RewardId(Data data) {
    return Forward<int>(std::move(data), [](WinnersWheelData& d) { return d.RewardId; }, [](WinnersWheelData& d, int v) { d.RewardId = v; });
}
BehaviorTree::StatePropertyPtr<bool> ProgressUpdated(Data data) {
    return Forward<bool>(std::move(data), [](WinnersWheelData& d) { return d.ProgressUpdated; },
                         [](WinnersWheelData& d, bool v) { d.ProgressUpdated = v; });
}
// Stores an absolute count. To add a spin, a caller reads the property and writes back the value
// plus one.
BehaviorTree::StatePropertyPtr<int> TotalSpinsCount(Data data) {
    return Forward<int>(std::move(data), [](WinnersWheelData& d) { return d.TotalSpinsCount; },
                        [](WinnersWheelData& d, int v) { d.TotalSpinsCount = v; });
}
} // namespace WinnersWheelExtensions

} // namespace Client::Runtime
