/*
 * Wraps a row property in properties that look up the row's effect or level command at read time,
 * so they can be made before the row is known.
 */
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RacerLeaderboardViewExtensions.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime::RacerLeaderboardViewExtensions {

namespace {
// The inner check covers an unset property, the outer one a property whose row is empty.
const RacerLeaderboardView& Row(const RowProperty& row) {
    return Engine::Deref(Engine::Deref(row, "row").Value(), "row");
}
} // namespace

View<Effects::EffectRef> LevelIncreasedEffectAsProperty(RowProperty row) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Effects::EffectRef>>([row] { return Row(row).LevelIncreasedEffect(); });
}

View<Engine::Ref<SetRacerLeaderboardLevelCommand>> SetLevelAsProperty(RowProperty row) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Ref<SetRacerLeaderboardLevelCommand>>>(
        [row] { return Row(row).SetLevel(); });
}

} // namespace Client::Runtime::RacerLeaderboardViewExtensions
