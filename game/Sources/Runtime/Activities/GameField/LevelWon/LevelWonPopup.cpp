#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"

#include <string>

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"

namespace Client::Runtime {

namespace {

namespace BTE = BehaviorTree::Engine;

Engine::GameObject& Child(Engine::Transform& parent, const std::string& name) {
    return Engine::GameObject::Create(name, &parent);
}

Engine::Ref<Engine::TextLabel> Label(Engine::Transform& parent, const std::string& name) {
    return Engine::Ref<Engine::TextLabel>(&Child(parent, name).AddComponent<Engine::TextLabel>());
}

Engine::Ref<Effects::Effect<>> Wait(Engine::GameObject& object, float milliseconds) {
    return Engine::Ref<Effects::Effect<>>(&object.AddComponent<Effects::WaitEffect>().SetDuration(milliseconds));
}

// A button whose clicks run `tree` on an instruction of the tree's object (the trees switch
// their buttons off, which would end an instruction held there).
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, BTE::ComponentBehaviorTree<>& tree) {
    Engine::GameObject& object = Child(parent, name);
    auto& button = object.AddComponent<Engine::Button>();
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
    Engine::GameObject& root = Engine::GameObject::Create("PlayNextLevelPopup", &parent);
    root.SetActive(false); // nothing under it wakes before its references are set
    Engine::Transform& at = root.GetTransform();
    PlayNextLevelPopupView& view = root.AddComponent<PlayNextLevelPopupView>();
    popup.View = Engine::Ref<PlayNextLevelPopupView>(&view);

    view.WinCoinsText = Label(at, "WinCoinsText");
    view.TrophyCountText = Label(at, "TrophyCountText");
    view.MultiplierText = Label(at, "MultiplierText");
    view.LevelText = Label(at, "LevelText");
    view.LevelHardText = Label(at, "LevelHardText");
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
    view.PiggyCountText = Label(at, "PiggyCountText");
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

    popup.ContinueButton = TreeButton(at, "ContinueButton", playNext);
    popup.MultiplyButton = TreeButton(at, "MultiplyButton", multiply);
    view.MultiplyButton = Engine::Ref<Engine::GameObject>(&popup.MultiplyButton->GetGameObject());
    multiply.m_continueButton = Engine::Ref<Engine::Selectable>(popup.ContinueButton.Get());
    return popup;
}

} // namespace Client::Runtime
