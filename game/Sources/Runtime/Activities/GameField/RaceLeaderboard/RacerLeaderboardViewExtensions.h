#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RacerLeaderboardView.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/effects/Core/EffectEntries.h"

// Read-only views of the row a property holds, read on every access: the row first, then
// its member. A property holding no row raises NullReferenceError when read.
namespace Client::Runtime::RacerLeaderboardViewExtensions {

using RowProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<RacerLeaderboardView>>>;

template <typename T>
using View = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<T>>;

View<Effects::EffectRef> LevelIncreasedEffectAsProperty(RowProperty row);
View<Engine::Ref<SetRacerLeaderboardLevelCommand>> SetLevelAsProperty(RowProperty row);

} // namespace Client::Runtime::RacerLeaderboardViewExtensions
