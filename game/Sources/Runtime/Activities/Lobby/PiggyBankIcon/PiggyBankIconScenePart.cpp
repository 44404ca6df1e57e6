/*
 * Assembles the lobby's piggy-bank objects and wires them by reference: two boxes on the canvas,
 * an object with the load command and its tree, and a second object that reloads on state changes.
 * The command comes first because the load tree refers to it, and the reload tree in turn refers
 * to that load tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/PiggyBankIcon/PiggyBankIconScenePart.h"

#include <utility>

#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankBehaviorTree.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Load/PiggyBankStateChangedRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::PiggyBankIconScenePart {

namespace BTE = BehaviorTree::Engine;

Engine::Ref<LoadPiggyBankCommand> Build(Engine::SceneBuildContext& context, Engine::Transform& canvas,
                                        Engine::Ref<Engine::GameObject> loadingPanel, Engine::Ref<Engine::GameObject> inputBlocker) {
    // Clear of the feature column's lowest left button and of the chapter bar beside it.
    Engine::GameObject& parent = Look::Box(IconParentName, canvas, {0.1f, 0.255f}, {0, 0}, {190, 110});
    // A small box at the canvas centre; the command takes only its transform, as the start of the
    // coin flights.
    Engine::GameObject& fromTarget = Look::Box(FromTargetCoinsName, canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});

    Engine::GameObject& object = context.CreateGameObject(ObjectName);
    auto& command = object.AddComponent<LoadPiggyBankCommand>();
    command.m_iconParent = parent.GetTransform();
    command.m_fromTargetCoins = fromTarget.GetTransform();
    command.m_loadingPanel = std::move(loadingPanel);
    command.m_inputBlocker = std::move(inputBlocker);

    auto& load = StartedTree<LoadPiggyBankBehaviorTree>(object);
    load.m_loadPiggyBankCommand = command;

    Engine::GameObject& reloadObject = context.CreateGameObject("PiggyBankReload");
    auto& reload = reloadObject.AddComponent<ReloadChangedPiggyBankBehaviorTree>();
    // The reload goes through the load tree above, and so through the same command, icon parent
    // and panels as the first load.
    reload.m_loadPiggyBankBehaviorTree = load;
    auto& runner = reloadObject.AddComponent<PiggyBankStateChangedRunner>();
    // The runner's fields hold base types, so both references are made explicitly from the
    // concrete components.
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&reload);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&reloadObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // Handed back so that the caller can refer to the same command.
    return command;
}

} // namespace Client::Runtime::PiggyBankIconScenePart
