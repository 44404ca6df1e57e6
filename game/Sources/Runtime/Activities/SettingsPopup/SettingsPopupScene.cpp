/*
 * Builds the settings popup in code: a dimming root, a content panel with the visible controls,
 * and beside the panel a separate object whose children carry the behavior trees. Build makes the
 * init and close trees first because later trees refer to them, then stores the objects it creates
 * in init's fields as it goes. Buttons made by TreeButton run a tree, while the links and the
 * notice's OK call LinkHandler directly. When a level is loaded, BuildLevelPart adds home and
 * retry and connects the restart and lives popups. A start runner holding init is added at the
 * end.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupScene.h"

#include <string>

#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/RestartLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SupportMailText.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Audio/AudioSwitchBehaviorTree.h"
#include "game/Sources/Runtime/System/Haptic/ToggleHapticBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::SettingsPopupScene {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tree = BehaviorTree::Engine::ComponentBehaviorTree<>;

// Two buttons of this width at Left and Right span -440 to -20 and 20 to 440 around the centre,
// which leaves a gap of 40 and fits the 900 wide groups.
constexpr Engine::Vector2 ButtonSize{420, 120};
constexpr float Left = -230;
constexpr float Right = 230;

// Fixes the anchor at the parent's centre, so the positions passed in this file are offsets from
// there, with positive y upwards.
GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size, bool active = true) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size, active);
}

// A button running `tree`, its text at `fontSize`.
GameObject& TreeButton(Engine::Transform& parent, const std::string& name, const std::string& text, Engine::Vector2 position,
                       Engine::Vector2 size, Engine::Color color, Tree& tree, float fontSize = Look::FontSize::Small, bool active = true) {
    // The button's object lives under `parent`, but the tree keeps its own object elsewhere.
    // Hiding a button or the whole panel therefore does not hide the tree it started.
    GameObject& object = Box(parent, name, position, size, active);
    TreeButtons::RunOnClick(Look::Button(object, text, color, fontSize), tree, tree.GetGameObject());
    return object;
}

// A caption at the left and a value label at the right of one line.
Engine::TextLabel& Line(Engine::Transform& parent, const std::string& name, const std::string& caption, float y) {
    // The value's label is named after the line ("VersionText"), so that it can be found.
    GameObject& line = Box(parent, name, {0, y}, {880, 80});
    // The caption is anchored to the left edge and the value to the right edge. In the 880 wide
    // line, with boxes centred on their positions, the caption takes 0 to 260 and the value 260 to
    // 880, so a change to one width needs a matching change to the other.
    Look::Label(Look::Box("Caption", line.GetTransform(), {0, 0.5f}, {130, 0}, {260, 80}), Look::FontSize::Small, Look::Palette::TextDim)
        .SetText(caption);
    return Look::Label(Look::Box(name + "Text", line.GetTransform(), {1, 0.5f}, {-310, 0}, {620, 80}), Look::FontSize::Small);
}

// Gives every tree a named child object of its own, so two trees of one type, such as the sound
// switch's off and on trees, stay apart.
template <typename TTree>
TTree& TreeOn(GameObject& trees, const std::string& name) {
    return Child(name, trees).AddComponent<TTree>();
}

// A switch with its on look (pressed: `off`) over its off look (pressed: `on`).
void Switch(Engine::Transform& parent, const std::string& name, const std::string& caption, Engine::Vector2 position, Tree& off, Tree& on,
            Ref<GameObject>& activeLook, Ref<GameObject>& lockedLook) {
    // Both looks fill the same holder, so just one of them should be active at a time. The on look
    // starts visible and the off look hidden; the two references are output parameters, through
    // which the caller hands the looks to init.
    GameObject& holder = Box(parent, name, position, ButtonSize);
    activeLook = TreeButton(holder.GetTransform(), "Active", caption + " On", {0, 0}, ButtonSize, Look::Palette::Button, off);
    lockedLook = TreeButton(holder.GetTransform(), "Locked", caption + " Off", {0, 0}, ButtonSize, Look::Palette::Tile, on, Look::FontSize::Small, false);
}

// Makes two trees of one type that differ in m_setEnabled. The pair is ordered off first, then on,
// and callers unpack it by position, so swapping the two would make each look set the state it
// already shows. The pointers are borrowed: the components belong to their objects under `trees`.
template <typename TSwitch>
std::pair<TSwitch*, TSwitch*> AudioSwitch(GameObject& trees, const std::string& name, InitSettingsPopupBehaviorTree& init) {
    auto& off = TreeOn<TSwitch>(trees, name + "Off");
    auto& on = TreeOn<TSwitch>(trees, name + "On");
    off.m_setEnabled = false;
    on.m_setEnabled = true;
    off.m_initSettingsPopupBehaviorTree = Ref<Tree>(&init);
    on.m_initSettingsPopupBehaviorTree = Ref<Tree>(&init);
    return {&off, &on};
}

// Over a level: the home and retry buttons, and the restart-level and lives popups with their
// settings trees.
void BuildLevelPart(Parts& parts, GameObject& root, GameObject& content, GameObject& trees, InitSettingsPopupBehaviorTree& init,
                    HideSettingsPopupBehaviorTree& hide) {
    // Runs after init and hide exist, since it fills init's fields and gives hide to the trees
    // that can close the popup. The new trees are mostly connected after creation, because several
    // of them refer to trees of the other popup.
    Engine::Transform& at = content.GetTransform();
    // Same place and size as the lobby's link group, so the two are alternatives and init receives
    // a reference to each.
    GameObject& group = Box(at, "GameFieldSettings", {0, 230}, {900, 130});
    init.m_gameFieldSettings = group;
    auto& home = TreeOn<SettingPopupGoToLobbyBehaviorTree>(trees, "Home");
    init.m_homeButtonActive = TreeButton(group.GetTransform(), "HomeButton", "Home", {Left, 0}, ButtonSize, Look::Palette::Button, home,
                                         Look::FontSize::Heading);
    // The locked look of the home button has a shape and a label but no Button, so it offers no
    // click. It covers the same place as the active look and starts hidden.
    GameObject& locked = Box(group.GetTransform(), "HomeButtonLocked", {Left, 0}, ButtonSize, false);
    Look::Shape(locked, Look::Shapes::RoundedBox(), Look::Palette::Tile);
    Look::LabelOver(locked, "Text", Look::FontSize::Heading, Look::Palette::TextDim).SetText("Home");
    init.m_homeButtonLocked = locked;

    auto& retry = TreeOn<SettingPopupRestartBehaviorTree>(trees, "Retry");
    GameObject& retryButton =
        TreeButton(group.GetTransform(), "RetryButton", "Retry", {Right, 0}, ButtonSize, Look::Palette::ButtonSecondary, retry, Look::FontSize::Heading);
    // Moves the text 50 to the left to make room for the icon at the right edge. The lookup is
    // done before the icons are added because the ad icon brings a second TextLabel into the
    // button.
    retryButton.GetComponentInChildren<Engine::TextLabel>(true)->GetTransform().SetLocalPosition({-50, 0, 0});
    // The ad and life icons sit at the same place, 60 in from the right edge. The life icon is the
    // one shown at first, and both go to init so that they can be switched.
    GameObject& adIcon = Look::Box("RetryAdsIcon", retryButton.GetTransform(), {1, 0.5f}, {-60, 0}, {90, 70}, false);
    Look::Shape(adIcon, Look::Shapes::RoundedBox(), Look::Palette::LockVideo);
    Look::LabelOver(adIcon, "Text", Look::FontSize::Small).SetText("AD");
    GameObject& lifeIcon = Look::Box("RetryLivesIcon", retryButton.GetTransform(), {1, 0.5f}, {-60, 0}, {80, 80});
    Look::IconShape(lifeIcon, Look::Icon::Life);
    init.m_retryAdsIcon = adIcon;
    init.m_retryLivesIcon = lifeIcon;

    // The restart popup and the lives popup stand in the content's place when shown.
    parts.Restart = RestartLevelPopup::BuildView(root.GetTransform());
    parts.Lives = LivesPopup::BuildView(root.GetTransform());
    RestartLevelPopup& restart = parts.Restart;
    LivesPopup& lives = parts.Lives;
    // These two trees are shared: restartLevel serves both ways of getting lives back, and video
    // serves the retry button as well as the free life.
    auto& restartLevel = TreeOn<RestartLevelBehaviorTree>(trees, "RestartLevel");
    auto& video = TreeOn<ShowRewardedVideoTree>(trees, "RewardedVideo");

    // The confirm tree can go two ways, so it holds both the tree that shows the lives popup and
    // the one that closes the settings popup.
    auto& confirm = TreeOn<RestartLevelFromSettingsBehaviorTree>(*restart.Trees, "SettingsConfirm");
    confirm.m_popupView = restart.View;
    confirm.m_showLivesPopupBehaviorTree = Ref<Tree>(lives.Show.Get());
    confirm.m_hideSettingsPopupBehaviorTree = Ref<Tree>(&hide);
    // Closing the restart popup involves both the restart view and the settings content, as these
    // two trade places; retry gets the content for the same reason.
    auto& close = TreeOn<SettingPopupHideRestartBehaviorTree>(*restart.Trees, "SettingsClose");
    close.m_popupView = restart.View;
    close.m_settingPopupContent = content;
    restart.Wire(confirm, close);

    // Retry is connected only now because it needs restart.Show, which comes with the restart
    // popup's view built above.
    retry.m_retryButton = retryButton;
    retry.m_settingPopupContent = content;
    retry.m_showRestartLevelPopupBehaviorTree = Ref<Tree>(restart.Show.Get());
    retry.m_hideSettingsPopupBehaviorTree = Ref<Tree>(&hide);
    retry.m_showRewardedVideoTree = video;

    // The lives popup's own refill tree is told which tree restarts the level. The button does not
    // run it directly but runs the settings variant below, which holds that refill tree together
    // with the tree that closes the settings popup.
    lives.Refill->m_restartLevelBehaviorTree = Ref<Tree>(&restartLevel);
    auto& refill = TreeOn<RestoreLivesFromSettingsBehaviorTree>(*lives.Trees, "RefillFromSettings");
    refill.m_restoreLivesBehaviorTree = Ref<Tree>(lives.Refill.Get());
    refill.m_hideSettingsPopupBehaviorTree = Ref<Tree>(&hide);
    lives.AddRefillButton(refill);
    auto& freeLife = TreeOn<RestoreFreeLifeFromSettingsBehaviorTree>(*lives.Trees, "FreeLifeFromSettings");
    // Keep this call ahead of the next lines, which go through lives.FreeLife. The free life is
    // layered like the refill: the button's settings variant holds the popup's own tree plus the
    // settings close, and the own tree gets the restart and the video.
    lives.AddFreeLife(&freeLife);
    lives.FreeLife->m_restartLevelBehaviorTree = Ref<Tree>(&restartLevel);
    lives.FreeLife->m_showRewardedVideoTree = video;
    freeLife.m_restoreFreeLifeBehaviorTree = Ref<Tree>(lives.FreeLife.Get());
    freeLife.m_hideSettingsPopupBehaviorTree = Ref<Tree>(&hide);
    // Holds restart.Show, so leaving the lives popup can lead back to the restart popup it was
    // reached from.
    auto& livesClose = TreeOn<HideLivesPopupSettingsBehaviorTree>(*lives.Trees, "CloseFromSettings");
    livesClose.m_livesPopup = lives.Root;
    livesClose.m_showRestartLevelPopupBehaviorTree = Ref<Tree>(restart.Show.Get());
    auto& livesHome = TreeOn<LivesPanelGoToHomeFromSettingsBehaviorTree>(*lives.Trees, "HomeFromSettings");
    // The home tree is the first argument and the close tree the second.
    lives.AddHomeAndClose(livesHome, livesClose);
}

} // namespace

Parts Build(Engine::SceneBuildContext& context) {
    // Whether a level is loaded is read once and decides both the parent context and the extra
    // level part. The parent is set before any tree is added, since the level-only trees need
    // services that come from the level's context.
    const bool overLevel = Engine::SceneManager::Current().GetSceneByName(SettingsPopupNames::LevelScene).IsLoaded();
    if (overLevel) context.SetParentContext(SettingsPopupNames::LevelScene);
    // Without a level, Restart and Lives stay as default-constructed here.
    Parts parts;

    GameObject& canvas = Look::Canvas("SettingsPopupCanvas", nullptr, SortingOrder);
    GameObject& root = GameObject::Create<Engine::RectTransform>("SettingsPopup", &canvas.GetTransform());
    Look::Fill(root);
    Look::Shape(root, nullptr, {0, 0, 0, 0.6f}, true); // dims what is below and takes its touches
    GameObject& content = Box(root.GetTransform(), "Content", {0, 0}, {960, 1640});
    Look::Panel(content);
    parts.Content = content;
    Engine::Transform& at = content.GetTransform();
    Look::Label(Box(at, "Title", {0, 720}, {880, 120}), Look::FontSize::Title).SetText("Settings");

    // The trees hang under the root and not under the content, because the support and retry flows
    // hide the content. Inside it, a tree would sit in the very object it hides and has to show
    // again.
    GameObject& trees = GameObject::Create("SettingsPopupTrees", &root.GetTransform());
    auto& init = TreeOn<InitSettingsPopupBehaviorTree>(trees, "Init");
    parts.Init = init;
    auto& hide = TreeOn<HideSettingsPopupBehaviorTree>(trees, "Close");

    const auto [soundOff, soundOn] = AudioSwitch<TurnOnSoundsBehaviorTree>(trees, "Sound", init);
    const auto [musicOff, musicOn] = AudioSwitch<TurnOnMusicBehaviorTree>(trees, "Music", init);
    // One haptics tree serves both looks below, as it toggles the setting instead of setting a
    // given value. The notifications button also passes one tree twice, since either look opens
    // the system's settings.
    auto& haptics = TreeOn<Haptic::ToggleHapticBehaviorTree>(trees, "Haptics");
    haptics.m_initSettingsPopupBehaviorTree = Ref<Tree>(&init);
    auto& notifications = TreeOn<OpenApplicationSettingsBehaviorTree>(trees, "Notifications");
    // The off tree comes before the on tree, matching Switch: the visible on look must run the
    // tree that turns the sound off.
    Switch(at, "SoundButton", "Sound", {Left, 540}, *soundOff, *soundOn, init.m_soundsButtonActive, init.m_soundsButtonLocked);
    Switch(at, "MusicButton", "Music", {Right, 540}, *musicOff, *musicOn, init.m_musicButtonActive, init.m_musicButtonLocked);
    Switch(at, "HapticsButton", "Haptics", {Left, 400}, haptics, haptics, init.m_hapticsButtonActive, init.m_hapticsButtonLocked);
    Switch(at, "NotificationsButton", "Notifications", {Right, 400}, notifications, notifications, init.m_notificationsButtonActive,
           init.m_notificationsButtonLocked);

    // The lobby's first group: the two links; the second group stays hidden.
    auto& links = trees.AddComponent<LinkHandler>();
    parts.Links = links;
    GameObject& lobby1 = Box(at, "LobbyField1Settings", {0, 230}, {900, 130});
    // The lambda itself is used only inside Build and may capture by reference. The click listener
    // outlives Build, so it copies a Ref and the member pointer, and a press does nothing once the
    // handler is gone.
    const auto linkButton = [&](const std::string& name, const std::string& text, float x, void (LinkHandler::*open)()) {
        GameObject& object = Box(lobby1.GetTransform(), name, {x, 0}, ButtonSize);
        Look::Button(object, text, Look::Palette::Tile, Look::FontSize::Small).onClick.AddListener([handler = Ref<LinkHandler>(&links), open] {
            if (handler) (handler.Get()->*open)();
        });
    };
    linkButton("PrivacyButton", "Privacy Policy", Left, &LinkHandler::OpenPrivacyPolicyUrl);
    linkButton("TermsButton", "Terms of Use", Right, &LinkHandler::OpenTermsAndConditionsUrl);
    init.m_lobbyField1Settings = lobby1;
    init.m_lobbyField2Settings = Box(at, "LobbyField2Settings", {0, 230}, {900, 130}, false);
    // Comes after the content, trees, init and hide are made, as all four are passed in.
    if (overLevel) BuildLevelPart(parts, root, content, trees, init, hide);

    auto& support = TreeOn<OpenSupportBehaviorTree>(trees, "Support");
    // Only the content panel is hidden during support; the dimming root stays, so touches still do
    // not reach what lies below.
    support.m_view = content;
    TreeButton(at, "SupportButton", "Support", {0, 80}, {600, 120}, Look::Palette::ButtonSecondary, support, Look::FontSize::Heading);

    init.m_versionText = Line(at, "Version", "Version", -80);
    init.m_playerIdText = Line(at, "PlayerId", "Player ID", -180);
    init.m_userIdText = Line(at, "UserId", "Install ID", -280);
    auto& copy = TreeOn<CopyInstallIdToBufferBehaviorTree>(trees, "Copy");
    // Copies the reference set two lines above, so the UserId line has to be built first.
    copy.m_userIdText = init.m_userIdText;
    TreeButton(at, "CopyButton", "Copy", {0, -400}, {360, 110}, Look::Palette::Tile, copy, Look::FontSize::Body);

    // The address the support texts point to, for a player whose mail client does not open.
    auto& mail = trees.AddComponent<SupportMailText>();
    mail.m_addressText = Line(at, "SupportMail", "Support mail", -530);
    // Line returns the value label. Its parent is the whole line with the caption, so hiding
    // m_line hides both.
    mail.m_line = mail.m_addressText->GetTransform().Parent()->GetGameObject();

    TreeButton(at, "CloseButton", "Close", {0, -680}, {460, 130}, Look::Palette::Button, hide, Look::FontSize::Heading);

    // Over the links, hidden: the address of a link no browser could open, with its "OK".
    GameObject& notice = Box(at, "LinkFailedNotice", {0, 230}, {920, 460}, false);
    Look::Panel(notice);
    // The message lines go down in steps of 70 and the address takes the next step. With two lines
    // they stand at 170 and 100 and the address at 30. More lines push the address towards the OK
    // button at -150, so a longer message needs a taller notice.
    float y = 170;
    for (const char* line : LinkHandler::LinkFailedMessage) {
        Look::Label(Box(notice.GetTransform(), "Message", {0, y}, {860, 70}), Look::FontSize::Small).SetText(line);
        y -= 70;
    }
    links.m_linkFailedAddressText =
        Look::Label(Box(notice.GetTransform(), "Address", {0, y}, {860, 70}), Look::FontSize::Small, Look::Palette::Accent);
    links.m_linkFailedNotice = notice;
    GameObject& ok = Box(notice.GetTransform(), "OkButton", {0, -150}, {300, 110});
    Look::Button(ok, "OK", Look::Palette::Button, Look::FontSize::Body).onClick.AddListener([handler = Ref<LinkHandler>(&links)] {
        if (handler) handler->HideLinkFailedNotice();
    });

    // Init is the one tree started by the scene and not by a press. It is handed to the runner at
    // the end, when the fields set above all hold their objects.
    auto& start = trees.AddComponent<BehaviorTree::Engine::StartRunner>();
    start.m_tree = Ref<Tree>(&init);
    start.m_runInstruction = trees.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    return parts;
}

// The builder drops the returned Parts. They only refer to objects of the scene, so the popup does
// not depend on them.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    table.SetBuilder(SettingsPopupNames::Scene, [](Engine::SceneBuildContext& context) { Build(context); });
}

} // namespace Client::Runtime::SettingsPopupScene
