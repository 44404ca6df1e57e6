/*
 * Builds the trees that set up the level's target display: one hides the score object, one brings
 * the target views in line with the level and its counters, and one plays the score reveal.
 * InitLevelUIBehaviorTree does the main work as a sequence whose order matters: it hides the egg
 * and score views first, then turns on what the level asks for, and last moves other views into
 * the place of an unused score view. Views and states are copied into the steps at build time, but
 * the counters are read when a step runs, so progress already made shows up.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelUIBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;

template <typename TState>
int Read(const std::shared_ptr<TState>& state) {
    // A state that could not be resolved reads as no progress.
    return state ? state->Value() : 0;
}

template <typename TState>
void ResolveUnset(Engine::DiContainer& container, std::shared_ptr<TState>& state) {
    if (!state) state = container.TryResolve<TState>();
}

// Step 2 for one counted target.
void PrimeCounter(const Engine::Ref<BaseLevelTargetView>& view, int target, int current) {
    if (!view) return;
    // This test has to come first: with a target of 0 and a counter of 0 the comparison below
    // would hold and play the complete effect for a target the level doesn't have.
    if (target <= 0) {
        if (view->Hide()) view->Hide()->Execute();
        return;
    }
    if (view->Show()) view->Show()->Execute();
    if (current >= target) {
        if (view->CompleteEffect()) view->CompleteEffect()->Play();
        return;
    }
    // Max is written before Set runs, so the target is in place when the counter arrives: target
    // 20 and counter 5 give Max 20, then Set with 5.
    if (view->Max()) view->Max()->SetValue(target);
    if (view->Set()) view->Set()->Execute(current);
}

} // namespace

NodePtr HideLevelUIBehaviorTree::Build() {
    return Action([score = m_levelScore] {
        if (score) score->SetActive(false);
    });
}

// Without these lines a clone would keep driving the views of its source. The states and the level
// are shared pointers and stay common to both.
void InitLevelUIBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_scoreTargetView);
    map.Remap(m_woodTargetView);
    map.Remap(m_eggsTargetView);
    map.Remap(m_eggsBrownTargetView);
    map.Remap(m_coinsTargetView);
    map.Remap(m_gemsTargetView);
    map.Remap(m_heartGemsTargetView);
    map.Remap(m_starGemsTargetView);
    map.Remap(m_sleepingTileTargetView);
    map.Remap(m_secondaryTargetsBackground);
}

void InitLevelUIBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ResolveUnset(container, m_levelScoreState);
    ResolveUnset(container, m_numOfRemovedWoodenPlanksState);
    ResolveUnset(container, m_collectEggsState);
    ResolveUnset(container, m_collectEggsBrownState);
    ResolveUnset(container, m_collectSleepingTileState);
    ResolveUnset(container, m_collectCoinsState);
    ResolveUnset(container, m_collectGemsState);
    ResolveUnset(container, m_starGemsState);
    ResolveUnset(container, m_heartGemsState);
    // Resolved by hand because the field points to a const type; ResolveUnset would ask the
    // container for const LevelConfiguration instead of LevelConfiguration.
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
}

NodePtr InitLevelUIBehaviorTree::Build() {
    const std::shared_ptr<const LevelConfiguration> level = m_levelConfiguration ? m_levelConfiguration
                                                                                 : std::make_shared<const LevelConfiguration>();
    const Engine::Ref<ScoreTargetView> score = m_scoreTargetView;
    const Engine::Ref<CoinsTargetView> coins = m_coinsTargetView;
    const Engine::Ref<Engine::GameObject> background = m_secondaryTargetsBackground;
    BehaviorTree::NodeList steps{
        Action([eggs = m_eggsTargetView, brown = m_eggsBrownTargetView, score] {
            // Clears what an earlier run may have left; the egg views come back in the next step
            // when their target is above 0, the score view in the step after that when it has a
            // target.
            if (eggs && eggs->Hide()) eggs->Hide()->Execute();
            if (brown && brown->Hide()) brown->Hide()->Execute();
            if (score) score->GetGameObject().SetActive(false);
        }),
        Action([level, gems = m_gemsTargetView, gemsState = m_collectGemsState, stars = m_starGemsTargetView,
                starsState = m_starGemsState, hearts = m_heartGemsTargetView, heartsState = m_heartGemsState,
                wood = m_woodTargetView, woodState = m_numOfRemovedWoodenPlanksState, sleeping = m_sleepingTileTargetView,
                sleepingState = m_collectSleepingTileState, eggs = m_eggsTargetView, eggsState = m_collectEggsState,
                brown = m_eggsBrownTargetView, brownState = m_collectEggsBrownState] {
            PrimeCounter(gems, level->TargetGems(), Read(gemsState));
            PrimeCounter(stars, level->TargetStarGems(), Read(starsState));
            PrimeCounter(hearts, level->TargetHeartGems(), Read(heartsState));
            PrimeCounter(wood, level->TargetWoodPlanks(), Read(woodState));
            PrimeCounter(sleeping, level->TargetSleepingTile(), Read(sleepingState));
            PrimeCounter(eggs, level->TargetEggs(), Read(eggsState));
            PrimeCounter(brown, level->TargetEggsBrown(), Read(brownState));
        }),
        Action([level, score, state = m_levelScoreState] {
            const int target = level->TargetScore();
            // Leaving on 0 also keeps the division below from dividing by zero. A score of 150 for
            // a target of 600 shows "150/600" and sets the bar to 0.25.
            if (target == 0 || !score) return;
            const int value = Read(state);
            score->GetGameObject().SetActive(true);
            if (score->ScoreText()) score->ScoreText()->SetText(fmt::format("{}/{}", value, target));
            if (const auto& fill = score->SliderFillEffect(); fill && fill->Slider())
                fill->Slider()->SetValue(static_cast<float>(value) / static_cast<float>(target));
        }),
        Action([level, coins, state = m_collectCoinsState] {
            const int target = level->TargetCoins();
            if (target == 0 || !coins) return;
            const int value = Read(state);
            coins->GetGameObject().SetActive(true);
            coins->SetValue(value);
            if (const auto& fill = coins->SliderFillEffect(); fill && fill->Slider())
                fill->Slider()->SetValue(static_cast<float>(value) / static_cast<float>(target));
        }),
        Action([level, background] {
            if (!background) return;
            // Score and coins are left out: a level with only those targets gets no background.
            background->SetActive(level->TargetWoodPlanks() > 0 || level->TargetEggs() > 0 || level->TargetEggsBrown() > 0 ||
                                  level->TargetGems() > 0 || level->TargetStarGems() > 0 || level->TargetHeartGems() > 0 ||
                                  level->TargetSleepingTile() > 0);
        }),
        Action([level, score, coins, background] {
            if (level->TargetScore() >= 1 || !score) return;
            // A switched-off score object still has a position to read. The positions are set
            // outright, not shifted, so running the tree again leaves the views in the same place.
            const Engine::Vector3 place = score->GetTransform().Position();
            if (background) background->GetTransform().SetPosition(place);
            if (coins) coins->GetTransform().SetPosition(place);
        }),
    };
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

void ShowLevelUIBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>(player.get());
}

NodePtr ShowLevelUIBehaviorTree::Build() {
    // Either part may be unset and is then skipped without failing the step.
    return Action([sound = m_playOneShotEffect, effect = m_showScoreEffect] {
        if (sound) sound->Play(PlayOneShotEffectIds::SoundEffect::GameStartHUDNumberAppear);
        if (effect) effect->Play();
    });
}

} // namespace Client::Runtime
