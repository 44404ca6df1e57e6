#include "game/Sources/Runtime/System/Connection/CheckConnectionDispatcherScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostPopupTrees.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostRunner.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::CheckConnectionDispatcherScene {

namespace BTE = BehaviorTree::Engine;

void Build(::Engine::SceneBuildContext& context) {
    ::Engine::GameObject& popup = context.CreateGameObject<::Engine::RectTransform>("ConnectionLostPopup");
    popup.AddComponent<::Engine::Canvas>();
    popup.AddComponent<::Engine::GraphicRaycaster>();
    ::Engine::GameObject& message = context.CreateGameObject<::Engine::RectTransform>("Message", &popup.GetTransform());
    message.AddComponent<::Engine::Text>().SetText("No internet connection");
    ::Engine::GameObject& closeButton = context.CreateGameObject<::Engine::RectTransform>("CloseButton", &popup.GetTransform());
    closeButton.AddComponent<::Engine::Image>();
    auto& button = closeButton.AddComponent<::Engine::Button>();
    auto& close = closeButton.AddComponent<CloseConnectionLostPopupTree>();
    close.m_popup = ::Engine::Ref<::Engine::GameObject>(&popup);
    auto& closeInstruction = closeButton.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& closeRunner = closeButton.AddComponent<BTE::ButtonRunner>();
    closeRunner.m_button = ::Engine::Ref<::Engine::Button>(&button);
    closeRunner.m_tree = ::Engine::Ref<BTE::ComponentBehaviorTree<>>(&close);
    closeRunner.m_runInstruction = ::Engine::Ref<BTE::BehaviorTreeRunInstruction>(&closeInstruction);
    popup.SetActive(false);

    ::Engine::GameObject& dispatcher = context.CreateGameObject("ConnectionLostDispatcher");
    auto& show = dispatcher.AddComponent<ShowConnectionLostBehaviorTree>();
    show.m_popup = ::Engine::Ref<::Engine::GameObject>(&popup);
    auto& showInstruction = dispatcher.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = dispatcher.AddComponent<ConnectionLostRunner>();
    runner.m_tree = ::Engine::Ref<BTE::ComponentBehaviorTree<>>(&show);
    runner.m_runInstruction = ::Engine::Ref<BTE::BehaviorTreeRunInstruction>(&showInstruction);
}

void AddBuilder(BTE::Assets::GameSceneTable& table) { table.SetBuilder(SceneName, Build); }

} // namespace Client::Runtime::CheckConnectionDispatcherScene
