#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/DispatcherRequestStates.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

using ActivityTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// The activity dispatcher: a loop that never ends (UntilSuccess over AlwaysFailure over a
// Selector of load, unload and reload). A pass tries the branches in that order; a branch
// whose condition does not hold, or that fails later, hands over in the same tick; a running
// branch keeps the pass until it ends. So one pass serves at most one request, and none is
// looked at while a branch runs. There is no time-out.
// - Load, when the last loaded activity differs from the current one (two absent names are
//   equal): the switch flag turns true when an activity was loaded before; the activity's
//   prepared subtree, looked up by the current name when it starts (an unknown name raises
//   KeyNotFoundError), enters the scene table and AllLoadedActivitiesList, hands every scene
//   to the asset-scene queue in order, waits (a check per tick) until the engine reports each
//   one loaded, and makes the activity the last loaded one.
// - Unload, when UnloadActivityState holds a name with a scene-table entry (without one the
//   branch fails and the request stays pending): unloads the entry's scenes side by side,
//   waits until the engine reports none loaded, drops the entry and the list's name, and
//   clears the request.
// - Reload, when ReloadActivityState is set: clears the switch flag and the request, then
//   unloads and loads again the scenes the current activity was loaded with (none raises
//   KeyNotFoundError); the table, the list and the last loaded activity stay.
// The activity table is made once, when the component wakes: "GameField" is "Activity_Main",
// followed by "DebugInfo" when the debug switch is on at that moment; "Lobby" is "Lobby",
// "LobbyNavigation". Build prepares one load subtree per activity with the loop; a rebuilt
// loop (ClearCache) keeps the dispatcher's state: the table, the scene table and the last
// loaded activity. The request states are set by the scene; the rest comes from the
// container when the component is injected.
class MainActivityDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ReloadActivityState> m_reloadActivityState;
    Engine::Ref<UnloadActivityState> m_unloadActivityState;

    std::shared_ptr<CurrentActivityState> m_currentActivityState;
    std::shared_ptr<SwitchedFromDifferentActivityState> m_switchedFromDifferentActivityState;
    std::shared_ptr<AllLoadedActivitiesList> m_allLoadedActivitiesList;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<EnableDebugMenuState> m_enableDebugMenuState;

    MainActivityDispatcherBehaviorTree();

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    struct Data;
    using PreparedLoads = std::map<std::string, BehaviorTree::NodePtr, std::less<>>;

    BehaviorTree::NodePtr LoadBranch();
    BehaviorTree::NodePtr UnloadBranch();
    BehaviorTree::NodePtr ReloadBranch();

    // Shared with the nodes, which never hold the component itself.
    std::shared_ptr<Data> m_data;
    std::shared_ptr<PreparedLoads> m_prepared;
};

} // namespace Client::Runtime
