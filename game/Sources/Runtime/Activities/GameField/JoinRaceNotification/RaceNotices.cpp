/*
 * Runs the banner's tree for the level-won popup and turns the end of that run into a task the
 * caller can await; the standings are started without waiting.
 */
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

RaceNotices::RaceNotices(Engine::Ref<JoinRaceNotificationBehaviorTree> banner,
                         Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> instruction,
                         Engine::Ref<ShowRaceLeaderboardBehaviorTree> leaderboard)
    : m_banner(std::move(banner)), m_instruction(std::move(instruction)), m_leaderboard(std::move(leaderboard)) {}

Engine::Task<> RaceNotices::ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) {
    if (!m_banner || !m_instruction) return Engine::Task<>::CompletedTask();
    if (m_instruction->Status() == BehaviorTree::NodeStatus::Running) {
        Engine::Log::Warning("The join-race banner is still showing; this notice is skipped.");
        return Engine::Task<>::CompletedTask();
    }
    // Built before Run is called, so an exception here leaves the instruction idle for the next
    // notice.
    BehaviorTree::NodePtr tree = m_banner->Execute(source);
    Engine::TaskCompletionSource<> done;
    // A sequence stops at its first failing child, so AlwaysSuccess is what lets the last action
    // run when the banner's tree fails. Without it the returned task would never complete.
    m_instruction->Run(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(tree)),
        TreeNodes::Action([done] { done.TrySetResult(); }),
    }));
    return done.Task();
}

void RaceNotices::StartRaceLeaderboard() {
    if (m_leaderboard) m_leaderboard->RunOnOwnInstruction();
}

} // namespace Client::Runtime
