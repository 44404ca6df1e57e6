/*
 * Builds the whole popup in code: first the panel and the parts its view points at, then the
 * trees, and last the buttons that run those trees. References are handed on as objects come into
 * being, so the order of the blocks matters: a tree needs the view, and a button needs its tree.
 * The visible parts hang under an inactive root, while the trees live beside that root under the
 * same parent. The returned struct holds only references to what was made; the objects themselves
 * belong to the scene.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonPopup.h"

#include <string>

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RaceLeaderboardLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"

namespace Client::Runtime {

namespace {

namespace BTE = BehaviorTree::Engine;

// For objects that only hold trees, effects or other components. Unlike the popup's root, they are
// not created with a RectTransform.
Engine::GameObject& Child(Engine::Transform& parent, const std::string& name) {
    return Engine::GameObject::Create(name, &parent);
}

// The position is an offset from the parent's centre, so zero is the middle and a negative y lies
// below it. Parts that hang from an edge or a corner call Look::Box directly with another anchor.
Engine::GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size);
}

// Gives the label a box of its own, so its place and size don't depend on the part it is drawn
// over.
Engine::Ref<Engine::TextLabel> Label(Engine::Transform& parent, const std::string& name, Engine::Vector2 position,
                                     Engine::Vector2 size, float fontSize, Engine::Color color = Look::Palette::Text) {
    return Engine::Ref<Engine::TextLabel>(&Look::Label(Box(parent, name, position, size), fontSize, color));
}

// Adds one more wait component at each call. Many of them share one object, so each must be kept
// by the reference returned here; looking the component up on the object could not tell them
// apart.
Engine::Ref<Effects::Effect<>> Wait(Engine::GameObject& object, float milliseconds) {
    return Engine::Ref<Effects::Effect<>>(&object.AddComponent<Effects::WaitEffect>().SetDuration(milliseconds));
}

// A button whose clicks run `tree` on an instruction of the tree's object (the trees switch
// their buttons off, which would end an instruction held there).
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, const std::string& text,
                                       Engine::Vector2 position, Engine::Color color, BTE::ComponentBehaviorTree<>& tree) {
    Engine::GameObject& object = Box(parent, name, position, {560, 150});
    auto& button = Look::Button(object, text, color, Look::FontSize::Heading);
    // The tree is taken by reference and must already exist, which is why the buttons are made
    // after the trees.
    return Engine::Ref<Engine::Button>(&TreeButtons::RunOnClick(button, tree, tree.GetGameObject()));
}

} // namespace

LevelWonPopup LevelWonPopup::Build(Engine::Transform& parent) {
    LevelWonPopup popup;
    Engine::GameObject& root = Engine::GameObject::Create<Engine::RectTransform>("PlayNextLevelPopup", &parent);
    Look::Fill(root);
    root.SetActive(false); // nothing under it wakes before its references are set
    // The backdrop dims the board and takes the touches meant for it.
    Look::Shape(root, nullptr, {0, 0, 0, 0.6f}, true);
    // Anchored to the top edge and placed by its centre, hence the half height. PanelTop is 310 +
    // 48 + 24 = 382, so the centre lies at -382 - 580 = -962 and the panel spans 382 to 1542 below
    // the top. Changing the coins counter's position or height moves the panel along with it.
    Engine::GameObject& panel = Look::Box("Panel", root.GetTransform(), {0.5f, 1}, {0, -PanelTop - PanelHeight / 2}, {900, PanelHeight});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    // The view sits on the root, not on the panel. Its fields are filled one by one below while
    // the root is still inactive.
    PlayNextLevelPopupView& view = root.AddComponent<PlayNextLevelPopupView>();
    popup.View = Engine::Ref<PlayNextLevelPopupView>(&view);

    Look::Label(Box(at, "Title", {0, 470}, {800, 110}), Look::FontSize::Heading, Look::Palette::TextDim).SetText("Level complete");
    // The regular and hard skins share one place and size, and so do the two level texts that
    // follow. None of the four is switched off here, so the choice between them has to be made
    // before the popup is seen. The texts are created after the skins so that they are drawn over
    // them.
    view.RegularLevelSkin = Engine::Ref<Engine::GameObject>(&Box(at, "RegularLevelSkin", {0, 300}, {300, 260}));
    Look::Shape(*view.RegularLevelSkin, Look::Shapes::Hexagon(), Look::Palette::Accent);
    view.HardLevelSkin = Engine::Ref<Engine::GameObject>(&Box(at, "HardLevelSkin", {0, 300}, {300, 260}));
    Look::Shape(*view.HardLevelSkin, Look::Shapes::Hexagon(), Look::Palette::Bomb);
    view.LevelText = Label(at, "LevelText", {0, 300}, {280, 200}, Look::FontSize::Title, Look::Palette::TextDark);
    view.LevelHardText = Label(at, "LevelHardText", {0, 300}, {280, 200}, Look::FontSize::Title);
    view.HardObject = Engine::Ref<Engine::GameObject>(&Box(at, "HardObject", {0, 140}, {400, 70}));
    Look::Label(*view.HardObject, Look::FontSize::Body, Look::Palette::Bomb).SetText("Hard level");

    // The coin and trophy groups each carry their icon as a child anchored to the left edge, so
    // hiding or moving a group takes its icon and number along.
    Engine::GameObject& coins = Box(at, "Coins", {-120, 20}, {360, 140});
    Look::IconShape(Look::Box("Icon", coins.GetTransform(), {0, 0.5f}, {70, 0}, {120, 120}), Look::Icon::Coin);
    view.WinCoinsText = Label(coins.GetTransform(), "WinCoinsText", {80, 0}, {200, 140}, Look::FontSize::Title);
    view.TrophyLabel = Engine::Ref<Engine::GameObject>(&Box(at, "TrophyLabel", {200, 20}, {240, 140}));
    Look::IconShape(Look::Box("Icon", view.TrophyLabel->GetTransform(), {0, 0.5f}, {50, 0}, {90, 90}), Look::Icon::Trophy);
    view.TrophyCountText = Label(view.TrophyLabel->GetTransform(), "TrophyCountText", {50, 0}, {140, 140}, Look::FontSize::Body);
    view.PiggyIcon = Engine::Ref<Engine::GameObject>(&Box(at, "PiggyIcon", {-60, -120}, {100, 100}));
    Look::IconShape(*view.PiggyIcon, Look::Icon::Piggy);
    // A badge centred on the top right corner of the piggy icon. As its child it disappears
    // whenever the icon is hidden.
    view.PiggyIconFull = Engine::Ref<Engine::GameObject>(&Look::Box("PiggyIconFull", view.PiggyIcon->GetTransform(), {1, 1}, {0, 0}, {40, 40}));
    Look::Shape(*view.PiggyIconFull, Look::Shapes::Star(), Look::Palette::Accent);
    view.PiggyIconFull->SetActive(false);
    view.PiggyCountText = Label(at, "PiggyCountText", {60, -120}, {160, 100}, Look::FontSize::Body);
    // All the timed effects live on this one object under the panel, including those handed to the
    // trees further down, so they are inactive in the hierarchy whenever the popup is.
    Engine::GameObject& effects = Child(at, "Effects");
    view.HideContinueButtonEffect = Wait(effects, ButtonHideMs);
    view.HideMultiplyButtonEffect = Wait(effects, ButtonHideMs);
    view.HexidentsAnimationEffect = Wait(effects, HexidentsMs);
    view.HexidentsHardLevelAnimationEffect = Wait(effects, HexidentsMs);
    view.NumbersSkinEffect = Wait(effects, SkinMs);
    view.NumbersSkinHardLevelEffect = Wait(effects, SkinMs);
    view.NoNumbersSkinEffect = Wait(effects, SkinMs);
    view.NoNumbersSkinHardLevelEffect = Wait(effects, SkinMs);

    // A sibling of the popup's root, not a child. The trees stay active while the popup is hidden,
    // so the show tree can run before the root is switched on.
    Engine::GameObject& trees = Child(parent, "PlayNextLevelPopupTrees");
    auto& show = trees.AddComponent<ShowPlayNextLevelPopupBehaviorTree>();
    show.m_popupView = popup.View;
    popup.Show = Engine::Ref<ShowPlayNextLevelPopupBehaviorTree>(&show);

    Engine::GameObject& sounds = Child(trees.GetTransform(), "CoinSounds");
    auto& coinSounds = sounds.AddComponent<PlayNextLevelSfxBehaviorTree>();
    auto& soundsInstruction = sounds.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // The runner pairs the coin sound tree with an instruction on the same object. The continue
    // tree gets the runner, not the tree, so it can start the sounds and go on without waiting for
    // them.
    auto& soundsRunner = sounds.AddComponent<BTE::ComponentBehaviorTreeRunner>();
    soundsRunner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&coinSounds);
    soundsRunner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&soundsInstruction);
    popup.CoinSounds = Engine::Ref<PlayNextLevelSfxBehaviorTree>(&coinSounds);

    // The continue tree sits on an object of its own, so the multiplier can run it as a node
    // while the continue button's instruction stays free.
    Engine::GameObject& next = Child(trees.GetTransform(), "PlayNextLevel");
    auto& playNext = next.AddComponent<PlayNextLevelBehaviorTree>();
    playNext.m_popupView = popup.View;
    // Both coin flights last 900 ms, and both exits below last 400 ms. The continue tree picks one
    // of each pair, by the multiplied reward and by the hard level, so both must be set even while
    // their lengths are equal.
    playNext.m_flyCoinsEffect = Wait(effects, CoinsFlyMs);
    playNext.m_flyCoinsBigEffect = Wait(effects, CoinsFlyMs);
    playNext.m_exitToLobbyEffect = Wait(effects, ExitMs);
    playNext.m_exitToLobbyHardLevelEffect = Wait(effects, ExitMs);
    playNext.m_hideRaceLeaderoardEffect = Wait(effects, ButtonHideMs);
    playNext.m_playNextLevelSfxBehaviorTree = Engine::Ref<BTE::BaseRunner>(&soundsRunner);
    // Created after the panel under the same root, so it covers the panel and its buttons. It is
    // fully transparent but takes touches, and it stays off until the continue tree switches it
    // on.
    Engine::GameObject& blocker = Engine::GameObject::Create<Engine::RectTransform>("InputBlocker", &root.GetTransform());
    Look::Fill(blocker);
    Look::Shape(blocker, nullptr, {0, 0, 0, 0}, true);
    blocker.SetActive(false);
    playNext.m_inputBlocker = Engine::Ref<Engine::GameObject>(&blocker);
    popup.InputBlocker = playNext.m_inputBlocker;
    popup.PlayNextLevel = Engine::Ref<PlayNextLevelBehaviorTree>(&playNext);

    Engine::GameObject& video = Child(trees.GetTransform(), "RewardedVideo");
    popup.RewardedVideo = Engine::Ref<ShowRewardedVideoTree>(&video.AddComponent<ShowRewardedVideoTree>());

    Engine::GameObject& multiplyTrees = Child(trees.GetTransform(), "MultiplyLevelWin");
    auto& multiply = multiplyTrees.AddComponent<MultiplyLevelWinBehaviorTree>();
    // The same tree the continue button runs, not a second one. The two ways to leave the popup
    // therefore share one claim, and the payout can't be started by both.
    multiply.m_playNextLevelBehaviorTree = popup.PlayNextLevel;
    multiply.m_popupView = popup.View;
    multiply.m_showRewardedVideoTree = popup.RewardedVideo;
    // Lies within the multiply button's area: the button spans -355 to -205 and this text -340 to
    // -260. The multiply tree hides the button before it shows this object, so the two don't
    // overlap on screen.
    Engine::GameObject& process = Box(at, "Process", {0, -300}, {500, 80});
    Look::Label(process, Look::FontSize::Body, Look::Palette::TextDim).SetText("Loading...");
    process.SetActive(false);
    multiply.m_processObject = Engine::Ref<Engine::GameObject>(&process);
    multiply.m_processEffect = Wait(effects, SkinMs);
    popup.Process = multiply.m_processObject;
    popup.Multiply = Engine::Ref<MultiplyLevelWinBehaviorTree>(&multiply);

    popup.ContinueButton = TreeButton(at, "ContinueButton", "Continue", {0, -450}, Look::Palette::Button, playNext);
    popup.MultiplyButton = TreeButton(at, "MultiplyButton", "Multiply", {0, -280}, Look::Palette::ButtonSecondary, multiply);
    // The multiplier sits on the multiply button's right.
    Engine::GameObject& multiplier = Look::Box("MultiplierText", popup.MultiplyButton->GetTransform(), {1, 0.5f}, {-70, 0}, {120, 110});
    Look::Shape(multiplier, Look::Shapes::Circle(), Look::Palette::Accent);
    view.MultiplierText = Look::LabelOver(multiplier, "Text", Look::FontSize::Body, Look::Palette::TextDark);
    // Moves the button's caption 50 to the left to make room for the multiplier. The button now
    // has the multiplier's label below it too, so this relies on the search meeting the caption
    // first, which was created earlier.
    popup.MultiplyButton->GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-50, 0, 0});
    view.MultiplyButton = Engine::Ref<Engine::GameObject>(&popup.MultiplyButton->GetGameObject());
    // Built under the root after the panel and the blocker, so it too can be seen only while the
    // popup is active.
    popup.RaceLeaderboard = Engine::Ref<ShowRaceLeaderboardBehaviorTree>(&RaceLeaderboardLook::Build(root));
    // Set last because the dependency runs both ways: the multiply tree needs the continue button,
    // and the button could only be made once its own tree existed.
    multiply.m_continueButton = Engine::Ref<Engine::Selectable>(popup.ContinueButton.Get());
    return popup;
}

} // namespace Client::Runtime
