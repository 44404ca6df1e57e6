/*
 * Builds the profile popup's scene in code: the objects, their views and the behaviour trees that
 * fill them and answer input. Three trees run at the start to show the avatar and name, fill the
 * name field and make the avatar cells; others wait for the end of an edit, a tap on a cell or the
 * close button. The trees get the views by Ref. One order matters: the runner for cell taps stays
 * inactive until the list tree has made the cells, because it connects to those it finds at its
 * start.
 */
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsPopupScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsTrees.h"
#include "game/Sources/Runtime/Activities/Shared/Profile/ProfileChangedRunners.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::ProfileSettingsPopupScene {

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace BTE = BehaviorTree::Engine;

constexpr float CellSize = 150;
// A step is the cell size plus a gap of 15.
constexpr float CellStep = 165;

// Positions are offsets from the parent's centre, as the anchor is fixed at the middle.
GameObject& Box(Engine::Transform& parent, const std::string& name, Engine::Vector2 position, Engine::Vector2 size, bool active = true) {
    return Look::Box(name, parent, {0.5f, 0.5f}, position, size, active);
}

// Places the cells in a row, in their order (the cells are made by the list tree).
class AvatarRow final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AvatarRow>(*this); }

protected:
    // Runs each frame, so a cell that is added or switched on or off finds its place without a
    // call. The first shown cell sits at -330 and each next one 165 further: five cells stand at
    // -330, -165, 0, 165 and 330, centred on the row, and a sixth would follow at 495.
    void LateUpdate() override {
        Engine::Transform& row = GetGameObject().GetTransform();
        int shown = 0;
        for (int i = 0; i < row.ChildCount(); ++i) {
            Engine::Transform& cell = row.GetChild(i);
            // Skipped before shown is counted, so a hidden cell leaves no gap.
            if (!cell.GetGameObject().ActiveSelf()) continue;
            cell.SetLocalPosition({-2 * CellStep + CellStep * static_cast<float>(shown++), 0, 0});
        }
    }
};

// The template cell: the picture, the checkbox, the lock with the level and the tooltip.
ProfileSettingsAvatarView& TemplateCell(Engine::Transform& parent) {
    // The template stays inactive, so it is not seen itself; the list tree copies it and switches
    // each copy on.
    GameObject& cell = Box(parent, "AvatarCell", {0, 0}, {CellSize, CellSize}, false);
    Look::Shape(cell, Look::Shapes::RoundedBox(), Look::Palette::PanelEdge, true);
    auto& view = cell.AddComponent<ProfileSettingsAvatarView>();
    view.m_button = cell.AddComponent<Engine::Button>();
    // No sprite yet: the list tree sets it in each copy, and the white colour leaves the picture
    // untinted.
    view.AvatarImage = Look::Shape(Box(cell.GetTransform(), "AvatarImage", {0, 0}, {130, 130}), nullptr, {1, 1, 1, 1});
    // The lock, the checkbox and the tooltip start hidden; the list and click trees switch them by
    // the player's level and choice.
    GameObject& locked = Box(cell.GetTransform(), "LockedImage", {0, 0}, {130, 130}, false);
    Look::Shape(locked, Look::Shapes::RoundedBox(), Look::Palette::Tile);
    view.RequiredLevelText = Look::LabelOver(locked, "RequiredLevelText", Look::FontSize::Small);
    view.LockedImage = locked;
    GameObject& check = Look::Box("ActiveCheckbox", cell.GetTransform(), {1, 0}, {-20, 20}, {50, 50}, false);
    Look::Shape(check, Look::Shapes::Circle(), Look::Palette::Button);
    Look::LabelOver(check, "Mark", Look::FontSize::Small).SetText("v");
    view.ActiveCheckbox = check;
    GameObject& tooltip = Box(cell.GetTransform(), "LockedTooltip", {0, 140}, {420, 100}, false);
    Look::Shape(tooltip, Look::Shapes::RoundedBox(), Look::Palette::Badge);
    view.LockedTooltipText = Look::LabelOver(tooltip, "LockedTooltipText", Look::FontSize::Small);
    view.LockedTooltip = tooltip;
    return view;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    context.CreateGameObject(ProfileSettingsPopupSceneName);
    GameObject& canvas = Look::Canvas("PlayerProfileSettingsCanvas", nullptr, SortingOrder);
    Look::Shape(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, {0, 0, 0, 0.6f}, true);
    GameObject& panel = Box(canvas.GetTransform(), "Panel", {0, 0}, {960, 1200});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    Look::Label(Box(at, "Title", {0, 510}, {880, 110}), Look::FontSize::Title).SetText("Profile");
    GameObject& trees = GameObject::Create("ProfileSettingsTrees", &canvas.GetTransform());

    // The avatar and the name as they are.
    auto& view = panel.AddComponent<ProfileSettingsPopupView>();
    const std::shared_ptr<AvatarsCollection> avatars = AvatarsCollection::BuiltIn();
    GameObject& avatar = Box(at, "Avatar", {0, 330}, {200, 200});
    auto& command = avatar.AddComponent<ShowPlayerAvatarCommand>();
    command.m_avatarImage = Look::Shape(avatar, nullptr, {1, 1, 1, 1});
    command.m_avatarsCollection = avatars;
    view.ShowAvatarCommand = command;
    view.NameText = Look::Label(Box(at, "NameText", {0, 180}, {880, 90}), Look::FontSize::Heading);
    auto& show = Child("Show", trees).AddComponent<ShowPlayerProfileSettingsPopupBehaviorTree>();
    show.m_view = view;
    // The avatar and the name follow every change while the popup is open.
    show.m_disableCache = true;
    // Both runners drive the same tree, each with a run instruction of its own, so a new name or a
    // new avatar refreshes the two together.
    for (BTE::PlainTreeRunner* runner : std::initializer_list<BTE::PlainTreeRunner*>{
             &show.GetGameObject().AddComponent<PlayerNameChangedRunner>(), &show.GetGameObject().AddComponent<PlayerAvatarIdChangedRunner>()}) {
        runner->m_tree = Ref<BTE::ComponentBehaviorTree<>>(&show);
        runner->m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&show.GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>());
    }

    // The name field: its end of edit stores the name and checks its colour.
    Look::Label(Box(at, "NameCaption", {0, 70}, {880, 70}), Look::FontSize::Small, Look::Palette::TextDim).SetText("Your name");
    GameObject& field = Box(at, "NameInput", {0, -30}, {760, 120});
    Engine::Image& frame = Look::Shape(field, Look::Shapes::RoundedBox(), Look::Palette::Nest, true);
    auto& input = field.AddComponent<Engine::TextInputField>();
    input.SetTargetGraphic(Ref<Engine::Graphic>(&frame));
    // The limit stops long typing early; the end-of-edit tree still checks the cleaned text by the
    // same PlayerNameRule.
    input.SetCharacterLimit(static_cast<int>(PlayerNameRule::MaxCodePoints));
    Engine::TextLabel& text = Look::LabelOver(field, "NameInputText", Look::FontSize::Body, Look::Palette::TextDark);
    // With rich text on, a typed tag would be taken as markup instead of being shown as typed.
    text.SetRichTextEnabled(false);
    input.SetTextComponent(Ref<Engine::TextLabel>(&text));
    auto& colour = field.AddComponent<InputFieldValidationColor>();
    colour.m_inputField = input;
    colour.m_normalColor = Look::Palette::TextDark;
    colour.m_invalidColor = Look::Palette::Bomb;
    colour.m_shakeStrength = {20, 0, 0};
    auto& name = Child("Name", trees).AddComponent<ShowPlayerNameSettingsBehaviorTree>();
    name.m_inputField = input;
    auto& update = Child("UpdateName", trees).AddComponent<UpdateProfileNameBehaviorTree>();
    update.m_inputField = input;
    auto& updateRun = update.GetGameObject().AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // The listener holds Refs and tests both, so an event after either component is gone does
    // nothing. The string is ignored, as the tree reads the field itself.
    input.onEndEdit.AddListener([tree = Ref<UpdateProfileNameBehaviorTree>(&update), run = Ref<BTE::BehaviorTreeYieldInstruction>(&updateRun)](std::string) {
        if (tree && run) run->Run(tree->Execute());
    });

    // The avatar cells in a row.
    GameObject& scroll = Box(at, "AvatarsScroll", {0, -250}, {900, 200});
    auto& scrollRect = scroll.AddComponent<Engine::ScrollRect>();
    // The row needs a RectTransform: the cast for SetContent below gives null for a plain
    // Transform.
    GameObject& row = GameObject::Create<Engine::RectTransform>("AvatarsParent", &scroll.GetTransform());
    row.AddComponent<AvatarRow>();
    scrollRect.SetContent(Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&row.GetTransform())));
    scrollRect.SetVertical(false);
    auto& list = scroll.AddComponent<AvatarsListView>();
    // The template hangs under the scroll object, not under the row, so AvatarRow does not meet it
    // among its children.
    list.BaseAvatarView = TemplateCell(scroll.GetTransform());
    list.AvatarsParent = Ref<Engine::Transform>(&row.GetTransform());
    list.ScrollView = scrollRect;
    auto& fill = Child("AvatarsList", trees).AddComponent<ShowProfileSettingsAvatarsListBehaviorTree>();
    fill.m_avatarsListView = list;
    fill.m_avatarsCollection = avatars;
    auto& click = Child("AvatarClick", trees).AddComponent<PlayerAvatarClickHandlerBehaviorTree>();
    click.m_avatarsListView = list;

    GameObject& close = Box(at, "CloseButton", {0, -480}, {420, 130});
    ButtonTree<HidePlayerProfileSettingsPopupBehaviorTree>(close, Look::Button(close, "Close", Look::Palette::Button, Look::FontSize::Heading));

    // Opening: the avatar and name, the field, the list; the click runner starts after the
    // list is made.
    GameObject& opening = Child("Opening", trees);
    auto& instruction = opening.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    for (BTE::ComponentBehaviorTree<>* tree : std::initializer_list<BTE::ComponentBehaviorTree<>*>{&show, &name, &fill}) {
        auto& runner = tree->GetGameObject().AddComponent<BTE::StartRunner>();
        runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(tree);
        runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
    }
    GameObject& clicks = Child("AvatarClicks", trees);
    // Switched off before the runner is added, so its Start waits until the list tree activates
    // this object. Started earlier, it would find no cells and taps would do nothing.
    clicks.SetActive(false);
    auto& runner = clicks.AddComponent<ProfileSettingsAvatarClickRunner>();
    runner.m_avatarsListView = list;
    runner.m_tree = click;
    runner.m_runInstruction = clicks.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    // Hands the object to the list tree, which activates it after its last cell step.
    fill.m_afterCells = clicks;
}

void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(ProfileSettingsPopupSceneName, Build); }

} // namespace Client::Runtime::ProfileSettingsPopupScene
