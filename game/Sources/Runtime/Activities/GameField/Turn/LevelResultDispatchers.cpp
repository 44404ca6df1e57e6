/*
 * Decides how a level ends, with one tree for the win and one for the loss, each a single action
 * that runs its whole check in one tick. The win check asks the playback command whether the
 * targets are met, saves, and then sets LevelWonState; the loss check reads that same state and
 * leaves a won level alone. In both, a failed save cuts the rest of that run short, so the order
 * of the steps decides what has already happened by then.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

namespace {

// Runs a save; an error is logged and answers false (the command node that fails).
template <typename F>
bool Saved(const char* what, F&& save) {
    try {
        save();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        // Catches throws that don't derive from std::exception too, so a failing save ends as
        // false and not as an exception in the tree's tick.
        Engine::Log::Error("{} failed", what);
    }
    return false;
}

// Starts the tree on its object's run instruction and leaves it running there.
void StartOnOwnInstruction(const Engine::Ref<LevelWinBehaviorTree>& tree) {
    const BehaviorTree::NodePtr start = BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(tree.Get()));
    // One start, execute and end by hand. The status of Execute is dropped, so the win check
    // neither waits for the sequence nor fails with it.
    start->OnStart();
    start->Execute();
    start->OnEnd();
}

} // namespace

void LevelWinDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_levelWonState, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_savePlayerProfileCommand, container);
    Engine::ResolveIfUnset(m_analytics, container);
}

void GameOverDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_loseLevelState, container);
    Engine::ResolveIfUnset(m_levelWonState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_levelStuckCountState, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_savePlayerProfileCommand, container);
    Engine::ResolveIfUnset(m_popups, container);
}

bool LevelWinDispatcherBehaviorTree::LevelWin() const {
    // Without a playback command there are no counters to compare, and the level counts as not
    // won.
    return m_showFieldChangesCommand && m_showFieldChangesCommand->LevelTargetAchived();
}

std::shared_ptr<Engine::Component> LevelWinDispatcherBehaviorTree::Clone() const {
    auto copy = std::make_shared<LevelWinDispatcherBehaviorTree>(*this);
    // The copy constructor shares these pointers with the source. Fresh ones keep a win in one
    // component from silencing the checks of its clone.
    copy->m_checks = std::make_shared<int>(0);
    copy->m_wonOnOpen = std::make_shared<bool>(false);
    copy->m_done = std::make_shared<bool>(false);
    return copy;
}

BehaviorTree::NodePtr LevelWinDispatcherBehaviorTree::Build() {
    // The node holds the counter and flags by shared pointer and the component by Ref, so a run
    // after the component is gone still counts and then stops at the test of self.
    Engine::Ref<LevelWinDispatcherBehaviorTree> self(*this);
    return std::make_shared<BehaviorTree::ActionNode>([self, checks = m_checks, done = m_done, wonOnOpen = m_wonOnOpen] {
        ++*checks;
        if (*done || !self || !self->LevelWin()) return;
        const auto& s = *self;
        // Both saves come before the done flag. If the level save passes and the profile save
        // throws, the flag stays false and the next check repeats both.
        if (s.m_levelFileCommands && !Saved("Level save", [&] { s.m_levelFileCommands->SaveLevel(); })) return;
        if (s.m_savePlayerProfileCommand && !Saved("Player profile save", [&] { s.m_savePlayerProfileCommand->SaveProfile(); }))
            return;
        *done = true;
        // A level already won at Start still gets its saves and win sequence; only the analytics
        // event is left out.
        if (!*wonOnOpen && s.m_analytics) SendLevelAnalytics([&] { s.m_analytics->SendGameEnd(LevelEndReason::Win); });
        // Set before the sequence starts, so the level already reads as won when the sequence
        // begins.
        if (s.m_levelWonState) s.m_levelWonState->SetValue(true);
        if (s.m_levelWinBehaviorTree) StartOnOwnInstruction(s.m_levelWinBehaviorTree);
    });
}

bool GameOverDispatcherBehaviorTree::BoardIsFull(const GameFieldView& field) { return LevelBoardChecks::BoardIsFull(field); }

std::shared_ptr<Engine::Component> GameOverDispatcherBehaviorTree::Clone() const {
    auto copy = std::make_shared<GameOverDispatcherBehaviorTree>(*this);
    // Only the run counter needs separating here: repeats are stopped by LoseLevelState, not by a
    // flag of the component.
    copy->m_checks = std::make_shared<int>(0);
    return copy;
}

BehaviorTree::NodePtr GameOverDispatcherBehaviorTree::Build() {
    Engine::Ref<GameOverDispatcherBehaviorTree> self(*this);
    return std::make_shared<BehaviorTree::ActionNode>([self, checks = m_checks] {
        ++*checks;
        if (!self) return;
        const auto& s = *self;
        // The loss state is set further down before anything is counted, so a lost level is
        // counted once and later runs stop here.
        if (!s.m_gameFieldView || !s.m_loseLevelState || s.m_loseLevelState->Value()) return;
        if (s.m_levelWonState && s.m_levelWonState->Value()) return;
        // With every target met a full board is no loss, even while LevelWonState is still false,
        // as after a failed save in the win check.
        if (s.m_showFieldChangesCommand &&
            !LevelBoardChecks::AnyTargetOpen(s.m_showFieldChangesCommand->m_states,
                                             s.m_showFieldChangesCommand->m_levelConfiguration.get()))
            return;
        if (!BoardIsFull(*s.m_gameFieldView)) {
            if (s.m_dangerEffectTree) {
                // The danger tree is one synchronous node: a whole activation in one tick.
                const BehaviorTree::NodePtr danger = s.m_dangerEffectTree->Execute();
                danger->OnStart();
                danger->Execute();
                danger->OnEnd();
            }
            return;
        }
        s.m_loseLevelState->SetValue(true);
        if (const auto& profile = s.m_playerProfile) {
            if (s.m_gameModeState && s.m_gameModeState->Value() == GameMode::DailyChallenge) {
                const Engine::DateTime day = s.m_dailyChallengeDateState ? s.m_dailyChallengeDateState->Value() : Engine::DateTime{};
                // A day without an entry gets 1, and an entry of 2 becomes 3. Without a date state
                // the loss is counted under a default DateTime.
                const int* old = profile->CurrentDCLevelsLoseNumber.Find(day);
                profile->CurrentDCLevelsLoseNumber.Set(day, old ? *old + 1 : 1);
            } else {
                profile->SetCurrentLevelLoseNumber(profile->CurrentLevelLoseNumber() + 1);
            }
        }
        if (s.m_levelStuckCountState) s.m_levelStuckCountState->SetValue(s.m_levelStuckCountState->Value() + 1);
        if (s.m_levelFileCommands && !Saved("Level save", [&] { s.m_levelFileCommands->SaveLevel(); })) return;
        if (s.m_savePlayerProfileCommand && !Saved("Player profile save", [&] { s.m_savePlayerProfileCommand->SaveProfile(); }))
            return;
        if (s.m_popups) s.m_popups->ShowGameOver();
        // Hides the warning through the tree's two effects directly, without running the tree
        // again.
        if (const auto& danger = s.m_dangerEffectTree)
            DangerEffectBehaviorTree::Hide(danger->m_showDangerEffect, danger->m_hideDangerEffect);
    });
}

} // namespace Client::Runtime
