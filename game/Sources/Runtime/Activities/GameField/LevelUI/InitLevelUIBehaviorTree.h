#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// Hides the level-score object of the heads-up display; Success.
class HideLevelUIBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_levelScore;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLevelUIBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_levelScore); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// The target counters as a level starts; one sequence whose steps all end at once:
// 1. the eggs and brown-eggs views hidden, the score view's object off;
// 2. per counted target (gems, star gems, heart gems, wood, sleeping tiles, eggs, brown
//    eggs): a target of 0 or less hides its view; otherwise Show, then the complete effect
//    when the counter already reached the target (Max and label untouched), else Max = target
//    and Set with the counter;
// 3. a score target: the score view on, "{score}/{target}" and the bar at score / target;
// 4. a coin target: the coins view on, its amount = the coins counter, the bar at coins / target;
// 5. the secondary-targets background on exactly when a counted target is above 0;
// 6. with a score target below 1 the background and the coins view move to the score view's place.
// Unset views and states are skipped (a missing counter reads 0); the states and the level
// left unset are resolved from the scene when it is injected.
class InitLevelUIBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ScoreTargetView> m_scoreTargetView;
    Engine::Ref<BaseLevelTargetView> m_woodTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsBrownTargetView;
    Engine::Ref<CoinsTargetView> m_coinsTargetView;
    Engine::Ref<BaseLevelTargetView> m_gemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_heartGemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_starGemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_sleepingTileTargetView;
    Engine::Ref<Engine::GameObject> m_secondaryTargetsBackground;
    std::shared_ptr<LevelScoreState> m_levelScoreState;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> m_numOfRemovedWoodenPlanksState;
    std::shared_ptr<CollectEggsState> m_collectEggsState;
    std::shared_ptr<CollectEggsBrownState> m_collectEggsBrownState;
    std::shared_ptr<CollectSleepingTileState> m_collectSleepingTileState;
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<CollectCoinsState> m_collectCoinsState;
    std::shared_ptr<CollectGemsState> m_collectGemsState;
    std::shared_ptr<CollectStarGemsState> m_starGemsState;
    std::shared_ptr<CollectHeartGemsState> m_heartGemsState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitLevelUIBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The score reveal: the sound GameStartHUDNumberAppear, then the show-score effect; Success.
// Run by no flow of the game; kept for scenes that want the reveal on its own.
class ShowLevelUIBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Effects::Effect<>> m_showScoreEffect;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowLevelUIBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showScoreEffect);
        map.Remap(m_playOneShotEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
