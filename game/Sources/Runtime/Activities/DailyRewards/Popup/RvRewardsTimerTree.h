#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimerTree.h"

namespace Client::Runtime {

// The countdown to the end of the video cycle, from AllRewardsResetAt (UTC) read at each tick:
// - not earlier than now: the timer text (the time left, friendly format) and the timer view
//   on; Running, rewriting the text, until AllRewardsResetAt is not later than now; then the
//   timer view off; Success. The ladder's reset itself (and the redraw it raises) is the
//   dispatcher's, which sends the cycle's end with the claimed id first;
// - earlier than now with no cycle recorded (the minimum date-time): a non-zero
//   CompletedRvRewardId is set to 0; Success. A cycle recorded but past is left to the
//   dispatcher.
class RvRewardsTimerTree final : public DailyRewardTimerTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RvRewardsTimerTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
