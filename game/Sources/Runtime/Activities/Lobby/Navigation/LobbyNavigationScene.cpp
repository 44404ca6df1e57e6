#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationScene.h"

#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartedTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/HideLobbyNavigationUiBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/SelectedLobbyNavigationChanged.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/ShowLobbyNavigationEffectsRunner.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"

namespace Client::Runtime::LobbyNavigationScene {

namespace {

namespace BTE = BehaviorTree::Engine;

Engine::Ref<BTE::BehaviorTreeRunInstruction> Instruction(Engine::GameObject& object) {
    return Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

Effects::Tween::CanvasGroupFadeEffect& AddFade(Engine::GameObject& object, Engine::CanvasGroup& group, float from, float to) {
    auto& fade = object.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    fade.m_from = from;
    fade.m_to = to;
    fade.SetDuration(0.2f);
    return fade;
}

// One tab button at `x` of the bar: the button with its label, under the label the dim cover
// of the other tabs ("Inactive") and the selected tab's accent strip ("Active"); its look
// tree started once and run again at every tab change; its press handler on the button.
LobbyNavigationButtonView& AddTab(Engine::Transform& panel, const std::string& name, const std::string& text, LobbyNavigation tab, float x) {
    Engine::GameObject& object = Look::Box(name, panel, {x, 0.5f}, {0, 0}, {330, 150});
    auto& button = Look::Button(object, text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    Engine::GameObject& inactive = Look::Stretched("Inactive", object.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(inactive, Look::Shapes::RoundedBox(), {0, 0, 0, 0.45f});
    Engine::GameObject& active = Look::Stretched("Active", object.GetTransform(), {0.1f, 0.06f}, {0.9f, 0.16f});
    Look::Shape(active, Look::Shapes::RoundedBox(), Look::Palette::Accent);
    // Both under the label, which stays the topmost piece of the button.
    inactive.GetTransform().SetSiblingIndex(0);
    active.GetTransform().SetSiblingIndex(1);
    active.SetActive(false);

    auto& view = object.AddComponent<LobbyNavigationButtonView>();
    view.m_active = active;
    view.m_inactive = inactive;
    view.m_selectButton = button;
    view.m_lobbyNavigation = tab;

    auto& look = StartedTree<LobbyNavigationButtonBehaviorTree>(object);
    look.m_view = view;
    auto& lookRunner = object.AddComponent<SelectedLobbyNavigationChanged>();
    lookRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&look);
    lookRunner.m_runInstruction = Instruction(object);

    auto& handler = object.AddComponent<LobbyNavigationButtonHandlerBehaviorTree>();
    handler.m_view = view;
    auto& pressRunner = object.AddComponent<BTE::ButtonRunner>();
    pressRunner.m_button = button;
    pressRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&handler);
    pressRunner.m_runInstruction = Instruction(object);
    return view;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    context.SetParentContext("Lobby");
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    Engine::GameObject& panel = Look::Box(PanelName, canvas.GetTransform(), {0.5f, 0}, {0, 100}, {1080, 200});
    Look::Shape(panel, Look::Shapes::Box(), Look::Palette::Panel, true);
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    AddTab(panel.GetTransform(), HomeButtonName, "Home", LobbyNavigation::Home, 1.0f / 6);
    AddTab(panel.GetTransform(), ShopButtonName, "Shop", LobbyNavigation::Shop, 0.5f);
    LobbyNavigationButtonView& leaderboard =
        AddTab(panel.GetTransform(), LeaderboardButtonName, "Leaderboard", LobbyNavigation::Leaderboard, 5.0f / 6);

    Engine::GameObject& bar = context.CreateGameObject("LobbyNavigation");
    auto& transition = bar.AddComponent<LobbyNavigationHandlerBehaviorTree>();
    auto& transitionRunner = bar.AddComponent<SelectedLobbyNavigationChanged>();
    transitionRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&transition);
    transitionRunner.m_runInstruction = Instruction(bar);

    // The entry's navigation effects: the leaderboard tab's look read again.
    auto& effectsRunner = bar.AddComponent<ShowLobbyNavigationEffectsRunner>();
    effectsRunner.m_tree = leaderboard.GetGameObject().GetComponent<LobbyNavigationButtonBehaviorTree>();
    effectsRunner.m_runInstruction = Instruction(bar);

    auto& hide = bar.AddComponent<HideLobbyNavigationUiBehaviorTree>();
    hide.m_hidePanelEffect = Engine::Ref<Effects::Effect<>>(&AddFade(bar, group, 1.0f, 0.0f));
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LobbyNavigationScene
