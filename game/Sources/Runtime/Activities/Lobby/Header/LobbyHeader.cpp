/*
 * Builds the lobby's header canvas in code, with its displays, buttons and the new-avatar popup.
 * Build makes the canvas and hands parent objects to the Add functions, which create the boxes,
 * attach the view components and connect trees to those views. A display that follows the profile
 * has a started tree plus runners that run the same tree again on a change, while presses reach
 * their trees through button trees or a press runner. References to the pieces that outlive the
 * building are collected in the returned Parts.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/LobbyHeader.h"

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LobbyLivesPopupTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenShopFromLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerAvatarView.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/PlayerLivesView.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerNameView.h"
#include "game/Sources/Runtime/Activities/Shared/Profile/ProfileChangedRunners.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerAvatarBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerLivesTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerNameBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/SoftCurrencyViewPressedRunner.h"
#include "game/Sources/Runtime/Activities/Lobby/NewAvatar/NewAvatarCheckBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/NoAdsButton/NoAdsLobbyButtonPresenceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsButton.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyPlusBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime::LobbyHeader {

namespace {

namespace BTE = BehaviorTree::Engine;

// A runner of type TRunner on `object` over `tree`, with its own yield instruction.
template <typename TRunner>
TRunner& AddRunner(Engine::GameObject& object, BTE::ComponentBehaviorTree<>& tree) {
    // Each call adds a further yield instruction to the object. The two runners of the lives share
    // one object and one tree, yet each has an instruction of its own.
    auto& runner = object.AddComponent<TRunner>();
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return runner;
}

// A tree run when the scene starts and again at each change of the profile value.
template <typename TTree, typename... TRunners>
TTree& ProfileTree(Engine::GameObject& object) {
    // The fold below makes one AddRunner call per runner type: the name's tree gets one runner,
    // the lives' tree two, and an empty list would leave just the start run.
    auto& tree = StartedTree<TTree>(object);
    (AddRunner<TRunners>(object, tree), ...);
    // Callers set the view on the returned tree. That is early enough because the first run comes
    // with the scene's start and not in this call.
    return tree;
}

// The picture is reached through a chain that is linked by hand here: the tree holds the view, the
// view holds the command, and the command holds the image and the collection. A press on the
// surrounding box opens the settings popup.
void AddProfileButton(Engine::GameObject& header) {
    Engine::GameObject& profile = Look::Box(ProfileButtonName, header.GetTransform(), {0, 0.5f}, {105, 0}, {160, 160});
    Look::Shape(profile, Look::Shapes::RoundedBox(), Look::Palette::PanelEdge, true);
    auto& button = profile.AddComponent<Engine::Button>();
    Engine::GameObject& avatar = Look::Box("Avatar", profile.GetTransform(), {0.5f, 0.5f}, {0, 0}, {140, 140});
    // The first avatar's picture until the profile's shows (a player without one keeps it).
    const std::shared_ptr<AvatarsCollection> avatars = AvatarsCollection::BuiltIn();
    // The emptiness test has to come before front(), which must not be called on an empty
    // collection; the image then starts without a sprite.
    auto& image = Look::Shape(avatar, avatars->Avatars.empty() ? nullptr : avatars->Avatars.front().AvatarSprite, {1, 1, 1, 1});
    auto& command = avatar.AddComponent<ShowPlayerAvatarCommand>();
    command.m_avatarImage = Engine::Ref<Engine::Image>(&image);
    command.m_avatarsCollection = avatars;
    auto& view = avatar.AddComponent<PlayerAvatarView>();
    view.m_showAvatarCommand = Engine::Ref<ShowPlayerAvatarCommand>(&command);
    ProfileTree<ShowPlayerAvatarBehaviorTree, PlayerAvatarIdChangedRunner>(avatar).m_playerAvatarView = Engine::Ref<PlayerAvatarView>(&view);
    ButtonTree<OpenSettingsPopupBehaviorTree>(profile, button);
}

void AddName(Engine::GameObject& header) {
    Engine::GameObject& name = Look::Box("PlayerName", header.GetTransform(), {0, 0.5f}, {420, 40}, {420, 70});
    auto& label = Look::Label(name, Look::FontSize::Small, Look::Palette::Text, Engine::TextAnchor::MiddleLeft);
    auto& view = name.AddComponent<PlayerNameView>();
    view.m_nameText = Engine::Ref<Engine::TextLabel>(&label);
    // The name is filled by the tree at the scene's start and again after a change, so the label
    // is given no text here.
    ProfileTree<ShowPlayerNameBehaviorTree, PlayerNameChangedRunner>(name).m_playerNameView = Engine::Ref<PlayerNameView>(&view);
}

// The lives: a pill with the heart, the count (or the infinite-lives countdown) and the refill
// plus, opening the lives popup when pressed; the next-life countdown beside it.
Engine::GameObject& AddLives(Engine::GameObject& header) {
    Engine::GameObject& lives = Look::Box(LivesButtonName, header.GetTransform(), {0, 0.5f}, {345, -45}, {270, 80});
    Look::Shape(lives, Look::Shapes::RoundedBox(), Look::Palette::Badge, true);
    auto& button = lives.AddComponent<Engine::Button>();
    Look::IconShape(Look::Box("Heart", lives.GetTransform(), {0, 0.5f}, {40, 0}, {64, 64}), Look::Icon::Life);
    // Takes the same spot and size as the heart. Of the two, only this object is handed to the
    // view.
    Engine::GameObject& infinite = Look::Box("InfiniteLives", lives.GetTransform(), {0, 0.5f}, {40, 0}, {64, 64});
    Look::Label(infinite, Look::FontSize::Small, Look::Palette::Text).SetText("\xE2\x88\x9E");
    // The count and the countdown below overlap, with centres at 135 and 150, so they are meant as
    // alternatives and the view receives both.
    auto& count = Look::Label(Look::Box("LivesText", lives.GetTransform(), {0, 0.5f}, {135, 0}, {120, 70}), Look::FontSize::Small);
    auto& timer = Look::Label(Look::Box("InfiniteLivesTimer", lives.GetTransform(), {0, 0.5f}, {150, 0}, {150, 70}), Look::FontSize::Small);
    timer.SetWordWrap(false);
    Engine::GameObject& refill = Look::Box("RestoreLivesButton", lives.GetTransform(), {1, 0.5f}, {-35, 0}, {56, 56});
    Look::Shape(refill, Look::Shapes::Circle(), Look::Palette::Button);
    Look::LabelOver(refill, "Text", Look::FontSize::Small).SetText("+");

    // The view needs all four references before the tree's first run, since the tree reaches the
    // labels and objects through it.
    auto& view = lives.AddComponent<PlayerLivesView>();
    view.m_livesText = Engine::Ref<Engine::TextLabel>(&count);
    view.m_timerText = Engine::Ref<Engine::TextLabel>(&timer);
    view.m_infiniteLivesView = Engine::Ref<Engine::GameObject>(&infinite);
    view.m_restoreLivesButton = Engine::Ref<Engine::GameObject>(&refill);
    // The filling tree and its two runners sit on a child of their own, apart from the popup tree
    // connected to the pill itself.
    Engine::GameObject& fill = Engine::GameObject::Create("ShowPlayerLives", &lives.GetTransform());
    auto& show = ProfileTree<ShowPlayerLivesBehaviorTree, PlayerLivesChangedRunner, PlayerInfiniteLivesChangedRunner>(fill);
    show.m_disableCache = true;
    show.m_playerLivesView = Engine::Ref<PlayerLivesView>(&view);
    // The refill plus gets no button of its own, so the press belongs to the pill as a whole.
    ButtonTree<OpenLivesPopupBehaviorTree>(lives, button);

    // Read as centres and sizes, the pill spans 345 ± 135, or 210 to 480, and this box 595 ± 105,
    // or 490 to 700. That leaves a gap of 10, which a wider pill would use up.
    Engine::GameObject& next = Look::Box("NextLifeTimer", header.GetTransform(), {0, 0.5f}, {595, -45}, {210, 70}, false);
    Look::Shape(next, Look::Shapes::RoundedBox(), Look::Palette::ButtonSecondary);
    auto& nextText = Look::LabelOver(next, "Time", Look::FontSize::Small);
    nextText.SetWordWrap(false);
    // The countdown's tree stands beside the box it controls, not inside it, so hiding the box
    // does not deactivate the tree's object.
    auto& countdown = StartedTree<ShowPlayerLivesTimerBehaviorTree>(Engine::GameObject::Create("ShowPlayerLivesTimer", &header.GetTransform()));
    countdown.m_timer = Engine::Ref<Engine::GameObject>(&next);
    countdown.m_timerText = Engine::Ref<Engine::TextLabel>(&nextText);
    return lives;
}

// Turns the shared coins counter into a button that opens the shop. The counter supplies the root
// object and the amount label, and the rest is added on top of it.
Parts AddCoins(Engine::GameObject& header) {
    SoftCurrencyCounterViewState& counter = SharedViewsLook::CoinsCounter(header, {1, 0.5f}, {-190, 0});
    Engine::GameObject& root = counter.GetGameObject();
    // The image has to accept raycasts for the button on the same object to be pressed. The line
    // relies on the counter's root carrying an Image.
    root.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    auto& button = root.AddComponent<Engine::Button>();
    Engine::GameObject& plus = Look::Box("Plus", root.GetTransform(), {1, 0.5f}, {0, 0}, {60, 60});
    Look::Shape(plus, Look::Shapes::Circle(), Look::Palette::Button);
    Look::LabelOver(plus, "Text", Look::FontSize::Small).SetText("+");
    auto& view = root.AddComponent<SoftCurrencyView>();
    view.m_coinsAmount = counter.m_coinsText;
    view.m_pressButton = Engine::Ref<Engine::Button>(&button);
    view.m_plus = Engine::Ref<Engine::GameObject>(&plus);
    const Engine::Ref<SoftCurrencyView> viewRef(&view);
    auto& shop = root.AddComponent<OpenShopFromLobbyBehaviorTree>();
    // The shop's tree is run by a runner that listens to the view, not by a ButtonTree, so the
    // view must have its press button set.
    auto& pressed = AddRunner<SoftCurrencyViewPressedRunner>(root, shop);
    pressed.m_softCurrencyView = viewRef;
    StartedTree<SoftCurrencyPlusBehaviorTree>(Engine::GameObject::Create("SoftCurrencyPlus", &root.GetTransform())).m_softCurrencyView = viewRef;
    // Only the view and the counter are known here; Build fills the three empty members
    // afterwards.
    return {view, counter, {}, {}, {}};
}

// Build passes the controls layer as the parent, so the button and its presence tree both come
// under that layer's canvas group.
void AddNoAdsButton(Engine::GameObject& canvas) {
    Engine::GameObject& noAds = Look::Box(NoAdsButtonName, canvas.GetTransform(), {1, 1}, {-120, -285}, {200, 90});
    auto& button = Look::Button(noAds, NoAdsText, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    // The tap effect is a plain wait: it gives the handler a short pause to play and shows
    // nothing.
    auto& tap = noAds.AddComponent<Effects::WaitEffect>();
    tap.SetDuration(100);
    ButtonTree<NoAdsLobbyButtonHandlerBehaviorTree>(noAds, button).m_tapEffect = Engine::Ref<Effects::Effect<>>(&tap);
    // The presence tree is kept off the button's own object, so it stays active while the button
    // is hidden.
    StartedTree<NoAdsLobbyButtonPresenceBehaviorTree>(Engine::GameObject::Create("NoAdsPresence", &canvas.GetTransform())).m_button =
        Engine::Ref<Engine::GameObject>(&noAds);
}

// The new-avatar popup: a dimmed screen with a panel showing the avatar, fading in and held a
// moment; the template stays inactive and the check makes the popups beside it.
Engine::Ref<NewAvatarCheckBehaviorTree> AddNewAvatarPopup(Engine::GameObject& canvas) {
    Engine::GameObject& popups = Look::Stretched("NewAvatarPopups", canvas.GetTransform(), {0, 0}, {1, 1});
    Engine::GameObject& popup = Look::Stretched("NewAvatarPopup", popups.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(popup, nullptr, {0, 0, 0, 0.6f}, true);
    // The group sits on the popup's root, so the dimmed background and the panel fade together.
    auto& group = popup.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& panel = Look::Box("Panel", popup.GetTransform(), {0.5f, 0.5f}, {0, 0}, {760, 620});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -90}, {700, 100}), Look::FontSize::Heading).SetText("New avatar!");
    // Starts without a sprite; the view gets this image as the container for the avatar to show.
    auto& avatar = Look::Shape(Look::Box("Avatar", panel.GetTransform(), {0.5f, 0.5f}, {0, -50}, {280, 280}), nullptr, {1, 1, 1, 1});
    auto& fade = popup.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(&group);
    fade.SetDuration(0.3f);
    auto& hold = popup.AddComponent<Effects::WaitEffect>();
    // The hold is given as 1500 and the fade as 0.3, so the two effects count on different scales
    // and a duration cannot be carried over from one to the other.
    hold.SetDuration(1500);
    auto& show = popup.AddComponent<Effects::SequenceEffect>();
    // The order matters: the fade comes first and the hold follows, so the time on screen is
    // counted from the full appearance.
    show.m_effects = {Engine::Ref<Effects::Effect<>>(&fade), Engine::Ref<Effects::Effect<>>(&hold)};
    auto& view = popup.AddComponent<NewAvatarView>();
    view.m_showNewAvatarEffect = Engine::Ref<Effects::Effect<>>(&show);
    view.m_avatarContainer = Engine::Ref<Engine::Image>(&avatar);
    popup.SetActive(false);

    // No starter or runner is added for this tree, unlike the others here. The reference is
    // returned so that its holder can run it.
    auto& check = Engine::GameObject::Create("NewAvatarCheck", &canvas.GetTransform()).AddComponent<NewAvatarCheckBehaviorTree>();
    check.m_avatarsCollection = AvatarsCollection::BuiltIn();
    check.m_newAvatarViewTemplate = Engine::Ref<NewAvatarView>(&view);
    // New popups go under the full-screen parent, which stays active, and not under the inactive
    // template, where they would be hidden with it.
    check.m_popupParent = Engine::Ref<Engine::Transform>(&popups.GetTransform());
    return Engine::Ref<NewAvatarCheckBehaviorTree>(&check);
}

} // namespace

Parts Build(Engine::SceneBuildContext&) {
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    // The offset of -110 is half the height of 220, so a box placed by its centre touches the
    // canvas's top edge. Changing the height means changing the offset too.
    Engine::GameObject& header = Look::Box("Header", canvas.GetTransform(), {0.5f, 1}, {0, -110}, {1080, 220});
    Look::Shape(header, Look::Shapes::Box(), Look::Palette::Panel);
    AddProfileButton(header);
    AddName(header);
    Engine::GameObject& lives = AddLives(header);
    // AddCoins creates the Parts value, so it has to run before the assignments to the other
    // members.
    Parts parts = AddCoins(header);
    parts.lives = Engine::Ref<Engine::GameObject>(&lives);
    // The controls have a layer beside the header, so a change to the returned group reaches the
    // no-ads, settings and debug buttons but neither the header nor the popup.
    Engine::GameObject& controls = Look::Stretched("HeaderControls", canvas.GetTransform(), {0, 0}, {1, 1});
    parts.controls = Engine::Ref<Engine::CanvasGroup>(&controls.AddComponent<Engine::CanvasGroup>());
    AddNoAdsButton(controls);
    SettingsButton::Add(controls.GetTransform(), {0, 1}, {130, -285});
    // At the bottom left, beside Play: the feature column holds the left edge below Settings.
    OpenDebugMenu::Add(controls.GetTransform(), {0, 0}, {100, 280}, {180, 90});
    // Added last under the canvas, which places the popup over the header and the controls where
    // later siblings are drawn on top.
    parts.newAvatarCheck = AddNewAvatarPopup(canvas);
    return parts;
}

} // namespace Client::Runtime::LobbyHeader
