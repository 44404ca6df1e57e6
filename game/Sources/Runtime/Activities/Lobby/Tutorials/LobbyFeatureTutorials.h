#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/OpenDailyRewardsTree.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButton.h"
#include "game/Sources/Runtime/System/Interfaces/IRaceLobbyLevelUpBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/OpenWeeklyQuestsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelActiveBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LeagueTutorialBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/StreakTutorialBehaviorTree.h"

// The lobby's feature column and its tutorials: on the canvas "LobbyFeaturesCanvas" (above
// the map, below the header, so a press there starts no swipe) the weekly quests button (with
// its badge and timer), the streak button (with its bar, badge and timer), the winners wheel
// button (with its progress), the race button (its state, timer, medal and chest; opening
// "Race"), the daily challenge's button (its progress and badge; opening "DailyChallenge"),
// the daily rewards' button (its countdown and badge; opening "DailyRewardsPopup")
// and one stand-in button per other feature (FeatureStandIns)
// opening its scene, each with its tutorial's pointer (off) below it;
// the six tutorial trees on "FeatureTutorials", run by whoever shows the features (each tree
// on its own, by its reference here).
namespace Client::Runtime::LobbyFeatureTutorials {

inline constexpr const char* CanvasName = "LobbyFeaturesCanvas";
inline constexpr int SortingOrder = 5;
inline constexpr const char* DailyRewardsScene = "DailyRewardsPopup";

struct Parts {
    Engine::Ref<WeeklyQuestsTutorialBehaviorTree> weeklyQuests;
    Engine::Ref<DailyChallengeTutorialBehaviorTree> dailyChallenge;
    Engine::Ref<LeagueTutorialBehaviorTree> league;
    Engine::Ref<StreakTutorialBehaviorTree> streak;
    Engine::Ref<RaceTutorialBehaviorTree> race;
    Engine::Ref<WinnersWheelTutorialBehaviorTree> winnersWheel;
    // The feature column's canvas group.
    Engine::Ref<Engine::CanvasGroup> column;
    // The wheel button's lobby-controls tree: the lobby sets its Play button and coins view.
    Engine::Ref<WinnersWheelActiveBehaviorTree> winnersWheelActive;
    // The weekly quests button's opener, which the feature order runs too.
    Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree> weeklyQuestsOpener;
    // The streak button's progress, which the lobby's entry runs.
    std::shared_ptr<IStreakLobbyButtonProgressBehaviorTree> streakProgress;
    // The race button's level-up, which the lobby's entry runs.
    std::shared_ptr<IRaceLobbyLevelUpBehaviorTree> raceLevelUp;
    // The daily rewards button's opener: the lobby hands it the header's coins and lives views.
    Engine::Ref<OpenDailyRewardsTree> dailyRewardsOpener;
};

// The button of a feature scene ("WeeklyQuestsPopup", ...) and the name of its pointer.
std::string ButtonName(const std::string& scene);
std::string PointerName(const std::string& scene);

Parts Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::LobbyFeatureTutorials
