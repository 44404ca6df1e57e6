#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/ShowCollectibleChipsAppearanceTree.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// The goal popup as a level comes up. The weekly quest shown is chosen when the tree is
// built: the stored StartLevelQuestId while that quest is below its target, else the last
// quest of the map below its target, stored as the new id (none when there is none).
// The tree, in order:
// 1. under a loop that restarts it only when a branch fails (none does), side by side:
//    A. a board whose unlocked cells all hold chips (or without unlocked cells): the goal
//       view off and nothing else. Otherwise: the coins appearance (daily challenge only)
//       and the gems, sleeping-tile, heart-gem and star-gem appearances (each for a
//       non-zero target) started on their own instructions; the hard-level look;
//       "Level {n}" (journey: current level + 1; daily challenge: the day of the month;
//       else empty); the mode's info object; the goal view on; the quest row (journey with
//       an open quest: the row's tree, its bar at progress / target and "{p}/{t}"; else
//       the row off); each goal row on for a target above 0 with "{target}"; the sound
//       GameStartChipsToHUD after 500, 650 and 800 ms; a wait of m_popupShowTime ms.
//    B. a wait of m_showLevelUIWait ms; with a score target the show-score effect and the
//       sound GameStartHUDNumberAppear; the unlock-tutorial check as a subtree, its result
//       ignored;
// 2. in the journey GameBoardTutorialTriggerState true;
// 3. a goal view still up plays m_goalViewHideEffect to its end and goes off.
// Unset parts are skipped; services left unset are resolved from the scene when injected.
class InitLevelGoalPopup final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<Engine::GameObject> m_goalView;
    Engine::Ref<Engine::TextLabel> m_levelText;
    // The level number of the heads-up display, written with the popup's (may be unset).
    Engine::Ref<Engine::TextLabel> m_hudLevelText;
    Engine::Ref<Engine::GameObject> m_journeyGoalInfo;
    Engine::Ref<Engine::GameObject> m_dailyChallengeGoalInfo;
    Engine::Ref<Engine::GameObject> m_scoreGoalView;
    Engine::Ref<Engine::GameObject> m_woodGoalView;
    Engine::Ref<Engine::GameObject> m_eggsGoalView;
    Engine::Ref<Engine::GameObject> m_eggsBrownGoalView;
    Engine::Ref<Engine::GameObject> m_coinsGoalView;
    Engine::Ref<Engine::GameObject> m_gemsGoalView;
    Engine::Ref<Engine::GameObject> m_sleepingTileGoalView;
    Engine::Ref<Engine::GameObject> m_heartGemsGoalView;
    Engine::Ref<Engine::GameObject> m_starGemsGoalView;
    Engine::Ref<Engine::TextLabel> m_goalScoreText;
    Engine::Ref<Engine::TextLabel> m_goalCoinsText;
    Engine::Ref<Engine::TextLabel> m_goalWoodText;
    Engine::Ref<Engine::TextLabel> m_goalEggsText;
    Engine::Ref<Engine::TextLabel> m_goalEggsBrownText;
    Engine::Ref<Engine::TextLabel> m_goalGemsText;
    Engine::Ref<Engine::TextLabel> m_goalSleepingTileText;
    Engine::Ref<Engine::TextLabel> m_goalHeartGemsText;
    Engine::Ref<Engine::TextLabel> m_goalStarGemsText;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_checkUnlockTutorialsBehaviorTree;
    Engine::Ref<InitWeeklyQuestItemBehaviorTree> m_initWeeklyQuestItemBehaviorTree;
    Engine::Ref<WeeklyQuestItemView> m_questView;
    Engine::Ref<Engine::GameObject> m_weeklyQuestObject;
    int m_popupShowTime = 2300;
    int m_showLevelUIWait = 1750;
    Engine::Ref<Effects::Effect<>> m_showScoreEffect;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_coinsFlyTree;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_gemsFlyTree;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_heartGemsFlyTree;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_starGemsFlyTree;
    Engine::Ref<ShowCollectibleChipsAppearanceTree> m_sleepingTileFlyTree;
    Engine::Ref<Engine::GameObject> m_isHardLabel;
    Engine::Ref<Engine::Image> m_goalViewBg;
    std::shared_ptr<Engine::Sprite> m_hardGoalViewSprite;
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<GameBoardTutorialTriggerState> m_gameBoardTutorialTriggerState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    Engine::Ref<Effects::Effect<>> m_goalViewHideEffect; // how the popup leaves; none: it just goes off

    // The quest the popup shows, as chosen by the last build (none: the row is hidden).
    const std::optional<std::string>& ChosenQuestId() const noexcept { return m_questId; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitLevelGoalPopup>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr BuildGoals(GameMode mode);
    BehaviorTree::NodePtr BuildQuestRow(GameMode mode);
    BehaviorTree::NodePtr BuildScoreReveal();

    std::optional<std::string> m_questId;
};

} // namespace Client::Runtime
