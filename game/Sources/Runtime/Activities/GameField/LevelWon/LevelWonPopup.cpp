#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"

#include <string>

#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"

namespace Client::Runtime {

namespace {

namespace BTE = BehaviorTree::Engine;

Engine::GameObject& Child(Engine::Transform& parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
}

// A child of `parent` covering the fractions `min`..`max` of it.
Engine::GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 min, Engine::Vector2 max) {
    Engine::GameObject& object = Child(parent, name);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// A text row of the panel; the buttons take the presses, never the texts.
Engine::Ref<Engine::TextLabel> Label(Engine::Transform& parent, const std::string& name, float row = 0.0f) {
    auto& label = Box(parent, name, {0.15f, 0.64f - row * 0.06f}, {0.85f, 0.70f - row * 0.06f}).AddComponent<Engine::TextLabel>();
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return Engine::Ref<Engine::TextLabel>(&label);
}

Engine::Ref<Effects::Effect<>> Wait(Engine::GameObject& object, float milliseconds) {
    return Engine::Ref<Effects::Effect<>>(&object.AddComponent<Effects::WaitEffect>().SetDuration(milliseconds));
}

// A button whose clicks run `tree` on an instruction of the tree's object (the trees switch
// their buttons off, which would end an instruction held there).
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, const std::string& caption,
                                       float bottom, BTE::ComponentBehaviorTree<>& tree) {
    Engine::GameObject& object = Box(parent, name, {0.2f, bottom}, {0.8f, bottom + 0.07f});
    object.AddComponent<Engine::Image>().SetColor({0.96f, 0.62f, 0.13f, 1.0f});
    auto& button = object.AddComponent<Engine::Button>();
    auto& text = Box(object.GetTransform(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Engine::Text>();
    text.SetText(caption);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetColor(Engine::Color::white);
    text.SetRaycastTarget(false);
    auto& instruction = tree.GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& runner = object.AddComponent<BTE::ButtonRunner>();
    runner.m_button = Engine::Ref<Engine::Button>(&button);
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    return Engine::Ref<Engine::Button>(&button);
}

} // namespace

LevelWonPopup LevelWonPopup::Build(Engine::Transform& parent) {
    LevelWonPopup popup;
    Engine::GameObject& root = Engine::GameObject::Create<Engine::RectTransform>("PlayNextLevelPopup", &parent);
    root.SetActive(false); // nothing under it wakes before its references are set
    // Its own canvas over the level, hit-tested: the popup is what the player presses once
    // the board and the level's interface are off.
    root.AddComponent<Engine::Canvas>().SetSortingOrder(100);
    root.AddComponent<Engine::GraphicRaycaster>();
    Box(root.GetTransform(), "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<Engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    Engine::Transform& at = Box(root.GetTransform(), "Panel", {0.08f, 0.2f}, {0.92f, 0.8f}).GetTransform();
    at.GetGameObject().AddComponent<Engine::Image>().SetColor({0.16f, 0.22f, 0.38f, 1.0f});
    PlayNextLevelPopupView& view = root.AddComponent<PlayNextLevelPopupView>();
    popup.View = Engine::Ref<PlayNextLevelPopupView>(&view);

    view.LevelText = Label(at, "LevelText", 0);
    view.LevelHardText = Label(at, "LevelHardText", 0);
    view.WinCoinsText = Label(at, "WinCoinsText", 1);
    view.MultiplierText = Label(at, "MultiplierText", 2);
    view.TrophyCountText = Label(at, "TrophyCountText", 3);
    view.HardObject = Engine::Ref<Engine::GameObject>(&Child(at, "HardObject"));
    view.TrophyLabel = Engine::Ref<Engine::GameObject>(&Child(at, "TrophyLabel"));
    Engine::GameObject& effects = Child(at, "Effects");
    view.HideContinueButtonEffect = Wait(effects, ButtonHideMs);
    view.HideMultiplyButtonEffect = Wait(effects, ButtonHideMs);
    view.HexidentsAnimationEffect = Wait(effects, HexidentsMs);
    view.HexidentsHardLevelAnimationEffect = Wait(effects, HexidentsMs);
    view.NumbersSkinEffect = Wait(effects, SkinMs);
    view.NumbersSkinHardLevelEffect = Wait(effects, SkinMs);
    view.NoNumbersSkinEffect = Wait(effects, SkinMs);
    view.NoNumbersSkinHardLevelEffect = Wait(effects, SkinMs);
    view.RegularLevelSkin = Engine::Ref<Engine::GameObject>(&Child(at, "RegularLevelSkin"));
    view.HardLevelSkin = Engine::Ref<Engine::GameObject>(&Child(at, "HardLevelSkin"));
    view.PiggyCountText = Label(at, "PiggyCountText", 4);
    view.PiggyIcon = Engine::Ref<Engine::GameObject>(&Child(at, "PiggyIcon"));
    view.PiggyIconFull = Engine::Ref<Engine::GameObject>(&Child(view.PiggyIcon->GetTransform(), "PiggyIconFull"));
    view.PiggyIconFull->SetActive(false);

    Engine::GameObject& trees = Child(parent, "PlayNextLevelPopupTrees");
    auto& show = trees.AddComponent<ShowPlayNextLevelPopupBehaviorTree>();
    show.m_popupView = popup.View;
    popup.Show = Engine::Ref<ShowPlayNextLevelPopupBehaviorTree>(&show);

    Engine::GameObject& sounds = Child(trees.GetTransform(), "CoinSounds");
    auto& coinSounds = sounds.AddComponent<PlayNextLevelSfxBehaviorTree>();
    auto& soundsInstruction = sounds.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& soundsRunner = sounds.AddComponent<BTE::ComponentBehaviorTreeRunner>();
    soundsRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&coinSounds);
    soundsRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&soundsInstruction);
    popup.CoinSounds = Engine::Ref<PlayNextLevelSfxBehaviorTree>(&coinSounds);

    // The continue tree sits on an object of its own, so the multiplier can run it as a node
    // while the continue button's instruction stays free.
    Engine::GameObject& next = Child(trees.GetTransform(), "PlayNextLevel");
    auto& playNext = next.AddComponent<PlayNextLevelBehaviorTree>();
    playNext.m_popupView = popup.View;
    playNext.m_flyCoinsEffect = Wait(effects, CoinsFlyMs);
    playNext.m_flyCoinsBigEffect = Wait(effects, CoinsFlyMs);
    playNext.m_exitToLobbyEffect = Wait(effects, ExitMs);
    playNext.m_exitToLobbyHardLevelEffect = Wait(effects, ExitMs);
    playNext.m_hideRaceLeaderoardEffect = Wait(effects, ButtonHideMs);
    playNext.m_playNextLevelSfxBehaviorTree = Engine::Ref<BTE::BaseRunner>(&soundsRunner);
    Engine::GameObject& blocker = Child(at, "InputBlocker");
    blocker.SetActive(false);
    playNext.m_inputBlocker = Engine::Ref<Engine::GameObject>(&blocker);
    popup.InputBlocker = playNext.m_inputBlocker;
    popup.PlayNextLevel = Engine::Ref<PlayNextLevelBehaviorTree>(&playNext);

    Engine::GameObject& video = Child(trees.GetTransform(), "RewardedVideo");
    popup.RewardedVideo = Engine::Ref<ShowRewardedVideoTree>(&video.AddComponent<ShowRewardedVideoTree>());

    Engine::GameObject& multiplyTrees = Child(trees.GetTransform(), "MultiplyLevelWin");
    auto& multiply = multiplyTrees.AddComponent<MultiplyLevelWinBehaviorTree>();
    multiply.m_playNextLevelBehaviorTree = popup.PlayNextLevel;
    multiply.m_popupView = popup.View;
    multiply.m_showRewardedVideoTree = popup.RewardedVideo;
    Engine::GameObject& process = Child(at, "Process");
    process.SetActive(false);
    multiply.m_processObject = Engine::Ref<Engine::GameObject>(&process);
    multiply.m_processEffect = Wait(effects, SkinMs);
    popup.Process = multiply.m_processObject;
    popup.Multiply = Engine::Ref<MultiplyLevelWinBehaviorTree>(&multiply);

    popup.ContinueButton = TreeButton(at, "ContinueButton", "Continue", 0.08f, playNext);
    popup.MultiplyButton = TreeButton(at, "MultiplyButton", "Multiply", 0.2f, multiply);
    view.MultiplyButton = Engine::Ref<Engine::GameObject>(&popup.MultiplyButton->GetGameObject());
    multiply.m_continueButton = Engine::Ref<Engine::Selectable>(popup.ContinueButton.Get());
    return popup;
}

} // namespace Client::Runtime
