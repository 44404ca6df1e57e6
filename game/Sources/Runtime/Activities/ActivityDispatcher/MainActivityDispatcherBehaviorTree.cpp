/*
 * Builds the endless loop that loads, unloads and reloads the scenes of activities. Awake fills
 * the activity table, Build turns each entry into a prepared load and joins the three branches,
 * and each branch reads the shared states afresh on every pass. Nodes capture shared pointers to
 * the data and states, so the bookkeeping outlives a rebuilt graph. The scene table links the
 * branches: a load writes it, an unload erases from it and a reload reads it.
 */
#include "game/Sources/Runtime/Activities/ActivityDispatcher/MainActivityDispatcherBehaviorTree.h"

#include <functional>
#include <optional>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/State/MainActivities.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::Engine::Assets::AssetSceneLoader;
namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;

// The dispatcher's own state: the activity table, the scene list each activity was loaded
// with (from the first step of its load until its unload), and the last loaded activity.
struct MainActivityDispatcherBehaviorTree::Data {
    ActivityTable activities;
    ActivityTable sceneTable;
    // Absent until a first load finishes. Only the last step of a prepared load writes it, so
    // unloading the current activity does not by itself make the load branch run again.
    std::optional<std::string> lastLoaded;
};

namespace {

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;
// UntilSuccess turns a failing condition into waiting, so the sequence around it pauses at this
// step instead of failing.
NodePtr WaitUntil(NodePtr condition) { return std::make_shared<BehaviorTree::UntilSuccess>(std::move(condition)); }

// Every scene handed to the loader's queue in order, then a check per tick until the engine
// reports each one loaded.
NodePtr LoadScenes(const AssetSceneLoader& loader, const std::vector<std::string>& scenes) {
    NodeList steps;
    for (const std::string& scene : scenes) steps.push_back(loader.LoadScene(scene));
    // The waits follow all the hand-overs. For the lobby the steps are: load "Lobby", load
    // "LobbyNavigation", wait for "Lobby", wait for "LobbyNavigation".
    for (const std::string& scene : scenes) steps.push_back(WaitUntil(SceneManagerBT::IsSceneLoadedAsNode(scene)));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

// The unloads of all scenes side by side, then a check per tick until the engine reports
// none of them loaded.
NodePtr UnloadScenes(const AssetSceneLoader& loader, const std::vector<std::string>& scenes) {
    NodeList unloads;
    NodeList waits;
    for (const std::string& scene : scenes) {
        unloads.push_back(loader.UnloadSceneAsync(scene));
        // The Inverter makes "still loaded" a failure, which UntilSuccess repeats until the scene
        // is gone.
        waits.push_back(WaitUntil(std::make_shared<BehaviorTree::Inverter>(SceneManagerBT::IsSceneLoadedAsNode(scene))));
    }
    return std::make_shared<BehaviorTree::Sequence>(
        NodeList{std::make_shared<BehaviorTree::Parallel>(std::move(unloads)),
                 std::make_shared<BehaviorTree::Sequence>(std::move(waits))});
}

// "<before>'<name>'<after>", or "absent" in place of a missing name.
std::string Message(const char* before, const std::optional<std::string>& name, const char* after) {
    // With the name "Shop" the load error starts "There is no activity 'Shop' to load"; with no
    // name it starts "There is no activity absent to load".
    std::string text(before);
    if (name) text.append("'").append(*name).append("'");
    else text.append("absent");
    return text.append(after);
}

} // namespace

MainActivityDispatcherBehaviorTree::MainActivityDispatcherBehaviorTree()
    : m_data(std::make_shared<Data>()), m_prepared(std::make_shared<PreparedLoads>()) {}

void MainActivityDispatcherBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // The branches copy these pointers when Build runs, so injection must come first; a pointer
    // replaced later would not reach nodes already built.
    m_currentActivityState = container.Resolve<CurrentActivityState>();
    m_switchedFromDifferentActivityState = container.Resolve<SwitchedFromDifferentActivityState>();
    m_allLoadedActivitiesList = container.Resolve<AllLoadedActivitiesList>();
    m_assetSceneLoader = container.Resolve<AssetSceneLoader>();
    m_enableDebugMenuState = container.Resolve<EnableDebugMenuState>();
}

// Must run before Build, which prepares loads only for the entries it finds here; with an empty
// table every load would raise KeyNotFoundError.
void MainActivityDispatcherBehaviorTree::Awake() {
    std::vector<std::string> gameField{"Activity_Main"};
    if (Engine::Deref(m_enableDebugMenuState, "MainActivityDispatcherBehaviorTree debug switch").Value())
        gameField.emplace_back("DebugInfo");
    m_data->activities = {{std::string(MainActivities::GameField), std::move(gameField)},
                          {std::string(MainActivities::Lobby), {"Lobby", "LobbyNavigation"}}};
}

NodePtr MainActivityDispatcherBehaviorTree::LoadBranch() {
    auto data = m_data;
    auto prepared = m_prepared;
    auto current = m_currentActivityState;
    auto switched = m_switchedFromDifferentActivityState;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([data, current] {
            // No request needs clearing, since the load itself ends the difference: with "Lobby"
            // loaded and "GameField" current the branch runs, and its last step makes both
            // "GameField". A current name that turns absent after a load also differs, and ends in
            // the error below.
            return BehaviorTree::WithValue(Engine::Deref(current, "CurrentActivityState"),
                                           [&](const std::optional<std::string>& name) { return name != data->lastLoaded; });
        }),
        Action([data, switched] {
            // A first load leaves the flag as it is. This branch only ever sets it to true;
            // ReloadBranch sets it to false.
            if (data->lastLoaded && !data->lastLoaded->empty()) Engine::Deref(switched, "SwitchedFromDifferentActivityState").SetValue(true);
        }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([prepared, current] {
            // The lookup waits until this step starts, because the current name changes long after
            // the graph is built.
            const std::optional<std::string> name = current->Value();
            auto found = name ? prepared->find(*name) : prepared->end();
            if (found == prepared->end())
                throw Engine::KeyNotFoundError(
                    Message("There is no activity ", name, " to load; the activities are 'GameField' and 'Lobby'."));
            return found->second;
        }),
    });
}

NodePtr MainActivityDispatcherBehaviorTree::UnloadBranch() {
    auto data = m_data;
    auto request = m_unloadActivityState;
    auto list = m_allLoadedActivitiesList;
    auto loader = m_assetSceneLoader;
    // The order of the conditions matters: the second dereferences the requested name unchecked
    // and relies on the first to have found one.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([request] { return request->PeekValue()->has_value(); }),
        Condition([data, request] { return data->sceneTable.find(**request->PeekValue()) != data->sceneTable.end(); }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([data, request, list, loader] {
            // The name is copied so that the later steps do not depend on the request, which the
            // last of them clears. The entry exists, as the condition before has just found it,
            // and it is erased only after its scenes are gone.
            std::string activity = *request->Value();
            return std::make_shared<BehaviorTree::Sequence>(NodeList{
                UnloadScenes(*loader, data->sceneTable.at(activity)),
                Action([data, activity] { data->sceneTable.erase(activity); }),
                Action([list, activity] { list->Remove(activity); }),
                Action([request] { request->SetValue(std::nullopt); }),
            });
        }),
    });
}

NodePtr MainActivityDispatcherBehaviorTree::ReloadBranch() {
    auto data = m_data;
    auto request = m_reloadActivityState;
    auto current = m_currentActivityState;
    auto switched = m_switchedFromDifferentActivityState;
    auto loader = m_assetSceneLoader;
    // The request is cleared before the lookup that can raise. Cleared afterwards, it would still
    // be set when the loop is restarted, and the same error would be raised again.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([request] { return request->Value(); }),
        Action([switched] { switched->SetValue(false); }),
        Action([request] { request->SetValue(false); }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([data, current, loader] {
            const std::optional<std::string> name = current->Value();
            auto found = name ? data->sceneTable.find(*name) : data->sceneTable.end();
            if (found == data->sceneTable.end())
                throw Engine::KeyNotFoundError(
                    Message("The current activity ", name, " has not been loaded; there is nothing to reload."));
            // The list comes from the scene table, so what is unloaded is what was loaded. The
            // unload half must finish first; otherwise the waits of the load half could be
            // satisfied by the old scenes.
            const std::vector<std::string> scenes = found->second;
            return std::make_shared<BehaviorTree::Sequence>(NodeList{UnloadScenes(*loader, scenes), LoadScenes(*loader, scenes)});
        }),
    });
}

NodePtr MainActivityDispatcherBehaviorTree::Build() {
    // One load subtree per activity, prepared with the loop and kept by it.
    m_prepared = std::make_shared<PreparedLoads>();
    const AssetSceneLoader& loader = Engine::Deref(m_assetSceneLoader, "MainActivityDispatcherBehaviorTree scene loader");
    auto data = m_data;
    for (const auto& entry : m_data->activities) {
        // Named copies: lambdas may not capture structured bindings (clang 14 refuses them).
        const auto activity = entry.first;
        const auto scenes = entry.second;
        auto list = m_allLoadedActivitiesList;
        // The last loaded name is written at the end, so a load that raises midway still counts as
        // not done and the restarted loop tries it again. insert_or_assign accepts that repeated
        // entry.
        m_prepared->emplace(activity, std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([data, activity, scenes] { data->sceneTable.insert_or_assign(activity, scenes); }),
            Action([list, activity] { Engine::Deref(list, "AllLoadedActivitiesList").Add(activity); }),
            LoadScenes(loader, scenes),
            Action([data, activity] { data->lastLoaded = activity; }),
        }));
    }
    auto pass = std::make_shared<BehaviorTree::Selector>(NodeList{LoadBranch(), UnloadBranch(), ReloadBranch()});
    // AlwaysFailure hides the success of a served request; without it the first finished load
    // would satisfy UntilSuccess and end the loop.
    return std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::AlwaysFailure>(std::move(pass)));
}

} // namespace Client::Runtime
