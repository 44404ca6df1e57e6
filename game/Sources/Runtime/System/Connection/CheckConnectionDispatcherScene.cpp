/*
 * Builds the connection-lost scene in code as two separate object trees: the popup and a
 * dispatcher. ConnectionLostRunner on the dispatcher starts the show tree, which activates the
 * popup. Pressing the popup's button lets ButtonRunner start the close tree, which deactivates it
 * again. The two sides share only references to the popup object, so it can be shown and closed
 * any number of times without being rebuilt.
 */
#include "game/Sources/Runtime/System/Connection/CheckConnectionDispatcherScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostPopupTrees.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::CheckConnectionDispatcherScene {

namespace BTE = BehaviorTree::Engine;

void Build(::Engine::SceneBuildContext& context) {
    // Over every screen of the game (the level's popups draw at 30).
    ::Engine::GameObject& popup = Look::Canvas("ConnectionLostPopup", nullptr, 50);
    // The backdrop dims what lies under the popup and takes the presses meant for it.
    ::Engine::GameObject& backdrop = Look::Stretched("Backdrop", popup.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(backdrop, nullptr, {0, 0, 0, 0.6f}, true);
    ::Engine::GameObject& panel = Look::Box("Panel", backdrop.GetTransform(), {0.5f, 0.5f}, {0, 0}, {960, 600});
    Look::Panel(panel);
    // Each text on one line at the reference width.
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 0.5f}, {0, 180}, {900, 100}), Look::FontSize::Body)
        .SetText("No internet connection");
    Look::Label(Look::Box("Message", panel.GetTransform(), {0.5f, 0.5f}, {0, 60}, {900, 80}), Look::FontSize::Small,
                Look::Palette::TextDim)
        .SetText("Check your connection and try again.");
    ::Engine::GameObject& closeButton = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0.5f}, {0, -150}, {440, 150});
    auto& button = Look::Button(closeButton, "OK", Look::Palette::Button, Look::FontSize::Heading);
    // The tree, its run instruction and its runner sit on the same object but don't look each
    // other up here: the runner works with whatever the references below name, so a new component
    // needs its own assignment.
    auto& close = closeButton.AddComponent<CloseConnectionLostPopupTree>();
    close.m_popup = ::Engine::Ref<::Engine::GameObject>(&popup);
    auto& closeInstruction = closeButton.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& closeRunner = closeButton.AddComponent<BTE::ButtonRunner>();
    closeRunner.m_button = ::Engine::Ref<::Engine::Button>(&button);
    closeRunner.m_tree = ::Engine::Ref<BTE::ComponentBehaviorTree<>>(&close);
    closeRunner.m_runInstruction = ::Engine::Ref<BTE::BehaviorTreeRunInstruction>(&closeInstruction);
    // Comes after the whole popup is assembled, and leaves it hidden until the show tree runs.
    popup.SetActive(false);

    ::Engine::GameObject& dispatcher = context.CreateGameObject("ConnectionLostDispatcher");
    // Lives on its own object, not under the popup: the runner listens only while enabled, so on
    // the inactive popup it could not hear the write that should show it.
    auto& show = dispatcher.AddComponent<ShowConnectionLostBehaviorTree>();
    show.m_popup = ::Engine::Ref<::Engine::GameObject>(&popup);
    auto& showInstruction = dispatcher.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // Its m_connectionLostState is left unset here, so the runner resolves the shared one when it
    // is injected.
    auto& runner = dispatcher.AddComponent<ConnectionLostRunner>();
    runner.m_tree = ::Engine::Ref<BTE::ComponentBehaviorTree<>>(&show);
    runner.m_runInstruction = ::Engine::Ref<BTE::BehaviorTreeRunInstruction>(&showInstruction);
}

void AddBuilder(BTE::Assets::GameSceneTable& table) { table.SetBuilder(SceneName, Build); }

} // namespace Client::Runtime::CheckConnectionDispatcherScene
