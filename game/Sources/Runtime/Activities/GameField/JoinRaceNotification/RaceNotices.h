#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime {

class ShowRaceLeaderboardBehaviorTree;

// The race's notices on the level-won popup, over the game field's banner and standings.
// - ShowJoinRaceNoticeAsync builds the banner's tree for the source and runs it on
//   m_instruction, an instruction apart from the level start's (whose banner may still be
//   counting down); the task ends with the run, whatever its result. A tree that cannot be
//   built throws from the call. Without a banner or an instruction, or while that instruction
//   still runs an earlier notice (logged), it ends at once.
// - StartRaceLeaderboard starts the standings on their own object's run instruction and
//   returns at once; without standings nothing happens.
class RaceNotices final : public IRaceNotices {
public:
    RaceNotices() = default;
    RaceNotices(Engine::Ref<JoinRaceNotificationBehaviorTree> banner, Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> instruction,
                Engine::Ref<ShowRaceLeaderboardBehaviorTree> leaderboard);

    Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) override;
    void StartRaceLeaderboard() override;

private:
    Engine::Ref<JoinRaceNotificationBehaviorTree> m_banner;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> m_instruction;
    Engine::Ref<ShowRaceLeaderboardBehaviorTree> m_leaderboard;
};

} // namespace Client::Runtime
