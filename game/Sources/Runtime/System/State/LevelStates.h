#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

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
// The player chose play-on; the play-on tree clears it. Every write raises Changed.
class PlayOnUsedState final : public ChangedValueState<bool> {};
// The player chose revive; the revive tree clears it. Every write raises Changed.
class ReviveUsedState final : public ChangedValueState<bool> {};
// Set by the goal popup; the onboarding tutorial waits for it.
class GameBoardTutorialTriggerState final : public ValueState<bool> {};
// The in-level banner place is free (true until a notice takes it).
class IngameBannerPlaceAvailableState final : public ValueState<bool> {
public:
    IngameBannerPlaceAvailableState() : ValueState<bool>(true) {}
};
// The player multiplied the win reward by a rewarded video; held by a scene component and
// read by the payout.
class MultiplyLevelWinState final : public ValueState<bool> {};

} // namespace Client::Runtime
