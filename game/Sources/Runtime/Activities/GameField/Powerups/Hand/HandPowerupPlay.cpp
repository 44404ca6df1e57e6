/*
 * Creates the hand booster's objects under a given parent and wires them together: the touch
 * handler raises drag events, three runners pass each event to its tree, and the trees act on the
 * cells. The show, reset and drop trees share one preview state, so a swap shown by one can be
 * undone by another. Trees and runners sit on inactive objects until their fields are filled, and
 * are activated only then. The swap effects are added separately, to a cell that already has its
 * stack view.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupPlay.h"

#include <string>

#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;

// A runner of one of the handler's events, on its own object with its own instruction.
template <typename TRunner, typename TTree>
Engine::Ref<TRunner> AddRunner(GameObject& object, TTree& tree, HandPowerupInputHandler& handler) {
    // Callers pass an object below the still inactive "Runners" object, so these fields are set
    // before the runner is enabled; OnEnable subscribes only if it finds the handler.
    auto& runner = object.AddComponent<TRunner>();
    runner.m_tree = tree;
    runner.m_handPowerupInputHandler = handler;
    runner.m_runInstruction = object.AddComponent<BehaviorTreeYieldInstruction>();
    return Engine::Ref<TRunner>(&runner);
}

} // namespace

// The cell must already have its stack view, which is dereferenced here without a test. The cell
// and the stack each get their own start and end effects, as the stack can be away from its cell
// during a drag.
void HandPowerupPlay::AddSwapEffects(CellView& cell) {
    GameObject& swap = Child("Swap", cell.GetGameObject());
    cell.m_startSwapEffect = WaitChild(swap, "StartSwap", 200);
    cell.m_endSwapEffect = WaitChild(swap, "EndSwap", 200);
    ChipsStackView& stack = *cell.ChipsStackView();
    GameObject& stackSwap = Child("StackSwap", stack.GetGameObject());
    stack.m_startSwapEffect = WaitChild(stackSwap, "StartSwap", 200);
    stack.m_endSwapEffect = WaitChild(stackSwap, "EndSwap", 200);
    // The turn starts once the exchanged stacks have appeared, after the planks exchange.
    stack.m_swapAppearEffect = WaitChild(stackSwap, "SwapAppear", 300);
    // The glow is the one swap object listed for the stack; Sparkles needs no entry because layer
    // changes reach the children too.
    GameObject& glow = Child("SwapGlow", stackSwap);
    Child("Sparkles", glow);
    stack.m_swapedEffects = {Engine::Ref<GameObject>(&glow)};
}

HandPowerupPlay HandPowerupPlay::Build(GameObject& parent, Parts parts) {
    HandPowerupPlay h;
    h.Preview = std::make_shared<HandPowerupStackPreviewCoordinatesState>();
    // h keeps whichever object is used, given or fresh, so a caller can read the same instance
    // that the drop tree changes.
    h.Profile = parts.Profile ? parts.Profile : std::make_shared<PlayerProfile>("Player");
    h.Used = parts.Used ? parts.Used : std::make_shared<UsedPowerups>();
    h.GameMode = parts.GameMode ? parts.GameMode : std::make_shared<GameModeState>();
    GameObject& root = Child("HandPowerup", parent);

    GameObject& input = Child("Input", root);
    auto& handler = input.AddComponent<HandPowerupInputHandler>();
    handler.m_camera = parts.Camera;
    handler.m_moveChipsRunner = parts.MoveChipsRunner;
    handler.m_fieldChangesResultState = parts.Result;
    handler.m_playOneShotEffect = parts.Sounds;
    // The handler starts disabled and is handed to the input mode below, which decides when it
    // takes touches.
    handler.SetEnabled(false);
    h.Input = handler;
    if (parts.InputMode) parts.InputMode->m_handPowerupInputHandler = Engine::Ref<Engine::Behaviour>(&handler);

    GameObject& cancel = Child("HandCancelUi", root, false);
    h.CancelUi = cancel;
    const Engine::Ref<Effects::Effect<>> shaman = WaitChild(root, "ShamanEffect", 400);

    // Reset is made first because both the show tree and the drop tree hold a reference to it.
    GameObject& trees = Child("Trees", root, false);
    auto& reset = trees.AddComponent<HandPowerupResetSwapPreviewBehaviorTree>();
    reset.m_gameFieldView = parts.FieldView;
    reset.m_previewStack = h.Preview;
    h.ResetTree = reset;
    auto& show = trees.AddComponent<HandPowerupShowStackSwapBehaviorTree>();
    show.m_gameFieldView = parts.FieldView;
    show.m_resetSwapPreviewBehaviorTree = reset;
    show.m_previewStackCoordinates = h.Preview;
    h.ShowSwapTree = show;
    auto& drop = trees.AddComponent<HandPowerupStackDropHandlerBehaviorTree>();
    drop.m_gameFieldView = parts.FieldView;
    // The same input mode that holds the handler is set back to Default by this tree after an
    // accepted drop.
    drop.m_currentInputModeState = parts.InputMode;
    drop.m_handCancelUi = cancel;
    drop.m_stacksDropCoordinates = parts.Drops;
    drop.m_resetPreviewTree = reset;
    drop.m_shamanEffect = shaman;
    drop.m_moveChipsRunner = parts.MoveChipsRunner;
    drop.m_previewStack = h.Preview;
    drop.m_playerProfile = h.Profile;
    drop.m_weeklyQuestsObserver = parts.Quests;
    drop.m_playOneShotEffect = parts.Sounds;
    drop.m_levelMovesState = parts.Moves;
    drop.m_playOneShotHaptic = parts.Haptics;
    drop.m_usedPowerups = h.Used;
    drop.m_gameModeState = h.GameMode;
    drop.m_levelConfiguration = parts.Level;
    drop.m_hapticsConfigurationProvider = parts.HapticsTable;
    h.DropTree = drop;
    trees.SetActive(true);

    // Activated last, once each runner has its tree, handler and instruction; an earlier
    // activation would run OnEnable without a handler and leave the event without a listener.
    GameObject& runners = Child("Runners", root, false);
    h.DroppedRunner = AddRunner<HandPowerupStackDroppedRunner>(Child("StackDropped", runners), drop, handler);
    h.DraggedOverRunner = AddRunner<HandPowerupDraggedOverStackRunner>(Child("DraggedOverStack", runners), show, handler);
    h.FinishedRunner = AddRunner<HandPowerupDraggedOverStackFinishedRunner>(Child("DraggedOverStackFinished", runners), reset, handler);
    runners.SetActive(true);
    return h;
}

} // namespace Client::Runtime
