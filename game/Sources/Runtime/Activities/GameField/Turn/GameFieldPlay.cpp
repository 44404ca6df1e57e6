/*
 * Builds the objects and components of one level's play under the board's root and joins them
 * through shared state objects. A drop adds its cell to Drops and runs the move-chips runner,
 * whose tree holds the solver, the playback, the hand refresh and the win and loss checks.
 * Requests for a merge check lead back to that same runner. Build must come first, and its own
 * order counts, since later parts take references that earlier ones stored. After it, RunStartup
 * starts the level through the startup tree, while StartLevel makes the steps by direct calls.
 * Idle then tells whether anything is still pending.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Media/Collider.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/Activities/GameField/TryToUnlockCellBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/UnlockRVCellBehaviorTree.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;

// Makes one hand slot as two nested objects: a fixed holder and, inside it, the object that is
// dragged. Returning a slot to the hand is therefore just a move to local zero.
Engine::Ref<ChipsBankView> BuildSlot(GameObject& banks, int index, const GameFieldPlay& play, const GameFieldBoard& board) {
    GameObject& holder = Child("Slot " + std::to_string(index), banks);
    // Indices 0, 1 and 2 give x = -3, 0 and 3, so the middle slot lies on the centre of the hand.
    holder.GetTransform().SetLocalPosition({3.0f * static_cast<float>(index - 1), 0, 0});
    // Created inactive and not activated in this function, so the components are wired before they
    // are enabled and an empty slot stays hidden.
    GameObject& object = Child("Bank", holder, false);
    object.SetLayer(GameLayers::kBank);
    auto& slot = object.AddComponent<ChipsBankView>();
    GameObject& stackObject = Child("Stack", object);
    ChipsStackView& stack = ChipsStackView::AddTo(stackObject);
    auto& collider = object.AddComponent<Engine::PrismCollider>();
    // A hexagon with the side length of a cell, so the area that can be picked up matches one tile
    // of the board.
    collider.SetRegularPolygon(6, GameFieldConstants::CellSideSize, 0.0f);
    collider.SetDepth(0.2f);
    auto& move = object.AddComponent<Effects::Tween::MoveToPositionEffect>();
    move.m_target = object.GetTransform();
    move.SetDuration(0.2f);
    auto& drag = object.AddComponent<StackDragHandler>();
    drag.m_parentView = object.GetTransform();
    // The same flag object that StartLevel sets to true as its last step.
    drag.m_levelAppearedState = play.Appeared;
    drag.m_camera = board.boardCamera;
    // Dragging starts switched off. The stack's dragged state is given the handler on the next
    // line, and the slot later receives that same state, so both views refer to one handler.
    drag.SetEnabled(false);
    stack.m_stackDraggedState->m_dragHandler = Engine::Ref<Engine::Behaviour>(&drag);
    slot.m_chipsStackView = stack;
    slot.m_collider = collider;
    slot.m_moveEffect = move;
    slot.m_stackDraggedState = stack.m_stackDraggedState;
    slot.m_gemIndicator = Child("GemIndicator", object, false);
    slot.m_gemHeartIndicator = Child("GemHeartIndicator", object, false);
    slot.m_gemStarIndicator = Child("GemStarIndicator", object, false);
    return slot;
}

// Without size-class positions the hand goes two cells below the lowest cell, and the board
// camera is fitted to board and hand with a cell's margin.
void PlaceHandBelowBoard(GameFieldView& field, Engine::Transform& banks, Engine::Camera& boardCamera) {
    // The extremes start at 0, so the measured box includes the origin even if the cells lie to
    // one side of it. An empty field gives a box of size zero.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& [coordinates, cell] : field.FieldCells()) {
        const Engine::Vector3 p = cell->GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // With the lowest cell at y = -4 the hand goes to -6.2. Only y changes; x and z of the hand
    // are kept.
    const float handY = minY - 2.2f;
    banks.SetPosition({banks.Position().x, handY, banks.Position().z});
    // A screen height of 0 would divide by zero, so a portrait ratio of 9:16 stands in until there
    // is a real size.
    const float aspect = Engine::Screen::Height() > 0
                             ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height())
                             : 9.0f / 16.0f;
    // The view is centred between the top cell and the hand: maxY = 4 and handY = -6.2 give -1.1.
    const float centreY = (maxY + handY) / 2.0f;
    Engine::Transform& camera = boardCamera.GetTransform();
    camera.SetPosition({0.0f, centreY, camera.Position().z});
    // The camera sits at x = 0, so the farther side decides the half width. It is at least 4,
    // which with the margin makes 5.5 for a narrow board.
    const float halfWidth = std::max({std::fabs(minX), std::fabs(maxX), 4.0f}) + 1.5f;
    const float halfHeight = (maxY - handY) / 2.0f + 1.5f;
    // The orthographic size is half the view's height, so the width is divided by the aspect to
    // compare the two. With a half height of 6.6, a half width of 5.5 and an aspect of 0.5625, the
    // width needs 9.78 and wins.
    boardCamera.SetOrthographicSize(std::max(halfHeight, halfWidth / aspect));
}

// A child object holding a runner of `TRunner` over `tree` on its own instruction.
template <typename TRunner, typename TState>
Engine::Ref<TRunner> AddRunner(GameObject& object, std::shared_ptr<TState> state,
                               Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> tree = nullptr) {
    // The state is set after the component has been added, so the object should be inactive at
    // this point if the runner is to find its state when it is enabled. A runner added without a
    // tree keeps a null one.
    auto& runner = object.AddComponent<TRunner>();
    runner.m_state = std::move(state);
    runner.m_tree = std::move(tree);
    runner.m_runInstruction = object.AddComponent<BehaviorTreeYieldInstruction>();
    return runner;
}

// The unlock trees of the cell template over the play's states.
void WireUnlockTrees(const GameFieldBoard& board, const GameFieldPlay& p, const GameFieldPlay::Services& services) {
    // The wiring is done on the template, not on the cells of the field, so it has to be finished
    // before cells are made from it.
    GameObject& cell = board.cellTemplate->GetGameObject();
    // The part shared by the score and moves trees. Giving them MergeCheckRequested and Drops lets
    // an unlocked cell enter the same turn cycle as a dropped stack.
    const auto wire = [&](TryToUnlockCellBehaviorTree& tree) {
        tree.m_mergeCheckRequestedState = p.MergeCheckRequested;
        tree.m_stacksDropCoordinates = p.Drops;
        tree.m_weeklyQuestsObserver = p.Quests;
        tree.m_playOneShotEffect = services.Sounds;
    };
    // Each of these components is optional on the template; one that is absent is skipped and the
    // rest are still wired.
    if (auto score = cell.GetComponent<TryToUnlockScoreCellBehaviorTree>()) {
        wire(*score);
        score->m_levelScoreState = p.States.Score;
    }
    if (auto runner = cell.GetComponent<LevelScoreChangedRunner>()) runner->m_state = p.States.Score;
    if (auto moves = cell.GetComponent<TryToUnlockMovesCellBehaviorTree>()) {
        wire(*moves);
        moves->m_levelMovesState = p.Moves;
    }
    if (auto runner = cell.GetComponent<LevelMovesChangedRunner>()) runner->m_state = p.Moves;
    if (auto rv = cell.GetComponentInChildren<UnlockRVCellBehaviorTree>(true)) {
        rv->m_weeklyQuestsObserver = p.Quests;
        rv->m_levelMovesState = p.Moves;
        rv->m_gameFieldView = board.fieldView;
    }
}

// The revive and play-on trees, each on its own object with its flag runner and instruction.
void AddSecondChances(GameObject& parent, const GameFieldBoard& board, GameFieldPlay& p) {
    // Reads Slots, UpdateBanks, Hand and FieldModel from the play, so it must run after Build has
    // filled them; earlier it would pass on null references and an empty hand. The parent object
    // stays inactive until both runners have their state and tree.
    GameObject& chances = Child("SecondChances", parent, false);
    SecondChanceSteps::Services services;
    services.m_bankStacks = p.Slots;
    services.m_gameFieldView = board.fieldView;
    services.m_loseLevelState = p.Lost;
    services.m_levelMovesState = p.Moves;
    services.m_overrideNextHandState = p.OverrideNextHand;
    services.m_despawnChipsCommand = std::make_shared<DespawnChipsCommand>(board.pool);
    services.m_weeklyQuestsObserver = p.Quests;
    services.m_updateBanksBehaviorTree = p.UpdateBanks;

    GameObject& revive = Child("Revive", chances);
    auto& reviveTree = revive.AddComponent<ApplyReviveBehaviorTree>();
    reviveTree.m_services = services;
    reviveTree.m_reviveUsedState = p.ReviveUsed;
    reviveTree.m_usedReviveState = p.UsedRevive;
    reviveTree.m_generateBanksCommand = p.Hand.Generator;
    // Revive picks its cells with the hand's fitness calculation on the same hand context, whereas
    // play-on further down needs the field model alone.
    reviveTree.m_getReviveCellCoordinatesCommand = std::make_shared<GetReviveCellCoordinatesCommand>(
        p.FieldModel, std::make_shared<CalculateBankFitnessCommand>(p.Hand.Context), p.Hand.Services.Fitness);
    p.Revive = reviveTree;
    p.ReviveRunner = AddRunner<ReviveChangedRunner>(revive, p.ReviveUsed,
                                                    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&reviveTree));

    GameObject& playOn = Child("PlayOn", chances);
    auto& playOnTree = playOn.AddComponent<ApplyPlayOnBehaviorTree>();
    playOnTree.m_services = services;
    playOnTree.m_playOnUsedState = p.PlayOnUsed;
    playOnTree.m_usedPlayOnState = p.UsedPlayOn;
    playOnTree.m_getPlayOnCellCoordinatesCommand = std::make_shared<GetPlayOnCellCoordinatesCommand>(p.FieldModel);
    p.PlayOn = playOnTree;
    p.PlayOnRunner = AddRunner<PlayOnChangedRunner>(playOn, p.PlayOnUsed,
                                                    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&playOnTree));
    // Activating the parent last enables both runners together, after their flags and trees are in
    // place.
    chances.SetActive(true);
}

// The appearance command of every cell's stack, on the cell template.
void AddStackAppearance(const GameFieldBoard& board) {
    const Engine::Ref<ChipsStackView> stack = board.cellTemplate->ChipsStackView();
    // The link goes both ways: the command knows the stack it animates and the stack knows its
    // command. It is set on the template, so it too belongs before the cells are made.
    auto& appear = stack->GetGameObject().AddComponent<AppearChipsStackCommand>();
    appear.m_chipsStackView = stack;
    stack->m_appearChipsStackCommand = appear;
}

} // namespace

void PlaceHandCommand::Execute() {
    if (m_setBanksPositionCommand) m_setBanksPositionCommand->Execute();
    // The fallback applies when there is no position command or its list of y positions is empty.
    // It runs after the command, so its y replaces what the command set. With the field, the hand
    // or the camera missing, it is left out.
    if ((!m_setBanksPositionCommand || m_setBanksPositionCommand->m_yPositionParameters.empty()) && m_gameFieldView && m_banks &&
        m_boardCamera)
        PlaceHandBelowBoard(*m_gameFieldView, *m_banks, *m_boardCamera);
}

// The caller owns the returned play, while the objects made here hang below the board's root. The
// play stores references to their components, which later steps of this method and the other
// methods use.
std::unique_ptr<GameFieldPlay> GameFieldPlay::Build(GameFieldBoard& board, Services services) {
    auto play = std::make_unique<GameFieldPlay>();
    GameFieldPlay& p = *play;
    board.Wire(services.Level);
    p.Level = services.Level;
    // One set of counters and flags for the level. Its members are pointers, so handing the set to
    // the playback or single members to the trees makes them work on the same values.
    p.States = FieldChangesPlaybackStates::Fresh(services.Level);
    p.Quests = services.Quests;
    // A missing table is replaced by a default one once, here, so that the drop feedback, the
    // playback and the hand power-ups share the same object.
    const auto hapticsTable = services.HapticsTable ? services.HapticsTable : std::make_shared<HapticsConfigurationProvider>();
    const StackFeedback feedback{services.Sounds, services.Haptics, hapticsTable};
    // The model is filled from the field view by this function instead of being kept up to date by
    // hand. A null view gives an empty model.
    p.FieldModel = std::make_shared<CurrentFieldModeState>([field = board.fieldView] {
        Client::Runtime::FieldModel model;
        if (field) model.FillFromFieldView(*field);
        return model;
    });

    // A context passed in by the caller is reused and keeps its own level if it has one. Its state
    // members below are overwritten, which binds it to this play.
    auto context = services.HandContext ? services.HandContext : std::make_shared<InvisibleHandContext>();
    if (!context->Level) context->Level = services.Level;
    context->BanksRefreshCount = p.Brc;
    context->CollectGems = p.States.Gems;
    context->CollectHeartGems = p.States.HeartGems;
    context->CollectStarGems = p.States.StarGems;
    context->CollectSleepingTile = p.States.SleepingTiles;
    context->GemsAddition = p.States.GemsAddition;
    context->HeartGemsAddition = p.States.HeartGemsAddition;
    context->StarGemsAddition = p.States.StarGemsAddition;
    context->SleepingTileAddition = p.States.SleepingTileAddition;
    context->FieldChangesResult = p.Result;
    // The hand is made after the context has been filled, because the generator and the fitness
    // calculation work from it.
    p.Hand = InvisibleHandSetup::Make(context, {p.FieldModel, p.UseShuffle, p.LastHand, p.NextHandDebugInfo, p.OverrideNextHand});

    const FieldChangesPlaybackStates& s = p.States;
    // The states are matched by position, not by name, so these lists must follow the member order
    // of States and LevelCounters. The addition objects are the ones the hand context and the turn
    // tree also hold.
    p.Solver = std::make_shared<CalculateFieldChangesCommand>(
        services.Level, services.Configuration,
        CalculateFieldChangesCommand::States{p.ChangedCells, p.AwakeSleepingTile, p.WasMerging, s.ScoreAddition, s.WoodAddition,
                                             s.CoinsAddition, s.GemsAddition, s.HeartGemsAddition, s.StarGemsAddition,
                                             s.EggsAddition, s.EggsBrownAddition, s.SleepingTileAddition},
        CalculateFieldChangesCommand::LevelCounters{s.Score, s.Wood, s.Coins, s.Gems, s.HeartGems, s.StarGems, s.Eggs,
                                                    s.EggsBrown, s.SleepingTiles},
        services.SolveWorkers);

    GameObject& root = *board.root;
    GameObject& banks = board.banks->GetGameObject();
    // The slots come first because the refresh, clean, turn and second-chance trees below take
    // their list from p.Slots.
    for (int i = 0; i < 3; ++i) p.Slots.push_back(BuildSlot(banks, i, p, board));

    GameObject& play_ = Child("GameFieldPlay", root);
    GameObject& playbackObject = Child("Playback", play_);
    auto& playback = playbackObject.AddComponent<ShowFieldChangesCommand>();
    playback.m_gameFieldView = board.fieldView;
    playback.m_despawningChips = board.despawnParent;
    playback.m_camera = board.boardCamera;
    playback.m_levelConfiguration = services.Level;
    playback.m_gameConfiguration = services.Configuration;
    playback.m_hapticsConfigurationProvider = hapticsTable;
    playback.m_playOneShotEffect = services.Sounds;
    playback.m_playOneShotHaptic = services.Haptics;
    playback.m_weeklyQuestsObserver = p.Quests;
    playback.m_despawnChipsCommand = std::make_shared<DespawnChipsCommand>(board.pool);
    auto select = std::make_shared<SelectPepperBombTargetCommand>();
    select->m_currentFieldModeState = p.FieldModel;
    select->m_levelConfiguration = services.Level;
    // The factory is set only when target settings were supplied; otherwise the command keeps its
    // default member.
    if (services.PepperTargets) {
        select->m_getTargetCellsFactory = std::make_shared<GetTargetCellsFactory>();
        select->m_getTargetCellsFactory->m_gameplayMechanicsConfigurationProvider = services.PepperTargets;
    }
    playback.m_selectPepperBombTargetCommand = select;
    p.PepperTargets = select;
    playback.m_states = p.States;
    p.Playback = playback;

    GameObject& checks = Child("LevelChecks", play_);
    auto& win = checks.AddComponent<LevelWinDispatcherBehaviorTree>();
    win.m_showFieldChangesCommand = playback;
    win.m_levelWonState = p.Won;
    p.WinCheck = win;
    auto& loss = checks.AddComponent<GameOverDispatcherBehaviorTree>();
    loss.m_gameFieldView = board.fieldView;
    loss.m_showFieldChangesCommand = playback;
    loss.m_loseLevelState = p.Lost;
    // The loss check is given the won flag as well as the lost one, so it can see a win recorded
    // by the win check.
    loss.m_levelWonState = p.Won;
    p.LossCheck = loss;

    GameObject& refresh = Child("UpdateBanks", play_);
    // Kept in the play because Idle reads its status to learn whether a refresh is still running.
    p.RefreshInstruction = refresh.AddComponent<BehaviorTreeYieldInstruction>();
    auto& update = refresh.AddComponent<UpdateBanksBehaviorTree>();
    update.m_bankStacks = p.Slots;
    update.m_generateBanksCommand = p.Hand.Generator;
    update.m_spawnChipsCommand = std::make_shared<SpawnChipsCommand>(board.pool);
    update.m_banksRefreshCountState = p.Brc;
    update.m_overrideNextHandState = p.OverrideNextHand;
    update.m_nextHandDebugInfoState = p.NextHandDebugInfo;
    update.m_playOneShotEffect = services.Sounds;
    p.UpdateBanks = update;
    GameObject& clean = Child("CleanBanks", play_);
    auto& cleanTree = clean.AddComponent<CleanBankBehaviorTree>();
    cleanTree.m_bankStacks = p.Slots;
    cleanTree.m_despawnChipsCommand = std::make_shared<DespawnChipsCommand>(board.pool);
    p.CleanBanks = cleanTree;
    GameObject& appearance = Child("StackAppearance", play_);
    auto& appearanceTree = appearance.AddComponent<ChipsStackAppearanceBehaviorTree>();
    appearanceTree.m_gameFieldView = board.fieldView;
    p.StackAppearance = appearanceTree;
    auto& hideDespawning = appearance.AddComponent<HideDespawningChipsBehaviorTree>();
    hideDespawning.m_parent = board.despawnParent->GetGameObject();
    // This tree is also what the runner on the won flag below starts, so a win leads to it without
    // a call from the win check.
    p.HideDespawningChips = hideDespawning;
    // The chips still leaving the board are hidden once the level is won (the board goes off
    // for the level-won popup).
    // (made inactive: the runner subscribes when enabled, once its state is set)
    GameObject& hideOnWin = Child("HideDespawningChips", play_, false);
    p.HideDespawningChipsRunner = AddRunner<LevelWonRunner>(
        hideOnWin, p.Won, Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&hideDespawning));
    hideOnWin.SetActive(true);

    // The turn is the centre of the play. The drop tree, the merge check, the playback, the hand
    // power-ups and the pepper bombs are each given this one runner, so their turns go through the
    // same tree.
    GameObject& turn = Child("MoveChips", play_);
    p.TurnInstruction = turn.AddComponent<BehaviorTreeYieldInstruction>();
    auto& turnTree = turn.AddComponent<TryMoveChipsBetweenStacksBehaviorTree>();
    turnTree.m_stacksDropCoordinates = p.Drops;
    turnTree.m_changedCells = p.ChangedCells;
    // The drop tree raises this same counter when a stack lands while other drops are waiting.
    turnTree.m_placedComboStacksState = s.PlacedComboStacks;
    turnTree.m_movesInfoState = p.MovesInfo;
    turnTree.m_mergeCheckRequestedState = p.MergeCheckRequested;
    turnTree.m_fieldIsReadyState = s.FieldIsReady;
    turnTree.m_fieldChangesDisplayInProgressState = s.InProgress;
    // Shared with the drop tree, which refuses a placement while this flag is true.
    turnTree.m_fieldSolveInProgressState = p.Solving;
    turnTree.m_fieldChangesResultState = p.Result;
    turnTree.m_fieldModelState = p.FieldModel;
    turnTree.m_scoreAddition = s.ScoreAddition;
    turnTree.m_woodAddition = s.WoodAddition;
    turnTree.m_eggsAdditionState = s.EggsAddition;
    turnTree.m_eggsBrownAdditionState = s.EggsBrownAddition;
    turnTree.m_sleepingTileAdditionState = s.SleepingTileAddition;
    turnTree.m_fieldView = board.fieldView;
    turnTree.m_banksStacks = p.Slots;
    turnTree.m_calculateFieldChangesCommand = p.Solver;
    turnTree.m_showFieldChangesCommand = playback;
    turnTree.m_updateBanksTree = update;
    turnTree.m_winDispatcherTree = win;
    turnTree.m_gameOverDispatcherBehaviorTree = loss;
    p.TurnTree = turnTree;
    auto& runner = turn.AddComponent<BehaviorTree::Engine::ComponentBehaviorTreeRunner>();
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&turnTree);
    runner.m_stopOnRepeat = true;
    runner.m_runInstruction = p.TurnInstruction;
    p.MoveChipsRunner = runner;
    // The playback was created before the runner, so it gets a callback now. The reference is
    // captured by value, which is why p.MoveChipsRunner has to be set first.
    playback.m_moveChipsRunner = [moveChips = p.MoveChipsRunner] {
        if (moveChips) moveChips->Execute();
    };

    GameObject& input = Child("BankStackInput", play_);
    auto& handler = input.AddComponent<BankStackInputHandler>();
    handler.m_camera = board.boardCamera;
    handler.m_loseLevelState = p.Lost;
    handler.m_levelAppearedState = p.Appeared;
    handler.m_feedback = feedback;
    p.Input = handler;
    // Holds the input handler as a plain Behaviour and is passed to the hand power-ups, which
    // thereby reach the same handler as the drops.
    auto& mode = input.AddComponent<CurrentInputModeState>();
    mode.m_bankStackInputHandler = Engine::Ref<Engine::Behaviour>(&handler);
    p.InputModeState = mode;
    // Members are given by position here and in the pepper bomb call, so the order must match the
    // receiving struct. Both need the playback or turn objects made above.
    p.HandPowerup = HandPowerupPlay::Build(play_, {board.boardCamera, board.fieldView, runner, p.Result, p.Drops, p.Moves, mode,
                                                   services.Level, services.Sounds, services.Haptics, hapticsTable, p.Quests,
                                                   services.Profile, services.Used, services.GameMode});
    p.PepperBombs = PepperBombPlay::Build(play_, {board.fieldView, board.boardCamera, board.pool, board.cellTemplate, playback, runner,
                                                  p.States, p.Drops, p.MergeCheckRequested, p.Quests, services.Sounds});

    // Inactive while it is being wired: DropChipsStackRunner subscribes in OnEnable and skips this
    // when it has no input handler yet, so enabling it early would leave releases unheard.
    GameObject& drop = Child("DropChipsStack", play_, false);
    auto& find = drop.AddComponent<FindCellCommand>();
    find.m_camera = board.boardCamera;
    auto& place = drop.AddComponent<PlaceChipsStackOnCellCommand>();
    place.m_levelConfiguration = services.Level;
    place.m_feedback = feedback;
    auto& back = drop.AddComponent<ReturnChipsStackToBankCommand>();
    auto& dropTree = drop.AddComponent<DropBankStackBehaviorTree>();
    dropTree.m_stacksDropCoordinates = p.Drops;
    dropTree.m_levelMovesState = p.Moves;
    dropTree.m_placedComboStacksState = s.PlacedComboStacks;
    dropTree.m_fieldSolveInProgressState = p.Solving;
    dropTree.m_moveChipsRunner = Engine::Ref<BehaviorTree::Engine::BaseRunner>(&runner);
    dropTree.m_findCellCommand = find;
    dropTree.m_placeChipsStackOnCellCommand = place;
    dropTree.m_returnChipsStackToBankCommand = back;
    p.DropTree = dropTree;
    // The drop has an instruction of its own, apart from TurnInstruction, so the drop tree and the
    // turn it starts do not compete for one.
    auto& dropInstruction = drop.AddComponent<BehaviorTreeYieldInstruction>();
    auto& dropRunner = drop.AddComponent<DropChipsStackRunner>();
    dropRunner.m_dropBankStackBehaviorTree = dropTree;
    dropRunner.m_bankStackInputHandler = handler;
    dropRunner.m_runInstruction = dropInstruction;
    p.DropRunner = dropRunner;
    drop.SetActive(true);

    // The hand and board-model runners; only the merge check has a tree (one more turn of the
    // move-chips runner), the others wait for the debug menu's.
    GameObject& runners = Child("HandRunners", play_, false);
    GameObject& merge = Child("MergeCheckRequested", runners);
    // Closes the loop for unlocks: the unlock trees hold MergeCheckRequested, its runner starts
    // this small tree, and the tree runs the move-chips runner again.
    auto& runMoveChips = merge.AddComponent<RunRunnerBehaviorTree>();
    runMoveChips.m_runner = Engine::Ref<BehaviorTree::Engine::BaseRunner>(&runner);
    p.MergeCheckRunner = AddRunner<MergeCheckRequestedRunner>(
        merge, p.MergeCheckRequested, Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&runMoveChips));
    p.FieldModelRunner = AddRunner<FieldModelChangedRunner>(Child("FieldModelChanged", runners), p.FieldModel);
    p.LastHandRunner = AddRunner<LastHandChangedRunner>(Child("LastHandChanged", runners), p.LastHand);
    p.NextHandRunner = AddRunner<NextHandChangedRunner>(Child("NextHandChanged", runners), p.NextHandDebugInfo);
    runners.SetActive(true);
    // Placed this late because it reads the slots, the hand generator and the refresh tree from p.
    AddSecondChances(play_, board, p);
    WireUnlockTrees(board, p, services);
    AddStackAppearance(board);

    GameObject& startup = Child("LevelStartup", play_);
    auto& placeHand = startup.AddComponent<PlaceHandCommand>();
    placeHand.m_setBanksPositionCommand = board.setBanksPosition;
    placeHand.m_gameFieldView = board.fieldView;
    placeHand.m_banks = board.banks;
    placeHand.m_boardCamera = board.boardCamera;
    p.PlaceHand = placeHand;
    p.StartupInstruction = startup.AddComponent<BehaviorTreeYieldInstruction>();
    auto& tree = startup.AddComponent<LevelStartupBehaviorTree>();
    tree.m_levelConfiguration = services.Level;
    tree.m_gameFieldView = board.fieldView;
    tree.m_initializeGameFieldCommand = board.initializeGameField;
    // The startup tree gets the PlaceHandCommand instead of the board's own position command, so
    // the fallback placement and the camera fit also take effect on this path.
    tree.m_setBanksPositionCommand = Engine::Ref<Commands::Engine::ComponentCommand<>>(&placeHand);
    tree.m_banksState = p.Banks;
    tree.m_showFieldChangesCommand = playback;
    tree.m_loseLevelState = p.Lost;
    tree.m_boardAppearanceTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&appearanceTree);
    tree.m_playOneShotEffect = services.Sounds;
    tree.m_handView = board.banks;
    tree.m_updateBanksTree = update;
    tree.m_winDispatcherTree = win;
    // Setting this flag is what the input handler and the drag handlers of the slots share with
    // the startup tree.
    tree.m_levelAppearedState = p.Appeared;
    p.Startup = tree;

    HandPowerupPlay::AddSwapEffects(*board.cellTemplate);
    return play;
}

void GameFieldPlay::RunStartup(std::optional<Client::Runtime::Hand> hand) {
    // The startup tree reads the hand from this state, so it is set before the tree is made and
    // run. An empty optional is passed on as it is.
    Banks->SetValue(std::move(hand));
    StartupInstruction->Run(Startup->Execute());
}

void GameFieldPlay::StartLevel(GameFieldBoard& board, std::optional<Client::Runtime::Hand> hand) {
    // The cells must exist before the hand is placed, since the fallback measures them; with no
    // cells the hand would end up at y = -2.2.
    board.initializeGameField->Execute(board.fieldView, *Level);
    PlaceHand->Execute();
    BehaviorTree::NodePtr appearance = BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(StackAppearance.Get()));
    // The node is driven by hand through start, one execution and end, and its returned status is
    // not used. The refresh and the win check below follow the same pattern.
    appearance->OnStart();
    appearance->Execute();
    appearance->OnEnd();
    // The hand is moved into the refresh here and must not be read afterwards. Unlike RunStartup,
    // this path does not go through the Banks state.
    BehaviorTree::NodePtr refresh = BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(UpdateBanks, std::move(hand));
    refresh->OnStart();
    refresh->Execute();
    refresh->OnEnd();
    BehaviorTree::NodePtr win = WinCheck->Execute();
    win->OnStart();
    win->Execute();
    win->OnEnd();
    // Comes last, so the input and drag handlers see the level as appeared only after the cells,
    // the hand and the first win check have been dealt with.
    Appeared->SetValue(true);
}

bool GameFieldPlay::Idle() const {
    // A slot that holds chips but is inactive means a hand that is filled and not yet shown, so
    // the play is busy. A slot emptied by a placement is inactive too, but has 0 chips and does
    // not block.
    for (const auto& slot : Slots)
        if (slot->ChipsStackView()->ChipsCount() > 0 && !slot->GetGameObject().ActiveSelf()) return false;
    // Waiting drops, a playback in progress and pepper bomb targets count as pending even when no
    // runner is running, for example between a drop being added and its turn starting.
    return Drops->Value().Count() == 0 && !States.InProgress->Value() && States.PepperBombsTargets->Value().Count() == 0 &&
           MoveChipsRunner->Status() != BehaviorTree::NodeStatus::Running &&
           RefreshInstruction->Status() != BehaviorTree::NodeStatus::Running &&
           ReviveRunner->Status() != BehaviorTree::NodeStatus::Running &&
           PlayOnRunner->Status() != BehaviorTree::NodeStatus::Running;
}

} // namespace Client::Runtime
