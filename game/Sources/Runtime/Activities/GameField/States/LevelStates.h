#pragma once

#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"

namespace Client::Runtime {

// Plain states of a level, bound once per board scene; a new scene starts from
// these values.

// Stacks placed in this level; every write raises Changed.
class LevelMovesState final : public ChangedValueState<int> {};
// Hands generated in this level (the key of the hand tables); every write raises Changed.
class BanksRefreshCountState final : public ChangedValueState<int> {};
// True while the shuffle booster regenerates the hand.
class UseShuffleState final : public ValueState<bool> {};
// The level is lost; the hand takes no input while it is set.
class LoseLevelState final : public ValueState<bool> {};
// The level's appearance has finished; the hand ignores touches until then.
class LevelAppearedState final : public ValueState<bool> {};

} // namespace Client::Runtime
