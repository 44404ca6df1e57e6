/*
 * Takes the player from the lobby to the game field once the tree is run. Inject fills the shared
 * members and Build copies them into a sequence of four steps: a wait, a step of writes and
 * requests, a second wait and the unload. The second step writes the analytics, mode and source
 * states before it requests the load, so they are already in place when loading begins.
 */
#include "game/Sources/Runtime/Activities/Lobby/LobbyPlayBehaviorTree.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityCommands.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameModeState.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

void LobbyPlayBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_ready = container.Resolve<NextActivityIsReadyState>();
    m_load = container.Resolve<ILoadNextActivityCommand>();
    m_unload = container.Resolve<IUnloadActivityCommand>();
    m_loaded = container.Resolve<AllLoadedActivitiesList>();
    m_mode = container.Resolve<GameModeState>();
    m_source = container.Resolve<GameFieldEnterSourceState>();
    m_pending = container.Resolve<Analytics::GameStartAnalyticsDataState>();
    m_interaction = container.Resolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
}

BehaviorTree::NodePtr LobbyPlayBehaviorTree::Build() {
    using BehaviorTree::NodeStatus;
    // The lambdas capture these copies by value and not the component, so the nodes keep the
    // objects alive themselves. Inject must have run first, or the copies are null.
    auto ready = m_ready;
    auto load = m_load;
    auto unload = m_unload;
    auto loaded = m_loaded;
    auto mode = m_mode;
    auto source = m_source;
    auto pending = m_pending;
    auto interaction = m_interaction;
    // The path is fixed when the tree is built, while the file is looked for each time the second
    // step runs.
    const std::filesystem::path saved = Engine::Runtime::Current().App().PersistentDataPath() / "saved_level.json";
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::FuncNode>([loaded] {
            // Running holds the sequence on this step while the name is still listed; an empty
            // list succeeds at once.
            for (const std::string& name : loaded->Value())
                if (name == "GameField") return NodeStatus::Running;
            return NodeStatus::Success;
        }),
        std::make_shared<BehaviorTree::ActionNode>([=] {
            interaction->Execute({"PlayButton", "Lobby", std::nullopt, nullptr});
            std::error_code error;
            // The overload with an error code reports a failure without throwing and returns
            // false, so a failed check counts as New.
            const bool continues = std::filesystem::exists(saved, error);
            pending->SetValue(Analytics::GameStartAnalyticsEventData{
                continues ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New, "Lobby"});
            mode->SetValue(GameMode::Journey);
            source->SetValue(std::string("Lobby"));
            load->Execute("GameField");
        }),
        std::make_shared<BehaviorTree::FuncNode>([ready] { return ready->Value() ? NodeStatus::Success : NodeStatus::Running; }),
        std::make_shared<BehaviorTree::ActionNode>([unload] { unload->Execute("Lobby"); }),
    });
}

} // namespace Client::Runtime
