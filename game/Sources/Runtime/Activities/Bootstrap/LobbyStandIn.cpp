/*
 * Builds the lobby scene and the tree behind its Play button. Build creates the objects and links
 * button, tree and run instruction through a ButtonRunner, so a click runs the tree. The tree then
 * hands over to the game field through shared states from the container: it writes the mode, the
 * source and the pending analytics data before it requests the load, and polls the loaded list and
 * the ready flag to know when to go on.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/LobbyStandIn.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityCommands.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityScenes.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityStates.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StandIns/StandInTrees.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartedTree.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameModeState.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

namespace BTE = BehaviorTree::Engine;

void LobbyPlayBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // Build copies these pointers into its nodes, so they must be resolved before the tree is
    // built.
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
    // Local copies let the node lambdas share ownership of what they use, without capturing the
    // component itself.
    auto ready = m_ready;
    auto load = m_load;
    auto unload = m_unload;
    auto loaded = m_loaded;
    auto mode = m_mode;
    auto source = m_source;
    auto pending = m_pending;
    auto interaction = m_interaction;
    // Only the path is fixed here. The file is looked for when the second step runs, so a save
    // written after Build still counts.
    const std::filesystem::path saved = Engine::Runtime::Current().App().PersistentDataPath() / "saved_level.json";
    // The order matters: each step starts only after the one before it has succeeded, and the two
    // FuncNodes hold the sequence by returning Running.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::FuncNode>([loaded] {
            // Holds the sequence while an earlier game field is still listed, so the new request
            // does not meet the old one. With "Lobby" and "GameField" in the list the step is
            // Running; with "Lobby" alone, or an empty list, it succeeds.
            for (const std::string& name : loaded->Value())
                if (name == "GameField") return NodeStatus::Running;
            return NodeStatus::Success;
        }),
        std::make_shared<BehaviorTree::ActionNode>([=] {
            interaction->Execute({"PlayButton", "Lobby", std::nullopt, nullptr});
            std::error_code error;
            // The overload with an error code does not throw. If the check itself fails it returns
            // false, and the start is reported as New.
            const bool continues = std::filesystem::exists(saved, error);
            pending->SetValue(Analytics::GameStartAnalyticsEventData{
                continues ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New, "Lobby"});
            // Mode, source and the pending data above are set before the load is requested, so
            // whatever reads them while the game field loads finds the new values.
            mode->SetValue(GameMode::Journey);
            source->SetValue(std::string("Lobby"));
            // This only makes the request. The next step waits for the ready flag, and the lobby
            // is unloaded after that, so it stays in place while the game field loads.
            load->Execute("GameField");
        }),
        std::make_shared<BehaviorTree::FuncNode>([ready] { return ready->Value() ? NodeStatus::Success : NodeStatus::Running; }),
        std::make_shared<BehaviorTree::ActionNode>([unload] { unload->Execute("Lobby"); }),
    });
}

namespace LobbyStandIn {

void Build(Engine::SceneBuildContext& context) {
    ActivityScenes::UseDispatcherContext(context);
    context.AddInstaller(std::make_shared<LobbyInstaller>());
    StartedTree<StandIns::ActivityEntryBehaviorTree>(context.CreateGameObject("Lobby"));
    Engine::GameObject& states = context.CreateGameObject("LobbyStates");
    states.AddComponent<LobbyHexidentsFlyDelayState>();
    states.AddComponent<LobbyInitChapterReadyState>();

    Engine::GameObject& canvas = Look::Canvas("LobbyCanvas", nullptr, 0);
    Look::Stretched("Background", canvas.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Engine::Image>().SetColor(Background);

    // The corners are fractions of the canvas: 0.2 to 0.8 across and 0.42 to 0.52 up, so 60% of
    // the width and 10% of the height, centred sideways. On a canvas of 1080 by 1920 that is 648
    // by 192.
    Engine::GameObject& play = Look::Stretched(PlayButtonName, canvas.GetTransform(), {0.2f, 0.42f}, {0.8f, 0.52f});
    auto& button = Look::Button(play, "Play", PlayButton, Look::FontSize::Heading);
    auto& tree = play.AddComponent<LobbyPlayBehaviorTree>();
    auto& instruction = play.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = play.AddComponent<BTE::ButtonRunner>();
    // The runner is told explicitly which button to listen to, which tree to run and by which
    // instruction. All three sit on the runner's own object, so the references share its lifetime.
    runner.m_button = Engine::Ref<Engine::Button>(&button);
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
}

} // namespace LobbyStandIn
} // namespace Client::Runtime
