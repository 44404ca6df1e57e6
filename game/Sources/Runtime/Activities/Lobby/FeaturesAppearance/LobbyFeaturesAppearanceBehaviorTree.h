#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/FeatureOpeners.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LeagueTutorialBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/StreakTutorialBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SegmentOfferBehaviorTrees.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendFunnelAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "game/Sources/Runtime/System/State/LTEAutoShowNumberState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

// What the lobby shows after its entry, one thing at a time: the new avatars, the name
// change, the six feature tutorials, unclaimed weekly rewards, the race from a notification,
// an unclaimed race win, the win-streak popup, the rate-us request and, when nothing of that
// showed, the special offers. Each step waits until what it opened has closed. The daily
// challenge's tutorial ends the sequence (Failure). The configurations and the decisions on
// the shop tab button and the race win are read when the tree is built; a missing shop tab
// button or player racer is a warning and the step is skipped. Services left unset are
// resolved from the scene.
class LobbyFeaturesAppearanceBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double SegmentOfferTimeout = 1700; // milliseconds after each offer attempt

    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<NewAvatarCheckBehaviorTree> m_newAvatarTree;
    Engine::Ref<WeeklyQuestsTutorialBehaviorTree> m_weeklyQuestsTutorialBehaviorTree;
    Engine::Ref<DailyChallengeTutorialBehaviorTree> m_dailyChallengeTutorialBehaviorTree;
    Engine::Ref<LeagueTutorialBehaviorTree> m_leagueTutorialBehaviorTree;
    Engine::Ref<StreakTutorialBehaviorTree> m_streakTutorialBehaviorTree;
    Engine::Ref<RaceTutorialBehaviorTree> m_raceTutorialBehaviorTree;
    Engine::Ref<WinnersWheelTutorialBehaviorTree> m_winnersWheelTutorialBehaviorTree;
    std::shared_ptr<IOpenWeeklyQuestsPopupBehaviorTree> m_openWeeklyQuestsPopupTree;
    std::shared_ptr<IOpenRaceBehaviorTree> m_openRaceBehaviorTree;
    std::shared_ptr<IOpenStreakPopupBehaviorTree> m_openStreakPopup;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_raceRunInstruction;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_streakRunInstruction;
    Engine::Ref<ShowLevelCompletedOfferBehaviorTree> m_showLevelCompletedOfferBehaviorTree;
    Engine::Ref<ShowAppStartOfferBehaviorTree> m_showAppStartOfferBehaviorTree;
    Engine::Ref<ShowCoinsBalanceChangedOfferBehaviorTree> m_showCoinsBalanceChangedOfferBehaviorTree;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<RateUsConfigurationProvider> m_rateUsConfigurationProvider;

    std::shared_ptr<AnyLevelWasPassedState> m_anyLevelWasPassedState;
    std::shared_ptr<LTEAutoShowNumberState> m_lteAutoShowNumberState;
    std::shared_ptr<SpecialOfferReceivedState> m_specialOfferReceivedState;
    std::shared_ptr<OpenRaceFromNotificationState> m_openRaceFromNotificationState;
    std::shared_ptr<NumOfLobbyVisitsState> m_numOfLobbyVisitsState;
    std::shared_ptr<Analytics::SendFunnelAnalyticsEventCommand> m_sendFunnelAnalyticsEventCommand;

    // Whether a step of this visit showed something.
    bool AnyTutorialShown() const { return m_anyTutorialShown->Value(); }
    // Whether the sequence of this visit has come to its end (either way).
    bool Finished() const { return *m_finished; }

    // A copy starts a visit of its own: nothing shown yet.
    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr ShowChangeName();
    BehaviorTree::NodePtr ShowWeeklyQuestsTutorial();
    BehaviorTree::NodePtr ShowDailyChallengeTutorial();
    BehaviorTree::NodePtr ShowLeagueTutorial();
    BehaviorTree::NodePtr ShowStreakTutorial();
    BehaviorTree::NodePtr ShowRaceTutorial();
    BehaviorTree::NodePtr ShowWinnersWheelTutorial();
    BehaviorTree::NodePtr CheckUnclaimedWeeklyQuests();
    BehaviorTree::NodePtr ProcessRaceNotifications();
    BehaviorTree::NodePtr ShowUnclaimedRaceReward();
    BehaviorTree::NodePtr ShowAvailableLte();
    BehaviorTree::NodePtr TryShowStreakLte();
    BehaviorTree::NodePtr ShowRateUs();

    BehaviorTree::NodePtr Shown() const;
    std::function<bool()> LevelWon() const;
    std::function<bool()> LevelAtLeast(int level) const;

    std::shared_ptr<ValueState<bool>> m_anyTutorialShown = std::make_shared<ValueState<bool>>(false);
    std::shared_ptr<bool> m_finished = std::make_shared<bool>(false);
};

} // namespace Client::Runtime
