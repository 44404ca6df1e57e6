/*
 * Builds the nodes that close the settings popup, save the level and leave for the lobby. Whether
 * a loader or an exit tree exists is decided when the node is built, while the level file and the
 * source state are checked when the step runs.
 */
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNodes.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

namespace SettingsPopupNodes {

NodePtr Unload(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader) {
    if (loader) return loader->UnloadScene(SettingsPopupNames::Scene);
    return TreeNodes::Action([] { Engine::Log::Error("The settings popup cannot close: no asset-scene loader"); });
}

// A missing file command throws inside the step, so it takes the same path as a save that throws.
// The AlwaysSuccess wrapper keeps a failed save from stopping the steps that follow it.
NodePtr SaveLevel(std::shared_ptr<ILevelFileCommands> file) {
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>("Level save", [file = std::move(file)] {
        if (!file) throw std::runtime_error("no level file command");
        file->SaveLevel();
    }));
}

// The source is stored before the exit tree starts, so that tree can already read why the level is
// left. A null state skips the store and the exit still runs.
NodePtr ExitToLobby(std::shared_ptr<ExitToLobbySourceState> state, LevelExitSource source, Engine::Ref<ExitToLobbyBehaviorTree> exit) {
    NodeList steps{TreeNodes::Action([state = std::move(state), source] {
        if (state) state->SetValue(source);
    })};
    if (exit)
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(exit.Get())));
    else
        steps.push_back(TreeNodes::Action([] { Engine::Log::Error("The way home has no exit tree"); }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace SettingsPopupNodes

} // namespace Client::Runtime
