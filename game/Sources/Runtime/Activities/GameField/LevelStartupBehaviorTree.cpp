/*
 * Turns a loaded game-field scene into a playable level, either a new one or one continued from a
 * save. Inject fills the services that were left unset, then Build resets the per-level states,
 * loads the save, counts the attempt and returns one long sequence. What is known at build time is
 * copied into the steps, while whatever depends on the finished board is wrapped in BuiltOnStart
 * and read when its step begins. The order of the steps carries meaning: the board exists before
 * it is restored, and it is restored before it is checked for a loss or a win. BanksState carries
 * the saved hand from the restore step to the tree that shows the hand.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelStartupBehaviorTree.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/App/FrameTime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonNodes.h"
#include "game/Sources/Runtime/Activities/Shared/Background/ResetBackgroundsCommand.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Collections/BehaviorTreeExtensions.h"
#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree-engine/Extensions/Scenes/WaitForFrame.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Node.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;
using TreeRef = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::LevelWonNodes::PlaySound;
// A sequence stops at its first failing child, so this wrapper lets the start-up go on when an
// optional part fails.
NodePtr Succeed(NodePtr node) { return std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(node)); }
NodePtr Nothing() { return Action([] {}); }

using Client::Runtime::TreeNodes::WaitUntil;

// Builds its subtree each time it starts (the values the subtree takes are read then) and
// drives it.
class BuiltOnStart final : public BehaviorTree::Node {
public:
    explicit BuiltOnStart(std::function<NodePtr()> build) : m_build(std::move(build)) {}
    void OnStart() override {
        // A fresh subtree is built on each start, so nothing is carried over from an earlier run.
        m_node = m_build();
        m_node->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return Engine::Deref(m_node, "Built node").Execute(); }
    void OnEnd() override {
        // The member is cleared before the subtree's OnEnd runs, so a second OnEnd finds null and
        // does nothing. The exchanged pointer keeps the subtree alive until its own OnEnd has
        // returned.
        if (m_node) std::exchange(m_node, nullptr)->OnEnd();
    }

private:
    std::function<NodePtr()> m_build;
    NodePtr m_node;
};

// Starts a tree on its own object's run instruction; unset: nothing.
NodePtr StartOwn(const TreeRef& tree) {
    // The test is made while the sequence is being built, so a tree assigned after Build is not
    // picked up.
    if (!tree) return Nothing();
    return BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(tree);
}

// Runs a tree here and waits for it; unset: nothing.
NodePtr RunHere(const TreeRef& tree) {
    if (!tree) return Nothing();
    // The tree's Execute is called when the step begins, not during Build, so the tree sees the
    // state left by the earlier steps.
    return std::make_shared<BuiltOnStart>([tree] { return tree->Execute(); });
}

// Only starts the effect. Where the end matters, a WaitUntil step on IsPlaying follows separately.
NodePtr Play(Engine::Ref<Effects::Effect<>> effect) {
    return Action([effect] {
        if (effect) effect->Play();
    });
}

bool IsCollectible(Chip chip) { return chip == ChipConstants::CoinChipId || ChipConstants::IsGem(chip); }

// Slots missing from the saved banks keep whatever a default Hand holds for them.
Hand ToHand(const SavedLevelConfiguration::Banks& banks) {
    Hand hand;
    for (const auto& [slot, chips] : banks) hand.Set(slot, chips);
    return hand;
}

} // namespace

// A clone starts as a member-wise copy, so its scene references still point at the source's
// objects until they are remapped here. An Engine::Ref field added to the class needs a line here
// too. The shared_ptr services are left out on purpose of sharing: the clone uses the same
// instances as its source.
void LevelStartupBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_backgroundView);
    for (auto& effect : m_levelCanvasEffects) map.Remap(effect);
    for (auto& effect : m_lobbyShowEffects) map.Remap(effect);
    map.Remap(m_backgroundCamera);
    map.Remap(m_loadingOverlay);
    map.Remap(m_instantHideEffect);
    map.Remap(m_hideLevelUiTree);
    map.Remap(m_gameFieldView);
    map.Remap(m_initializeGameFieldCommand);
    map.Remap(m_gameSceneApplicationQuitHandler);
    map.Remap(m_setBanksPositionCommand);
    map.Remap(m_showFieldChangesCommand);
    map.Remap(m_levelUiTree);
    map.Remap(m_joinRaceNoticeTree);
    map.Remap(m_goalPopupTree);
    map.Remap(m_showLevelEffect);
    map.Remap(m_boardAppearanceTree);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_handInputCollider);
    map.Remap(m_handView);
    map.Remap(m_updateBanksTree);
    map.Remap(m_winDispatcherTree);
    map.Remap(m_onboardingLoaderTree);
    map.Remap(m_dangerEffectTree);
    map.Remap(m_bannerTree);
}

void LevelStartupBehaviorTree::Awake() {
    ComponentBehaviorTree::Awake();
    // Without a background view the fade effects keep the canvas groups they already have.
    if (!m_backgroundView) return;
    for (const auto& effect : m_levelCanvasEffects)
        if (effect) effect->CanvasGroup() = m_backgroundView->m_levelCanvasGroup;
    for (const auto& effect : m_lobbyShowEffects)
        if (effect) effect->CanvasGroup() = m_backgroundView->m_backgroundCanvasGroup;
}

void LevelStartupBehaviorTree::Start() {
    ComponentBehaviorTree::Start();
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    const Engine::Scene main = scenes.GetSceneByName(MainSceneName);
    // If the main scene is not loaded, the active scene stays as it is.
    if (main.IsLoaded()) scenes.SetActiveScene(main);
}

// A field that is already set wins over the container, so values assigned beforehand survive
// injection. A service the container can't supply stays null, and the code that uses it tests for
// that.
void LevelStartupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
    Engine::ResolveIfUnset(m_usedPowerups, container);
    Engine::ResolveIfUnset(m_usedReviveState, container);
    Engine::ResolveIfUnset(m_usedPlayOnState, container);
    Engine::ResolveIfUnset(m_usedRvUnlockState, container);
    Engine::ResolveIfUnset(m_gameStartTimeState, container);
    Engine::ResolveIfUnset(m_loadGameSaveCommand, container);
    Engine::ResolveIfUnset(m_backgroundView, container);
    if (!m_loadingOverlay)
        if (auto overlay = container.TryResolve<LoadingOverlay>()) m_loadingOverlay = Engine::Ref<LoadingOverlay>(overlay.get());
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
    Engine::ResolveIfUnset(m_chaptersConfiguration, container);
    Engine::ResolveIfUnset(m_savePlayerProfileCommand, container);
    Engine::ResolveIfUnset(m_switchedFromDifferentActivityState, container);
    if (!m_restoreSavedLevelCommand) m_restoreSavedLevelCommand = container.TryResolve<RestoreSavedLevelCommand>();
    if (!m_deleteLevelSaveCommand) m_deleteLevelSaveCommand = container.TryResolve<DeleteLevelSaveCommand>();
    if (!m_sendGenericAnalyticsEventCommand) m_sendGenericAnalyticsEventCommand = container.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    if (!m_sendGameStartAnalyticsCommand) m_sendGameStartAnalyticsCommand = container.TryResolve<Analytics::SendGameStartAnalyticsCommand>();
    Engine::ResolveIfUnset(m_gameStartAnalyticsDataState, container);
    Engine::ResolveIfUnset(m_gameFieldEnterSourceState, container);
    Engine::ResolveIfUnset(m_loseLevelState, container);
    Engine::ResolveIfUnset(m_popups, container);
    Engine::ResolveIfUnset(m_nextActivityIsReadyState, container);
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>(player.get());
    Engine::ResolveIfUnset(m_levelAppearedState, container);
    // The field holds the handler's game object rather than the handler, because step 7 switches
    // the whole object on.
    if (!m_gameSceneApplicationQuitHandler)
        if (auto handler = container.TryResolve<GameSceneApplicationQuitHandler>())
            m_gameSceneApplicationQuitHandler = Engine::Ref<Engine::GameObject>(&handler->GetGameObject());
}

void LevelStartupBehaviorTree::UpdateLevelAttempts(bool continuing) {
    // A continued level was counted when it was first started, so counting it again would inflate
    // the number. This return also comes before the mode check, so continuing never raises the
    // unsupported-mode error.
    if (continuing || !m_playerProfile) return;
    const GameMode mode = m_gameModeState ? m_gameModeState->Value() : GameMode::Journey;
    PlayerProfile& profile = *m_playerProfile;
    if (mode == GameMode::Journey) {
        // With AttemptedLevel 12 and attempt 3, starting level 12 again gives attempt 4, while
        // starting level 13 stores 13 and goes back to attempt 1.
        if (profile.AttemptedLevel == profile.CurrentLevel()) {
            profile.LevelAttemptNumber = AddClamped(profile.LevelAttemptNumber, 1, "LevelAttemptNumber");
        } else {
            profile.AttemptedLevel = profile.CurrentLevel();
            profile.LevelAttemptNumber = 1;
        }
    } else if (mode == GameMode::DailyChallenge) {
        // The daily data and its attempts table are both created on first use, so a fresh profile
        // needs no preparation.
        if (!profile.DailyChallengeData()) profile.SetDailyChallengeData(std::make_shared<DailyChallengeData>());
        auto& attempts = profile.DailyChallengeData()->LevelsAttempts;
        if (!attempts) attempts.emplace();
        // Without a date state the attempt is filed under a default DateTime.
        const Engine::DateTime day = m_dailyChallengeDateState ? m_dailyChallengeDateState->Value() : Engine::DateTime{};
        // Null means the day has no entry yet: an entry of 2 becomes 3, a missing one becomes 1.
        // The old count is read before Set changes the table.
        const int* old = attempts->Find(day);
        attempts->Set(day, old ? AddClamped(*old, 1, "DailyChallengeData.LevelsAttempts") : 1);
    } else {
        std::string message = "unsupported game mode: ";
        message.append(std::to_string(static_cast<int>(mode)));
        throw Engine::InvalidOperationError(message);
    }
}

// Besides making the nodes, this changes shared state at once: counters, start time, camera,
// overlay and attempt count. Calling it again is therefore not neutral; a second build of a new
// level counts another attempt.
BehaviorTree::NodePtr LevelStartupBehaviorTree::Build() {
    // Build time.
    if (m_usedPowerups)
        for (const auto& [type, count] : UsedPowerups::Counts(m_usedPowerups->Value())) m_usedPowerups->Set(type, 0);
    // The zeroing happens at build time, ahead of step 9, so anything the restore writes to these
    // states comes later and stays.
    if (m_usedReviveState) m_usedReviveState->SetValue(0);
    if (m_usedPlayOnState) m_usedPlayOnState->SetValue(0);
    if (m_usedRvUnlockState) m_usedRvUnlockState->SetValue(0);
    if (m_gameStartTimeState) m_gameStartTimeState->SetValue(Engine::FrameTime::Current().Time());
    m_saved = m_loadGameSaveCommand && m_levelConfiguration ? m_loadGameSaveCommand->Execute(*m_levelConfiguration) : nullptr;
    // A save without a level configuration is treated as no save. From here on, continuing implies
    // that the saved configuration can be used as the level to build.
    if (m_saved && !m_saved->LevelConfiguration) m_saved = nullptr;
    const bool continuing = m_saved != nullptr;
    if (m_backgroundView) {
        m_backgroundView->RenderingCamera()->SetValue(m_backgroundCamera);
        if (m_backgroundView->m_canvas) m_backgroundView->m_canvas->SetEnabled(true);
    }
    if (m_loadingOverlay) m_loadingOverlay->Hide();
    // Must follow the load above, because only the load tells whether this is a new attempt. It
    // must also precede step 1, which saves the profile with the new count.
    UpdateLevelAttempts(continuing);
    // Without a profile or a chapters configuration the index is -1, the same value the member has
    // before any build.
    m_chapterIndex = m_playerProfile && m_chaptersConfiguration
                         ? ChapterConfigurationExtensions::GetChapterIndex(m_playerProfile->CurrentLevel(), *m_chaptersConfiguration)->Value()
                         : -1;
    // A continued level is rebuilt from the configuration inside its save, not from the one bound
    // in the scene.
    const std::shared_ptr<const LevelConfiguration> levelToBuild = continuing ? m_saved->LevelConfiguration : m_levelConfiguration;
    // The steps capture local copies instead of this, so they keep working on the values of this
    // build even if the members change afterwards.
    const auto saved = m_saved;
    const int chapter = m_chapterIndex;
    // An instance supplied from outside is kept. Step 9 writes to this object and the bank update
    // tree reads it, so both must get the same one.
    if (!m_banksState) m_banksState = std::make_shared<BanksState>();
    const auto banks = m_banksState;
    const GameMode mode = m_gameModeState ? m_gameModeState->Value() : GameMode::Journey;
    const Engine::Ref<GameFieldView> field = m_gameFieldView;
    const Engine::Ref<Effects::Effect<>> show = m_showLevelEffect;

    BehaviorTree::NodeList steps;
    // 1. the profile saved.
    steps.push_back(Action([save = m_savePlayerProfileCommand] {
        if (save) save->SaveProfile();
    }));
    // 2. the popup manager counts a game start.
    steps.push_back(PopupManagerBT::IncrementGameStartCountAsNode());
    // 3. entered from another activity: the chapter's background, then the instant hide.
    steps.push_back(Action([switched = m_switchedFromDifferentActivityState, view = m_backgroundView, hide = m_instantHideEffect, chapter] {
        if (!switched || !switched->Value()) return;
        if (view)
            if (Engine::Ref<ResetBackgroundsCommand> reset = view->GetGameObject().GetComponent<ResetBackgroundsCommand>()) reset->Execute(chapter);
        if (hide) hide->Play();
    }));
    // 4. a new level clears the loss warning's flag.
    steps.push_back(Action([profile = m_playerProfile, continuing] {
        if (!continuing && profile) profile->LoseAlarmShown = false;
    }));
    // 5. the level UI hidden.
    steps.push_back(RunHere(m_hideLevelUiTree));
    // 6. the board.
    steps.push_back(Action([init = m_initializeGameFieldCommand, field, levelToBuild] {
        // Steps 9, 10 and 14 all work on the cells made here, so the board has to come before
        // them.
        if (init && levelToBuild) init->Execute(field, *levelToBuild);
    }));
    // 7. the quit handler's object on.
    steps.push_back(Action([handler = m_gameSceneApplicationQuitHandler] {
        if (handler) handler->SetActive(true);
    }));
    // 8. the hand's slots placed.
    steps.push_back(Action([position = m_setBanksPositionCommand] {
        if (position) position->Execute();
    }));
    // 9. continuing: the saved level restored, its hand to show, its file deleted.
    steps.push_back(Action([continuing, saved, restore = m_restoreSavedLevelCommand, banks, remove = m_deleteLevelSaveCommand] {
        if (!continuing) return;
        // The order matters: the file is deleted last, so an exception thrown by the restore
        // leaves the save on disk. The record itself stays in memory through the captured pointer,
        // so the deletion doesn't affect it.
        if (restore) restore->Execute(*saved);
        // For a new level this line is not reached and no hand is put into the state.
        banks->SetValue(ToHand(saved->SavedBanks));
        if (remove) remove->Execute();
    }));
    // 10. the start analytics, read when the node starts.
    steps.push_back(std::make_shared<BuiltOnStart>([sender = m_sendGenericAnalyticsEventCommand, sourceState = m_gameFieldEnterSourceState,
                                                    start = m_sendGameStartAnalyticsCommand, pending = m_gameStartAnalyticsDataState,
                                                    playback = m_showFieldChangesCommand, field] {
        BehaviorTree::NodeList analytics;
        // Read here because step 11 overwrites the source; reading it any later would always give
        // the game field.
        const std::optional<std::string> source = sourceState ? sourceState->Value() : std::nullopt;
        analytics.push_back(Action([sender, source, field] {
            // Coming from the game field itself sends no screen event. An empty source is not
            // equal to it, so the event is still sent, with "" as the source.
            if (!sender || source == std::optional<std::string>(GameFieldEnterSourceState::GameField)) return;
            int rvCells = 0;
            if (field)
                for (const auto& [coordinates, cell] : field->FieldCells()) rvCells += cell->LockType() == CellLockType::RV ? 1 : 0;
            Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
            data.GameType = Analytics::GameTypes::Journey;
            data.ScreenName = "Game_Screen";
            data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue(source.value_or(""))},
                                                            {"adtile_rv", Analytics::AnalyticsValue(rvCells)}});
            SendLevelAnalytics([&] { sender->Execute(std::move(data)); });
        }));
        analytics.push_back(Action([start, pending, field, playback] {
            if (!start || !pending || !pending->Value()) return;
            // A board that is already full, or whose targets are already met, is not reported as a
            // start. The pending data is then left in its state rather than cleared.
            if (field && LevelBoardChecks::BoardIsFull(*field)) return;
            if (playback && playback->LevelTargetAchived()) return;
            // Taken by value because the state is emptied below.
            const Analytics::GameStartAnalyticsEventData data = *pending->Value();
            SendLevelAnalytics([&] { start->Execute(data); });
            // Emptying the state keeps the same start from being sent again by a later run.
            pending->SetValue(std::nullopt);
        }));
        // Analytics must not hold up the level, so a failure in either event still counts as
        // success for the outer sequence.
        return Succeed(std::make_shared<BehaviorTree::Sequence>(std::move(analytics)));
    }));
    // 11. from now on a new start is one from the game field.
    steps.push_back(Action([source = m_gameFieldEnterSourceState] {
        if (source) source->SetValue(std::string(GameFieldEnterSourceState::GameField));
    }));
    // 12, 13. the level UI and the join-race banner (LevelStart), each on its own instruction.
    steps.push_back(StartOwn(m_levelUiTree));
    // The null test is made here because this call passes the display source along, which StartOwn
    // can't do.
    if (m_joinRaceNoticeTree)
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_joinRaceNoticeTree, JoinRaceDisplaySource::LevelStart));
    // 14. lost at start: the game-over popup, then each coin's and gem's replace effect. A
    // level whose targets are met is won at step 18, never lost, however full its board.
    steps.push_back(Succeed(std::make_shared<BuiltOnStart>([field, lost = m_loseLevelState, popups = m_popups,
                                                            playback = m_showFieldChangesCommand] {
        if (!field || !LevelBoardChecks::BoardIsFull(*field)) return Nothing();
        if (playback && playback->LevelTargetAchived()) return Nothing();
        BehaviorTree::NodeList lose;
        lose.push_back(Action([lost, popups] {
            // The state is set before the popup is shown, so whatever reads it from the popup
            // already sees a loss.
            if (lost) lost->SetValue(true);
            if (popups) popups->ShowGameOver();
        }));
        for (const auto& [coordinates, cell] : field->FieldCells()) {
            // Chips on locked cells are passed over; only cells with no lock contribute effects.
            if (cell->LockType() != CellLockType::None) continue;
            for (const Engine::Ref<ChipView>& chip : cell->ChipsStackView()->Chips()) {
                if (!chip || !IsCollectible(chip->ChipColor())) continue;
                const auto collectible = chip->GetComponent<CollectibleChipView>();
                if (!collectible || !collectible->ReplaceChipEffect()) continue;
                const Engine::Ref<Effects::Effect<>> replace = collectible->ReplaceChipEffect();
                lose.push_back(Play(replace));
                // Each effect is waited for before the next one starts, so they play one after
                // another. Two coins and a gem with effects give three such pairs, seven steps
                // with the popup. A reference that tests empty counts as finished, so the wait
                // can't hang on it.
                lose.push_back(WaitUntil([replace] { return !replace || !replace->IsPlaying(); }));
            }
        }
        // The explicit NodePtr is needed because all returns of the lambda must have the same
        // type, and Nothing() returns a NodePtr.
        return NodePtr(std::make_shared<BehaviorTree::Sequence>(std::move(lose)));
    })));
    // 15. the dispatcher may unload the previous activity.
    steps.push_back(Action([ready = m_nextActivityIsReadyState] {
        if (ready) ready->SetValue(true);
    }));
    // 16. one frame while the lobby is still loaded.
    steps.push_back(std::make_shared<BuiltOnStart>([] {
        // Asked when the step starts, since the lobby may have been unloaded between the build and
        // this point.
        if (!Engine::SceneManager::Current().GetSceneByName(LobbySceneName).IsLoaded()) return Nothing();
        return NodePtr(std::make_shared<BehaviorTree::Engine::WaitForFrame>());
    }));
    // 17. the appearance.
    steps.push_back(StartOwn(m_goalPopupTree));
    steps.push_back(Play(show));
    steps.push_back(StartOwn(m_boardAppearanceTree));
    steps.push_back(PlaySound(m_playOneShotEffect, mode == GameMode::DailyChallenge ? PlayOneShotEffectIds::SoundEffect::DCLevelStart
                                                                               : PlayOneShotEffectIds::SoundEffect::GameStartJingle));
    // The pause separates the two sounds while the show effect keeps playing.
    steps.push_back(std::make_shared<BehaviorTree::Wait>(400.0));
    steps.push_back(PlaySound(m_playOneShotEffect, PlayOneShotEffectIds::SoundEffect::GameStartPlayAreaDrop));
    // Only the rest of the effect is waited for: one lasting 1000 ms holds the sequence for about
    // 600 ms more after the 400 ms pause, and one lasting 300 ms doesn't hold it at all.
    steps.push_back(WaitUntil([show] { return !show || !show->IsPlaying(); }));
    steps.push_back(Action([collider = m_handInputCollider, hand = m_handView] {
        // The hand's position is copied after the show effect has ended, so any movement the
        // effect gave it is included.
        if (collider && hand) collider->SetPosition(hand->Position());
    }));
    // The tree gets the state itself through its read-only interface, not a copy of the hand. Step
    // 9 has already run, so a continued level's saved hand is in it by now.
    if (m_updateBanksTree)
        steps.push_back(BehaviorTreeExtensions::RunWithOwnInstruction(
            m_updateBanksTree, std::static_pointer_cast<BehaviorTree::IReadOnlyStateProperty<std::optional<Hand>>>(banks)));
    // 18. the win check once.
    if (m_winDispatcherTree) steps.push_back(RunHere(TreeRef(m_winDispatcherTree.Get())));
    // 19. the onboarding tutorials.
    steps.push_back(StartOwn(m_onboardingLoaderTree));
    // 20, 21. the chips' appearance time, then the danger warning.
    steps.push_back(std::make_shared<BehaviorTree::Wait>(m_chipAppearanceTime));
    if (m_dangerEffectTree) steps.push_back(StartOwn(TreeRef(m_dangerEffectTree.Get())));
    // 22. the hand takes drags from now on.
    steps.push_back(Action([appeared = m_levelAppearedState] {
        if (appeared) appeared->SetValue(true);
    }));
    // 23. the banner.
    steps.push_back(StartOwn(m_bannerTree));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
