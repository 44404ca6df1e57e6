/*
 * Creates the objects of the ad break's two scenes and wires their components together by Ref.
 * Each tree gets a runner on its own object, and the runner is given the tree and a yield
 * instruction to run it with. The dispatcher scene measures absences and opens the popup scene,
 * whose tree then shows the panel built here.
 */
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakScenes.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakDispatcherTree.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakInstaller.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakSecondsState.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/behaviortree-engine/Runners/Scenes/SceneRunners.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::AdBreakScenes {

namespace BTE = BehaviorTree::Engine;

void BuildDispatcher(Engine::SceneBuildContext& context) {
    Engine::GameObject& dispatcher = context.CreateGameObject("AdBreakDispatcher");
    auto& seconds = dispatcher.AddComponent<AdBreakSecondsState>();
    auto& tree = dispatcher.AddComponent<AdBreakDispatcherTree>();
    // Tree and runner must share one state: the runner wakes on its Changed and the tree then
    // reads its Value. With two states the tree would be started by an absence it could not see.
    tree.m_adBreakSecondsState = Engine::Ref<AdBreakSecondsState>(&seconds);
    auto& runner = dispatcher.AddComponent<AdBreakDispatcherRunner>();
    runner.m_adBreakSecondsState = tree.m_adBreakSecondsState;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&dispatcher.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    Engine::GameObject& active = context.CreateGameObject("AdBreakActiveSceneHandler");
    auto& handler = active.AddComponent<AdBreakActiveSceneHandlerTree>();
    auto& activeRunner = active.AddComponent<BTE::SceneActiveRunner>();
    // This tree takes the active scene as an argument, so the Ref is typed with SceneTarget,
    // unlike the one for the dispatcher's tree.
    activeRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<BTE::SceneTarget>>(&handler);
    activeRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&active.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

void BuildPopup(Engine::SceneBuildContext& context) {
    Engine::GameObject& canvas = Look::Canvas("AdBreakCanvas", nullptr, PopupSortingOrder);
    auto& installer = canvas.AddComponent<AdBreakInstaller>();
    installer.m_currencyCounterViewState =
        Engine::Ref<SoftCurrencyCounterViewState>(&Engine::GameObject::Create("Coins", &canvas.GetTransform()).AddComponent<SoftCurrencyCounterViewState>());
    // Added after its counter is set, because InstallBindings reads that field and skips the
    // counter when it is empty.
    context.AddInstaller(installer);

    Engine::GameObject& ui = Look::Stretched("UI", canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(ui, nullptr, {0, 0, 0, 0.6f}, true);
    // Hidden from the start, so the panel does not appear when the tree finds that no ad was
    // shown.
    ui.SetActive(false);
    Engine::GameObject& panel = Look::Box("Panel", ui.GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 560});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 0.5f}, {0, 180}, {780, 110}), Look::FontSize::Heading).SetText("Ad break");
    Look::Label(Look::Box("Message", panel.GetTransform(), {0.5f, 0.5f}, {0, 60}, {780, 90}), Look::FontSize::Body, Look::Palette::TextDim)
        .SetText("Your reward for watching");
    Engine::GameObject& reward = Look::Box("Reward", panel.GetTransform(), {0.5f, 0.5f}, {0, -110}, {360, 140});
    Look::IconShape(Look::Box("Icon", reward.GetTransform(), {0, 0.5f}, {70, 0}, {120, 120}), Look::Icon::Coin);
    // Left without a text, since the amount depends on the configuration; the tree writes it when
    // it runs.
    auto& rewardText = Look::Label(Look::Box("RewardValueText", reward.GetTransform(), {0.5f, 0.5f}, {60, 0}, {220, 140}),
                                   Look::FontSize::Title);

    // The tree's object is a sibling of the panel, not its child. The tree has to run while the
    // panel is still inactive, because the tree is what activates it.
    Engine::GameObject& trees = Engine::GameObject::Create("AdBreak", &canvas.GetTransform());
    auto& tree = trees.AddComponent<AdBreakBehaviorTree>();
    tree.m_ui = Engine::Ref<Engine::GameObject>(&ui);
    tree.m_rewardValueText = Engine::Ref<Engine::TextLabel>(&rewardText);
    // The coins effect is a plain wait of 800 ms. The tree holds the popup open until the effect
    // stops, so the reward stays visible for about that long after a finished ad. When the ad was
    // not finished the effect is not played and adds no delay.
    tree.m_collectCoinsEffect = Engine::Ref<Effects::Effect<>>(&trees.AddComponent<Effects::WaitEffect>().SetDuration(CollectCoinsMs));
    auto& runner = trees.AddComponent<BTE::StartRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&trees.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    table.SetBuilder(Dispatcher, BuildDispatcher);
    // The name comes from the constant that the dispatcher loads by and the popup's tree unloads
    // by, so the three cannot drift apart.
    table.SetBuilder(AdBreakDispatcherTree::PopupScene, BuildPopup);
}

} // namespace Client::Runtime::AdBreakScenes
