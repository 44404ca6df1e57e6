/*
 * Builds a tree of nested conditions that brings the shop's view in line with the active state and
 * gets a catalogue when there is none. Its steps pass data through shared objects: Check writes a
 * flag that the next condition reads, and Fetch writes ShopState, which the initialisation relies
 * on afterwards. Both tasks catch standard exceptions, so a failed request still ends with the
 * view shown.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopActivationBehaviorTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopInitializationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

using BehaviorTree::BehaviorTreeIf;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;

namespace {

// Whether the internet is reachable, into `connected`; a failing check counts as offline.
Engine::Task<> Check(std::shared_ptr<ICheckInternetConnectionCommand> check, std::shared_ptr<bool> connected) {
    *connected = false;
    // The shared pointers are taken by value, so the coroutine keeps them alive across the
    // co_await. Without a command the flag stays false and the shop opens as if offline.
    if (!check) co_return;
    try {
        *connected = co_await check->Execute(Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        Engine::Log::Warning("The shop's connection check failed: {}", error.what());
    }
}

// The catalogue into ShopState; a failed fetch is logged and keeps the state.
Engine::Task<> Fetch(std::shared_ptr<Commands::IAsyncCommand<ShopPtr>> command, std::shared_ptr<ShopState> state) {
    if (!command || !state) co_return;
    try {
        state->SetValue(co_await command->Execute(Engine::CancellationToken::None()));
    } catch (const std::exception& error) {
        // With the error handled here the task ends normally, and the sequence goes on to show the
        // view and run the initialisation with whatever ShopState holds.
        Engine::Log::Error("The shop could not fetch its catalogue: {}", error.what());
    }
}

} // namespace

// Only the scene references are remapped; a clone shares the services and states through its
// copied pointers.
void ShopActivationBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_view);
    map.Remap(m_initialization);
}

void ShopActivationBehaviorTree::Inject(Engine::DiContainer& container) {
    // Build copies these pointers into its nodes, so they have to be resolved before it runs.
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_checkConnection, container);
    Engine::ResolveIfUnset(m_shopState, container);
    Engine::ResolveIfUnset(m_initShopCommand, container);
}

NodePtr ShopActivationBehaviorTree::Build() {
    const auto view = m_view;
    const auto state = m_shopState;
    // This and sceneActive are factories: each call makes a new node, so no node ends up under two
    // parents.
    const auto show = [view](bool shown) { return Action([view, shown] { TreeNodes::SetActive(view, shown); }); };
    const auto sceneActive = [] { return std::make_shared<BehaviorTree::Engine::SetSceneActive>(ShopScene::Name); };
    // On the heap because the task and the condition are separate nodes that outlive Build. Check
    // resets it at each run, so an earlier result never carries over.
    const auto connected = std::make_shared<bool>(false);

    NodePtr fetchAndFill = std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::TaskNode>([command = m_initShopCommand, state] { return Fetch(command, state); }),
        sceneActive(),
        show(true),
        TreeNodes::RunTree(m_initialization, "ShopActivationBehaviorTree m_initialization"),
    });
    NodePtr withoutCatalogue = std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<BehaviorTree::TaskNode>([check = m_checkConnection, connected] { return Check(check, connected); }),
        BehaviorTreeIf::Create(Condition([connected] { return *connected; }))->Then(fetchAndFill)->Else(show(true)),
    });
    // A catalogue whose fetching activation was cut short by a close is laid out at the next one.
    const Engine::Ref<ShopInitializationBehaviorTree> initialization = m_initialization;
    // Filled is read when the condition runs, not in Build, so the first opening after a cut-short
    // fetch lays the cards out and later ones skip this.
    NodePtr fillUnlessFilled = BehaviorTreeIf::Create(Condition([initialization] {
                                   return initialization && initialization->m_initShop && !initialization->m_initShop->Filled();
                               }))->Then(TreeNodes::RunTree(m_initialization, "ShopActivationBehaviorTree m_initialization"));
    NodePtr open = BehaviorTreeIf::Create(Condition([state] { return state && state->Value() != nullptr; }))
                       ->Then(std::make_shared<BehaviorTree::Sequence>(NodeList{sceneActive(), show(true), fillUnlessFilled}))
                       ->Else(withoutCatalogue);
    // A missing state counts as closed and hides the view.
    return BehaviorTreeIf::Create(Condition([active = m_shopActiveState] { return active && active->Value(); }))
        ->Then(open)
        ->Else(std::make_shared<BehaviorTree::Sequence>(NodeList{sceneActive(), show(false)}));
}

} // namespace Client::Runtime
