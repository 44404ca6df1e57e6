/*
 * Assembles the lives popup in code and connects its view, buttons and behavior trees. BuildView
 * must come first, because it creates the window, the view and the tree holder that the Add
 * methods dereference. Those methods then add buttons and record them both in the returned struct
 * and, where the trees need them, in the view. Build runs the whole order for the level. Trees
 * started by buttons hang under a holder beside the popup, while the countdown sits inside it and
 * follows its visibility.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"

#include <string>

#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/OnEnableRunner.h"

namespace Client::Runtime {

namespace {

using Engine::GameObject;

GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size, bool active = true) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size, active);
}

// Makes a button whose click runs the given tree, passing along the tree's own object and not the
// button's, which goes dark together with the popup. The active flag sets only the starting state.
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, const std::string& text, Engine::Vector2 position,
                                       Engine::Vector2 size, Engine::Color color, BehaviorTree::Engine::ComponentBehaviorTree<>& tree,
                                       bool active = true) {
    GameObject& object = Box(parent, name, position, size, active);
    auto& button = Look::Button(object, text, color, Look::FontSize::Heading);
    return TreeButtons::RunOnClick(button, tree, tree.GetGameObject());
}

} // namespace

LivesPopup LivesPopup::BuildView(Engine::Transform& parent) {
    LivesPopup popup;
    GameObject& root = GameObject::Create<Engine::RectTransform>("LivesPopup", &parent);
    Look::Fill(root);
    // Hidden before any child is added, so the popup does not appear half built; showing it is
    // left to the show tree.
    root.SetActive(false);
    popup.Root = root;
    popup.Group = root.AddComponent<Engine::CanvasGroup>();
    Look::Shape(root, nullptr, {0, 0, 0, 0.6f}, true); // dims the board and takes its touches
    auto& view = root.AddComponent<LivesPopupView>();
    popup.View = view;

    GameObject& window = Box(root.GetTransform(), "Window", {0, 40}, {900, 1160});
    Look::Panel(window);
    // A second canvas group, apart from the root's: the root's goes to the show tree, this one to
    // the free-life tree, so each can act on its own part.
    auto& windowGroup = window.AddComponent<Engine::CanvasGroup>();
    popup.Window = window;
    Engine::Transform& at = window.GetTransform();
    GameObject& header = Box(at, "HeaderOutOfLives", {0, 470}, {820, 120}, false);
    Look::Label(header, Look::FontSize::Title, Look::Palette::Bomb).SetText("Out of lives");
    view.HeaderOutOfLives = header;
    Look::Label(Box(at, "Title", {0, 350}, {820, 100}), Look::FontSize::Heading).SetText("Lives");

    // While lives are missing: a heart per slot and the refill.
    GameObject& lives = Box(at, "LivesView", {0, 120}, {860, 360}, false);
    for (int slot = 0; slot < Slots; ++slot) {
        // Slot centres run from -320 to 320 in steps of 160, symmetric about the middle; at a
        // width of 130 that leaves gaps of 30. A different Slots count would need new offsets to
        // stay centred.
        GameObject& empty = Box(lives.GetTransform(), "Slot" + std::to_string(slot), {-320 + 160 * static_cast<float>(slot), 110}, {130, 130});
        Look::Shape(empty, Look::Shapes::Heart(), Look::Palette::Tile);
        // The heart is a child of its empty slot, so switching it off uncovers the grey shape
        // beneath. Hearts are pushed in slot order because the fill tree reads index i as life i +
        // 1.
        GameObject& heart = Box(empty.GetTransform(), "Heart", {0, 0}, {130, 130});
        Look::IconShape(heart, Look::Icon::Life);
        view.CurrentLives.push_back(heart);
    }
    GameObject& restore = Box(lives.GetTransform(), "RestoreBlock", {0, -90}, {860, 170}, false);
    view.RestoreBlock = restore;
    GameObject& amount = Box(restore.GetTransform(), "Amount", {-300, 0}, {200, 120});
    Look::IconShape(Look::Box("Heart", amount.GetTransform(), {0, 0.5f}, {45, 0}, {80, 80}), Look::Icon::Life);
    view.RestoreAmountText = Look::Label(Look::Box("RestoreAmountText", amount.GetTransform(), {1, 0.5f}, {-55, 0}, {110, 100}),
                                         Look::FontSize::Body);

    // This view, the infinite one and the lives view share the same centre and all start hidden;
    // the fill tree decides which of them is seen.
    GameObject& full = Box(at, "FullLivesView", {0, 120}, {820, 200}, false);
    Look::Label(full, Look::FontSize::Heading, Look::Palette::BarFill).SetText("Your lives are full");
    GameObject& infinite = Box(at, "InfiniteLivesView", {0, 120}, {820, 260}, false);
    Look::Label(Box(infinite.GetTransform(), "Caption", {0, 60}, {820, 100}), Look::FontSize::Heading).SetText("Infinite lives");
    GameObject& timerObject = Box(infinite.GetTransform(), "Timer", {0, -60}, {500, 100});
    auto& timerText = Look::Label(timerObject, Look::FontSize::Heading, Look::Palette::Accent);

    // Beside the popup, not in it: hiding the popup must not stop the trees that hide it.
    GameObject& trees = GameObject::Create("LivesPopupTrees", &parent);
    popup.Trees = trees;
    popup.WindowGroup = windowGroup;
    auto& fill = Child("Fill", trees).AddComponent<LivesPopupBehaviorTree>();
    fill.m_livesPopupView = popup.View;
    fill.m_livesView = lives;
    fill.m_fullLivesView = full;
    fill.m_infiniteLivesView = infinite;
    popup.Fill = fill;
    // Created after the fill tree because it takes a reference to it.
    auto& show = Child("Show", trees).AddComponent<ShowLivesPopupBehaviorTree>();
    show.m_livesPopupView = popup.View;
    show.m_livesPopupBehaviorTree = popup.Fill;
    show.m_livesPopup = root;
    show.m_canvasGroup = popup.Group;
    show.m_appearanceEffect = WaitChild(trees, "Appearance", 300.0f);
    popup.Show = show;

    // Filled before the refill tree receives the list, and kept in the popup so that AddFreeLife
    // can later give the same effects to its own tree.
    std::vector<Engine::Ref<Effects::Effect<>>>& flyHearts = popup.FlyHearts;
    for (int slot = 0; slot < Slots; ++slot) flyHearts.push_back(WaitChild(trees, "FlyHeart" + std::to_string(slot), FlyHeartMs));
    auto& refill = Child("Refill", trees).AddComponent<RestoreLivesBehaviorTree>();
    refill.m_flyHeartsEffects = flyHearts;
    refill.m_livesPopup = root;
    popup.Refill = refill;
    // The countdown runs while the infinite-lives view is shown.
    auto& timer = infinite.AddComponent<ShowPlayerInfiniteLivesTimerBehaviorTree>();
    timer.m_timerText = timerText;
    popup.Timer = timer;
    // Activating the infinite view is what starts the countdown, so no other tree has to launch
    // it. The runner gets a run instruction of its own, placed on the same object.
    auto& timerRunner = infinite.AddComponent<BehaviorTree::Engine::OnEnableRunner>();
    timerRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&timer);
    timerRunner.m_runInstruction = infinite.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();

    return popup;
}

// Placed inside the refill block, so the button disappears with the block when no life is missing.
// Needs the view from BuildView.
void LivesPopup::AddRefillButton(BehaviorTree::Engine::ComponentBehaviorTree<>& tree) {
    LivesPopupView& view = *View;
    RefillButton = TreeButton(view.RestoreBlock->GetTransform(), "RefillButton", "Refill", {120, 0}, {520, 150}, Look::Palette::Button, tree);
    // The price sits on a coin at the refill button's right.
    GameObject& price = Look::Box("Price", RefillButton->GetTransform(), {1, 0.5f}, {-80, 0}, {150, 110});
    Look::Shape(price, Look::Shapes::Circle(), Look::Palette::Coin);
    // The fill tree writes the price here; a popup without this button leaves the label unset,
    // which that tree checks for.
    view.RestorePrice = Look::LabelOver(price, "RestorePrice", Look::FontSize::Small, Look::Palette::TextDark);
    // The caption moves left to make room for the coin.
    RefillButton->GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-70, 0, 0});
}

// The free-life tree is created and wired even when the button runs another tree, so the caller
// can still start it through FreeLife. The flying hearts, window group and tree holder must
// already exist.
void LivesPopup::AddFreeLife(BehaviorTree::Engine::ComponentBehaviorTree<>* buttonTree) {
    GameObject& trees = *Trees;
    auto& freeLife = Child("FreeLife", trees).AddComponent<RestoreFreeLifeBehaviorTree>();
    freeLife.m_flyHeartsEffects = FlyHearts;
    freeLife.m_livesPopup = Root;
    freeLife.m_windowCanvasGroup = WindowGroup;
    FreeLife = freeLife;
    FreeLifeButton = TreeButton(Window->GetTransform(), "FreeLifeButton", "Free life", {0, -200}, {600, 150}, Look::Palette::ButtonSecondary,
                                buttonTree ? *buttonTree : freeLife, false);
    View->FreeLifeButton = FreeLifeButton->GetGameObject();
}

// The two centres lie 440 apart and each button is 380 wide, which leaves a gap of 60. Both
// objects are also given to the view, so other trees can show or hide them.
void LivesPopup::AddHomeAndClose(BehaviorTree::Engine::ComponentBehaviorTree<>& home, BehaviorTree::Engine::ComponentBehaviorTree<>& close) {
    HomeButton = TreeButton(Window->GetTransform(), "HomeButton", "Home", {-220, -400}, {380, 120}, Look::Palette::Tile, home);
    View->HomeButton = HomeButton->GetGameObject();
    CloseButton = TreeButton(Window->GetTransform(), "CloseButton", "Close", {220, -400}, {380, 120}, Look::Palette::Tile, close);
    View->CloseButton = CloseButton->GetGameObject();
}

LivesPopup LivesPopup::Build(Engine::Transform& parent) {
    LivesPopup popup = BuildView(parent);
    GameObject& trees = *popup.Trees;
    // Here the button runs the shared refill tree directly; another caller of BuildView can pass
    // its own.
    popup.AddRefillButton(*popup.Refill);
    popup.AddFreeLife();
    auto& close = Child("Close", trees).AddComponent<HideLivesPopupGameFieldBehaviorTree>();
    close.m_livesPopup = popup.Root;
    popup.Close = close;
    auto& home = Child("Home", trees).AddComponent<LivesPanelGoToHomeBehaviorTree>();
    home.m_livesPopup = popup.Root;
    popup.Home = home;
    // Both trees have to exist by now, since the buttons bind to them by reference.
    popup.AddHomeAndClose(home, close);
    return popup;
}

} // namespace Client::Runtime
