/*
 * Builds a single Play node for the hide effect, with no node after it that waits.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/CloseWinnersWheelRewardBehaviorTree.h"

#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelNodes.h"

namespace Client::Runtime {

BehaviorTree::NodePtr CloseWinnersWheelRewardBehaviorTree::Build() { return WinnersWheelNodes::Play(m_hidePopupEffect); }

} // namespace Client::Runtime
