#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialBehaviorTree.h"

// The feature tutorials of the common shape (LobbyTutorialBehaviorTree), with their feature
// scenes and start funnels.
namespace Client::Runtime {

namespace TutorialScenes {
inline constexpr const char* WeeklyQuests = "WeeklyQuestsPopup";
inline constexpr const char* DailyChallenge = "DailyChallenge";
inline constexpr const char* Race = "Race";
inline constexpr const char* WinnersWheel = "WinnersWheel";
inline constexpr const char* League = "Activity_Leaderboard";
inline constexpr const char* Streak = "StreakPopup";
} // namespace TutorialScenes

// "Weekly_Quests_Tutorial_Start", "WeeklyQuestsPopup".
class WeeklyQuestsTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsTutorialBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// "Daily_Challenge_Tutorial_Start", "DailyChallenge".
class DailyChallengeTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeTutorialBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// "Tutorial_Race_Unlock_Start", "Race"; as soon as "Race" has loaded, before the pointer goes
// off, "Tutorial_Race_Unlock_Complete" with screen "Race".
class RaceTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceTutorialBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// "WinnersWheel" without any analytics: the pointer and the two waits only.
class WinnersWheelTutorialBehaviorTree final : public LobbyTutorialBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelTutorialBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
