/*
 * Builds the warning's object tree in code and wires it. The root carries the view and has two
 * children: the content, which is what the player sees, and a separate object that holds the four
 * trees and the two timed effects. Because the trees sit beside the content and not inside it,
 * switching the content off leaves their objects active. Build works in a fixed order: the view
 * first, then the trees that refer to it, then the buttons that start those trees, and last the
 * references that need a finished button.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopup.h"

#include <string>

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

namespace {

using Engine::GameObject;

// Both anchor values are one half, so `position` is an offset from the centre of the parent: {0,
// 450} on the 1100 high panel lies 100 below its top edge.
GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size, bool active = true) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size, active);
}

// The tree has to exist before its button, since the click is bound to the tree and to the object
// carrying it. The returned reference points at the button component on the new object.
Engine::Ref<Engine::Button> TreeButton(Engine::Transform& parent, const std::string& name, const std::string& text, Engine::Vector2 position,
                                       Engine::Vector2 size, Engine::Color color, BehaviorTree::Engine::ComponentBehaviorTree<>& tree) {
    GameObject& object = Box(parent, name, position, size);
    auto& button = Look::Button(object, text, color, Look::FontSize::Heading);
    return Engine::Ref<Engine::Button>(&TreeButtons::RunOnClick(button, tree, tree.GetGameObject()));
}

// The stretch's steps in a row, each a dim mark under its lit one; all off until shown.
void Strip(StreakBrokenWarningPopupView& view, Engine::Transform& panel) {
    GameObject& row = Box(panel, "Strip", {-60, 150}, {700, 80});
    constexpr float Step = 68.0f;
    for (int k = 0; k < StreakBrokenWarningPopup::StreakItems; ++k) {
        // Centres the row on its parent: with 10 items the first lies at -68 * 9 / 2 = -306 and
        // the last at -306 + 612 = 306. Items are 56 wide, so neighbours are 12 apart and the
        // outer edges, at 334, stay inside the row's half width of 350. A larger StreakItems needs
        // a smaller Step or a wider row.
        const float x = -Step * (StreakBrokenWarningPopup::StreakItems - 1) / 2.0f + Step * static_cast<float>(k);
        // The item starts off but its inactive mark starts on, so switching on the item alone
        // shows a step not yet won.
        GameObject& item = Box(row.GetTransform(), "Step" + std::to_string(k), {x, 0}, {56, 56}, false);
        GameObject& dim = Box(item.GetTransform(), "Inactive", {0, 0}, {48, 48});
        Look::Shape(dim, Look::Shapes::Circle(), Look::Palette::TextDim);
        // Same size and place as the inactive mark, so the lit circle covers it completely and a
        // won step needs no change to the mark below.
        GameObject& lit = Box(item.GetTransform(), "Active", {0, 0}, {48, 48}, false);
        Look::Shape(lit, Look::Shapes::Circle(), Look::Palette::Accent);
        auto& step = item.AddComponent<StreakProgressLabelItem>();
        step.m_active = Engine::Ref<GameObject>(&lit);
        step.m_inactive = Engine::Ref<GameObject>(&dim);
        // The list keeps the order from left to right: index k is the item at place k, so code
        // that fills the strip can go by position.
        view.m_streakProgressLabelItems.emplace_back(&step);
    }
    // The chest stands just past the strip: the row ends at -60 + 350 = 290 and the picture begins
    // at 380 - 55 = 325. The coin-coloured box is what it shows until a picture is set.
    view.m_reward = Engine::Ref<Engine::Image>(
        &Look::Shape(Box(panel, "Reward", {380, 150}, {110, 110}), Look::Shapes::RoundedBox(), Look::Palette::Coin));
}

} // namespace

StreakBrokenWarningPopup StreakBrokenWarningPopup::Build(Engine::Transform& parent) {
    StreakBrokenWarningPopup popup;
    GameObject& canvas = Look::Canvas("StreakBrokenWarningCanvas", &parent, SortingOrder);
    GameObject& root = Engine::GameObject::Create<Engine::RectTransform>("StreakBrokenWarningPopup", &canvas.GetTransform());
    Look::Fill(root);
    auto& view = root.AddComponent<StreakBrokenWarningPopupView>();
    popup.View = Engine::Ref<StreakBrokenWarningPopupView>(&view);

    // Everything the player sees goes under this one object, so a single SetActive shows or hides
    // the backdrop, panel and buttons together.
    GameObject& content = Engine::GameObject::Create<Engine::RectTransform>("Content", &root.GetTransform());
    Look::Fill(content);
    content.SetActive(false);
    view.m_content = Engine::Ref<GameObject>(&content);
    // The backdrop dims the board and keeps its touches.
    Look::Shape(content, nullptr, {0, 0, 0, 0.6f}, true);
    GameObject& panel = Box(content.GetTransform(), "Panel", {0, 60}, {900, 1100});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    view.m_title = Engine::Ref<Engine::TextLabel>(&Look::Label(Box(at, "Title", {0, 450}, {800, 110}), Look::FontSize::Title));
    Strip(view, at);

    // A child of the root and not of the content, so the trees can run while the content is still
    // off, as the show tree must.
    GameObject& trees = Engine::GameObject::Create("StreakBrokenWarningTrees", &root.GetTransform());
    // The appearance is a plain wait of AppearanceMs: it takes time but changes nothing on the
    // screen.
    view.m_appearanceEffect = Engine::Ref<Effects::Effect<>>(&trees.AddComponent<Effects::WaitEffect>().SetDuration(AppearanceMs));
    // Gives each tree an object of its own, because a button runs its tree on the instruction of
    // that object; trees sharing one would share the instruction too.
    const auto tree = [&trees](const char* name) -> GameObject& { return Engine::GameObject::Create(name, &trees.GetTransform()); };
    auto& show = tree("Show").AddComponent<ShowStreakBrokenWarningPopupBehaviorTree>();
    show.m_streakBrokenWarningPopupView = popup.View;
    popup.Show = Engine::Ref<ShowStreakBrokenWarningPopupBehaviorTree>(&show);
    auto& playOn = tree("PlayOn").AddComponent<StreakBrokenWarningPopupPlayOnBehaviorTree>();
    playOn.m_streakBrokenWarningPopupView = popup.View;
    popup.PlayOn = Engine::Ref<StreakBrokenWarningPopupPlayOnBehaviorTree>(&playOn);
    auto& revive = tree("Revive").AddComponent<StreakBrokenWarningPopupReviveBehaviorTree>();
    revive.m_streakBrokenWarningPopupView = popup.View;
    popup.Revive = Engine::Ref<StreakBrokenWarningPopupReviveBehaviorTree>(&revive);
    auto& hide = tree("Hide").AddComponent<HideStreakBrokenWarningPopupBehaviorTree>();
    hide.m_streakBrokenWarningPopupView = popup.View;
    popup.Hide = Engine::Ref<HideStreakBrokenWarningPopupBehaviorTree>(&hide);

    // From here on the buttons are made, each taking a tree created above.
    popup.PlayOnButton = TreeButton(at, "PlayOnButton", PlayOnText, {0, -60}, {600, 150}, Look::Palette::Button, playOn);
    // The price sits on a coin at the play-on button's right.
    GameObject& price = Look::Box("Price", popup.PlayOnButton->GetTransform(), {1, 0.5f}, {-90, 0}, {170, 120});
    Look::Shape(price, Look::Shapes::Circle(), Look::Palette::Coin);
    view.m_playOnPriceText =
        Engine::Ref<Engine::TextLabel>(&Look::LabelOver(price, "PlayOnPriceText", Look::FontSize::Body, Look::Palette::TextDark));
    // Moves the caption 70 to the left to make room for the coin, which is centred 90 inside the
    // right edge, at 300 - 90 = 210 from the middle. The price is a TextLabel under the same
    // button, so this line counts on the caption, which was made first, being the one found.
    popup.PlayOnButton->GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-70, 0, 0});
    popup.ReviveButton = TreeButton(at, "ReviveButton", ReviveText, {0, -230}, {600, 150}, Look::Palette::ButtonSecondary, revive);
    // The revive button is handed out twice: to the view as an object that can be shown or hidden,
    // and to the revive tree as a Selectable.
    view.m_reviveButton = Engine::Ref<GameObject>(&popup.ReviveButton->GetGameObject());
    revive.m_reviveButton = Engine::Ref<Engine::Selectable>(popup.ReviveButton.Get());
    popup.CloseButton = TreeButton(at, "CloseButton", CloseText, {0, -400}, {400, 110}, Look::Palette::Tile, hide);

    GameObject& process = Box(at, "Process", {0, 50}, {500, 80}, false);
    Look::Label(process, Look::FontSize::Body, Look::Palette::TextDim).SetText("Loading...");
    revive.m_processObject = Engine::Ref<GameObject>(&process);
    // A second wait on the same object as the appearance one; each reference keeps its own
    // component, so the durations stay independent.
    revive.m_processEffect = Engine::Ref<Effects::Effect<>>(&trees.AddComponent<Effects::WaitEffect>().SetDuration(ProcessMs));
    return popup;
}

} // namespace Client::Runtime
