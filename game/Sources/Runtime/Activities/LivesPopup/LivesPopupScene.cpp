/*
 * Assembles the lives popup's scene in code: a canvas, the popup view built on it, and extra tree
 * components hung under the popup's own Trees object. BuildView supplies the fill, refill and show
 * trees. Build wires them to the lobby's refill and close buttons and to a runner that starts the
 * show tree. AddBuilder registers Build under the same scene name that the open and close trees
 * use.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupScene.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LobbyLivesPopupTrees.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::LivesPopupScene {

void Build(Engine::SceneBuildContext&) {
    Engine::GameObject& canvas = Look::Canvas("LivesPopupCanvas", nullptr, SortingOrder);
    LivesPopup popup = LivesPopup::BuildView(canvas.GetTransform());
    Engine::GameObject& trees = *popup.Trees;
    auto& refill = Child("RefillFromLobby", trees).AddComponent<RestoreLivesFromLobbyBehaviorTree>();
    // The lobby tree wraps the popup's own refill and fill trees, so both must already exist here.
    refill.m_restoreLivesBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(popup.Refill.Get());
    refill.m_livesPopupBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(popup.Fill.Get());
    popup.AddRefillButton(refill);
    auto& close = Child("Close", trees).AddComponent<HideLivesPopupBehaviorTree>();
    Engine::GameObject& closeObject = Look::Box("CloseButton", popup.Window->GetTransform(), {0.5f, 0.5f}, {0, -400}, {380, 120});
    TreeButtons::RunOnClick(Look::Button(closeObject, "Close", Look::Palette::Tile, Look::FontSize::Heading), close, close.GetGameObject());
    // BuildView returned before this button was made, so the view gets its reference here.
    popup.View->CloseButton = closeObject;

    auto& start = trees.AddComponent<BehaviorTree::Engine::StartRunner>();
    start.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(popup.Show.Get());
    start.m_runInstruction = trees.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(LivesPopupSceneName, Build); }

} // namespace Client::Runtime::LivesPopupScene
