/*
 * Chooses the start funnel and the scene for four feature tutorials and leaves the order of steps
 * to CommonShape.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"

namespace Client::Runtime {

BehaviorTree::NodePtr WeeklyQuestsTutorialBehaviorTree::Build() {
    return CommonShape("Weekly_Quests_Tutorial_Start", TutorialScenes::WeeklyQuests);
}

BehaviorTree::NodePtr DailyChallengeTutorialBehaviorTree::Build() {
    return CommonShape("Daily_Challenge_Tutorial_Start", TutorialScenes::DailyChallenge);
}

BehaviorTree::NodePtr RaceTutorialBehaviorTree::Build() {
    return CommonShape("Tutorial_Race_Unlock_Start", TutorialScenes::Race, Funnel("Tutorial_Race_Unlock_Complete", "Race"));
}

// With no start funnel and no afterLoaded step the sequence has four steps, the first of them
// switching the pointer on.
BehaviorTree::NodePtr WinnersWheelTutorialBehaviorTree::Build() { return CommonShape(std::nullopt, TutorialScenes::WinnersWheel); }

} // namespace Client::Runtime
