/*
 * Builds the behaviour tree that fills in and shows a level's goal popup, then takes it away.
 * Build settles the weekly quest first, since BuildQuestRow copies m_questId, and joins the goal
 * steps and the delayed score reveal side by side before the closing steps. The mode, the targets
 * and the chosen quest are fixed when the tree is built, while the profile, the day and the board
 * are read as the nodes run. The nodes capture copies of references and shared pointers instead of
 * the component, so changing a field later doesn't alter a tree already built.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/InitLevelGoalPopup.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using Sound = PlayOneShotEffectIds::SoundEffect;

using Client::Runtime::LevelWonNodes::PlaySound;
using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;
using Client::Runtime::TreeNodes::SetActive;
NodePtr Wait(int milliseconds) { return std::make_shared<BehaviorTree::Wait>(milliseconds); }

// The quest still below its target among the profile's quests, by id; none when missing or done.
bool IsOpen(const WeeklyQuests& quests, const std::string& id) {
    // Find gives a pointer to the map's entry, and that entry can itself hold null, so both are
    // tested before the quest is read. A quest at 10 of 10 is not open.
    const auto* quest = quests.Quests().Find(id);
    return quest && *quest && (*quest)->QuestProgress() < (*quest)->Target;
}

std::optional<std::string> LastOpenQuest(const WeeklyQuests& quests) {
    std::optional<std::string> last;
    // There is no early exit, so a later open quest replaces an earlier one: with a at 2/5, b at
    // 5/5 and c at 0/3 visited in that order, the result is c.
    for (const auto& [id, quest] : quests.Quests())
        if (quest && quest->QuestProgress() < quest->Target) last = id;
    return last;
}

} // namespace

// A clone starts as a member-wise copy whose Refs still name the source's objects; passing each
// through the map moves them to the cloned ones. A new Ref field needs a line here too, or the
// clone would keep driving the original object. The shared_ptr services and the sprite stay
// shared.
void InitLevelGoalPopup::RemapReferences(const Engine::CloneMap& map) {
    for (auto* object : {&m_goalView, &m_journeyGoalInfo, &m_dailyChallengeGoalInfo, &m_scoreGoalView, &m_woodGoalView,
                         &m_eggsGoalView, &m_eggsBrownGoalView, &m_coinsGoalView, &m_gemsGoalView, &m_sleepingTileGoalView,
                         &m_heartGemsGoalView, &m_starGemsGoalView, &m_weeklyQuestObject, &m_isHardLabel})
        map.Remap(*object);
    for (auto* label : {&m_levelText, &m_hudLevelText, &m_goalScoreText, &m_goalCoinsText, &m_goalWoodText, &m_goalEggsText, &m_goalEggsBrownText,
                        &m_goalGemsText, &m_goalSleepingTileText, &m_goalHeartGemsText, &m_goalStarGemsText})
        map.Remap(*label);
    for (auto* tree : {&m_coinsFlyTree, &m_gemsFlyTree, &m_heartGemsFlyTree, &m_starGemsFlyTree, &m_sleepingTileFlyTree})
        map.Remap(*tree);
    map.Remap(m_gameFieldView);
    map.Remap(m_checkUnlockTutorialsBehaviorTree);
    map.Remap(m_initWeeklyQuestItemBehaviorTree);
    map.Remap(m_questView);
    map.Remap(m_showScoreEffect);
    map.Remap(m_goalViewBg);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_goalViewHideEffect);
}

void InitLevelGoalPopup::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_gameModeState) m_gameModeState = container.TryResolve<GameModeState>();
    if (!m_gameBoardTutorialTriggerState) m_gameBoardTutorialTriggerState = container.TryResolve<GameBoardTutorialTriggerState>();
    if (!m_dailyChallengeDateState) m_dailyChallengeDateState = container.TryResolve<DailyChallengeDateState>();
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<Sound>>(player.get());
}

NodePtr InitLevelGoalPopup::Build() {
    // Without a mode state the popup is built as for the journey.
    const GameMode mode = m_gameModeState ? m_gameModeState->Value() : GameMode::Journey;

    // The quest of the popup, chosen now.
    m_questId.reset();
    if (m_playerProfile && m_playerProfile->WeeklyQuests()) {
        WeeklyQuests& quests = *m_playerProfile->WeeklyQuests();
        // A stored quest that is finished or gone from the map is replaced, and the replacement is
        // written back to the profile's quests; when no quest is open, that clears the stored id
        // as well.
        if (quests.StartLevelQuestId && IsOpen(quests, *quests.StartLevelQuestId)) {
            m_questId = quests.StartLevelQuestId;
        } else {
            m_questId = LastOpenQuest(quests);
            quests.StartLevelQuestId = m_questId;
        }
    }

    // An unset field or a board that isn't full fails the condition, which sends the selector on
    // to the goal steps.
    NodePtr boardFull = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([field = m_gameFieldView] { return field && LevelBoardChecks::BoardIsFull(*field); }),
        Action([goal = m_goalView] { SetActive(goal, false); }),
    });
    NodePtr branchA = std::make_shared<BehaviorTree::Selector>(NodeList{std::move(boardFull), BuildGoals(mode)});

    NodeList revealSteps{Wait(m_showLevelUIWait), BuildScoreReveal()};
    if (const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> check = m_checkUnlockTutorialsBehaviorTree) {
        // AlwaysSuccess matters here: a failed check would fail this branch, and UntilSuccess
        // would run both sides again, sounds and waits included.
        revealSteps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>([check] { return check->Execute(); })));
    }
    NodePtr branchB = std::make_shared<BehaviorTree::Sequence>(std::move(revealSteps));

    NodePtr sides = std::make_shared<BehaviorTree::UntilSuccess>(
        std::make_shared<BehaviorTree::Parallel>(NodeList{std::move(branchA), std::move(branchB)}));
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::move(sides),
        Action([mode, trigger = m_gameBoardTutorialTriggerState] {
            // Runs after both sides have ended but before the hide effect, so whatever listens for
            // the trigger can react while the popup is still up.
            if (mode == GameMode::Journey && trigger) trigger->SetValue(true);
        }),
        std::make_shared<BehaviorTree::TaskNode>([goal = m_goalView, hide = m_goalViewHideEffect]() -> Engine::Task<> {
            // ActiveSelf is checked because a full board has already switched the goal view off,
            // and then there is nothing left to animate.
            if (goal && goal->ActiveSelf() && hide) return hide->PlayAsync();
            return Engine::Task<>::CompletedTask();
        }),
        Action([goal = m_goalView] { SetActive(goal, false); }),
    });
}

NodePtr InitLevelGoalPopup::BuildGoals(GameMode mode) {
    // A default-constructed configuration stands in when none was found, so the steps below can
    // read level without null checks.
    const std::shared_ptr<const LevelConfiguration> level = m_levelConfiguration ? m_levelConfiguration
                                                                                 : std::make_shared<const LevelConfiguration>();
    NodeList steps;
    // Decides at build time: an unset or unwanted tree adds no node. The lambda holds steps by
    // reference, so it must not outlive this function.
    auto start = [&steps](const Engine::Ref<ShowCollectibleChipsAppearanceTree>& tree, bool wanted) {
        if (!wanted || !tree) return;
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(tree.Get())));
    };
    start(m_coinsFlyTree, mode == GameMode::DailyChallenge);
    start(m_gemsFlyTree, level->TargetGems() != 0);
    start(m_sleepingTileFlyTree, level->TargetSleepingTile() != 0);
    start(m_heartGemsFlyTree, level->TargetHeartGems() != 0);
    start(m_starGemsFlyTree, level->TargetStarGems() != 0);

    steps.push_back(Action([level, background = m_goalViewBg, sprite = m_hardGoalViewSprite, label = m_isHardLabel] {
        if (!level->IsHard()) return;
        if (background) background->SetSprite(sprite);
        SetActive(label, true);
    }));
    steps.push_back(Action([mode, text = m_levelText, hud = m_hudLevelText, profile = m_playerProfile,
                            day = m_dailyChallengeDateState] {
        std::string shown;
        // CurrentLevel counts from 0, so a profile at 4 shows "Level 5", and a missing profile
        // shows "Level 1". The number is read when the step runs, not when the tree is built.
        if (mode == GameMode::Journey) shown = fmt::format("Level {}", (profile ? profile->CurrentLevel() : 0) + 1);
        else if (mode == GameMode::DailyChallenge) shown = fmt::format("Level {}", day ? day->Value().Day() : 0);
        else shown = "Level ";
        if (hud) hud->SetText(shown);
        // The popup label comes second because the move gives the string away.
        if (text) text->SetText(std::move(shown));
    }));
    steps.push_back(Action([mode, journey = m_journeyGoalInfo, daily = m_dailyChallengeGoalInfo, goal = m_goalView] {
        SetActive(journey, mode == GameMode::Journey);
        SetActive(daily, mode == GameMode::DailyChallenge);
        SetActive(goal, true);
    }));
    steps.push_back(BuildQuestRow(mode));

    struct Row {
        Engine::Ref<Engine::GameObject> view;
        Engine::Ref<Engine::TextLabel> text;
        int target;
    };
    std::vector<Row> rows{
        {m_scoreGoalView, m_goalScoreText, level->TargetScore()},
        {m_woodGoalView, m_goalWoodText, level->TargetWoodPlanks()},
        {m_eggsGoalView, m_goalEggsText, level->TargetEggs()},
        {m_eggsBrownGoalView, m_goalEggsBrownText, level->TargetEggsBrown()},
        {m_coinsGoalView, m_goalCoinsText, level->TargetCoins()},
        {m_gemsGoalView, m_goalGemsText, level->TargetGems()},
        {m_sleepingTileGoalView, m_goalSleepingTileText, level->TargetSleepingTile()},
        {m_starGemsGoalView, m_goalStarGemsText, level->TargetStarGems()},
        {m_heartGemsGoalView, m_goalHeartGemsText, level->TargetHeartGems()},
    };
    // The text is written even for a row that is switched off, so a target of 0 puts "0" in the
    // label of a hidden row.
    steps.push_back(Action([rows = std::move(rows)] {
        for (const Row& row : rows) {
            SetActive(row.view, row.target > 0);
            if (row.text) row.text->SetText(fmt::format("{}", row.target));
        }
    }));

    // With the default m_popupShowTime the waits add up to 500 + 150 + 150 + 2300 = 3100 ms, so
    // the score reveal of the other branch, due after 1750 ms by default, falls while the popup is
    // still up.
    steps.push_back(Wait(500));
    steps.push_back(PlaySound(m_playOneShotEffect, Sound::GameStartChipsToHUD));
    steps.push_back(Wait(150));
    steps.push_back(PlaySound(m_playOneShotEffect, Sound::GameStartChipsToHUD));
    steps.push_back(Wait(150));
    steps.push_back(PlaySound(m_playOneShotEffect, Sound::GameStartChipsToHUD));
    steps.push_back(Wait(m_popupShowTime));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

NodePtr InitLevelGoalPopup::BuildQuestRow(GameMode mode) {
    const std::optional<std::string> id = m_questId;
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    NodePtr shown = Condition([mode, id, profile] {
        // Checked again as the node runs, since the quest may have reached its target after the
        // build chose it; the row is then hidden instead of showing a finished quest.
        if (mode != GameMode::Journey || !id || !profile || !profile->WeeklyQuests()) return false;
        return IsOpen(*profile->WeeklyQuests(), *id);
    });
    NodeList showSteps{std::move(shown)};
    if (const Engine::Ref<InitWeeklyQuestItemBehaviorTree> init = m_initWeeklyQuestItemBehaviorTree) {
        // A failure of this tree also fails the sequence, and the selector below then hides the
        // row.
        showSteps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>([init, id] { return init->Execute(id.value_or("")); }));
    }
    showSteps.push_back(Action([view = m_questView, id, profile] {
        if (!view) return;
        // profile and id are used without checks because the condition at the head of the sequence
        // has already passed.
        const auto* quest = profile->WeeklyQuests()->Quests().Find(*id);
        if (!quest || !*quest) return;
        const int progress = (*quest)->QuestProgress();
        const int target = (*quest)->Target;
        // The casts keep the fraction: 3 of 10 gives 0.3 and the text "3/10", where an int
        // division would give 0.
        if (view->ProgressBar()) view->ProgressBar()->SetValue(static_cast<float>(progress) / static_cast<float>(target));
        if (view->ProgressText()) view->ProgressText()->SetText(fmt::format("{}/{}", progress, target));
    }));
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(std::move(showSteps)),
        Action([row = m_weeklyQuestObject] { SetActive(row, false); }),
    });
}

NodePtr InitLevelGoalPopup::BuildScoreReveal() {
    // The score test sits inside an Action, not a Condition: without a score target the step still
    // succeeds, so the tutorial check after it runs.
    const bool scored = m_levelConfiguration && m_levelConfiguration->TargetScore() != 0;
    return Action([scored, effect = m_showScoreEffect, player = m_playOneShotEffect] {
        if (!scored) return;
        if (effect) effect->Play();
        if (player) player->Play(Sound::GameStartHUDNumberAppear);
    });
}

} // namespace Client::Runtime
