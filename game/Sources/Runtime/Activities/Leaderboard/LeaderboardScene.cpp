/*
 * Builds the leaderboard scene in code: Build creates the visible objects, adds commands and
 * behaviour trees to them, and joins these by writing Refs into their fields. The helpers above it
 * make the repeated pieces, such as rows, separators and the global list, and return the part that
 * Build wires further. A Ref needs an existing target, so views come first, then the move and
 * scroll trees, the popup tree, the restart tree, the entry tree and the installer. The popup tree
 * and the move command share one move state, and the list's content is shared by the scroll view,
 * the effects and the trees.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"

#include <array>
#include <string>

#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/CreateGlobalLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/InitGlobalLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/MovePlayerToGlobalLeaderboardPositionCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/InitLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardInstaller.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardLeagueRestartLeagueBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueLeaderboardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEndLook.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/HideLeaderboardLeagueInfoPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/HideLeagueInfoTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/HideLeagueLeaderboardPlayerItemLabelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/InitLeagueLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueClearItemsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueRestartLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueScrollingState.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardPinPlayerChecker.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionState.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeaderboardLeagueInfoPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeagueLeaderboardPlayerItemLabelCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Scroll/ScrollLeaderboardToUserPositionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueTrophiesLook.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/ColumnLayout.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::LeaderboardScene {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

// Rows, list contents, top-three panels, separators and template holders share this width, so they
// line up in one column. Change it together with the fixed offsets inside Row and GlobalRow.
constexpr float RowWidth = 940;
constexpr float RowHeight = 110;
// Used in two ways: league rows turn it into a flat sprite, while global rows hand it to their
// init command as a plain colour.
constexpr Engine::Color IsMeRow{0.24f, 0.46f, 0.78f, 1};
constexpr Engine::Color RegularRow{0.20f, 0.22f, 0.29f, 1};
// Index 0 is first place. MedalColours follows the same order, so a place's background, font and
// medal are found with the same index, which is the place minus one.
constexpr std::array<Engine::Color, 3> PlaceRows{
    {{0.55f, 0.45f, 0.15f, 1}, {0.42f, 0.44f, 0.50f, 1}, {0.45f, 0.30f, 0.18f, 1}}};
constexpr std::array<Engine::Color, 3> MedalColours{
    {{1.0f, 0.82f, 0.25f, 1}, {0.82f, 0.84f, 0.90f, 1}, {0.85f, 0.55f, 0.30f, 1}}};

// The cast is to a reference, so an object whose transform is not a RectTransform throws
// std::bad_cast instead of giving null. Call it on UI objects.
Engine::RectTransform& Rect(GameObject& object) { return dynamic_cast<Engine::RectTransform&>(object.GetTransform()); }

// Copies the default material before colouring it. Setting the colour on the default itself would
// tint whatever else draws with that shared material.
std::shared_ptr<Engine::Material> FontMaterial(Engine::Color color, const char* name) {
    auto material = std::make_shared<Engine::Material>(*Engine::Graphic::DefaultMaterial());
    material->SetColor(color);
    (void)name;
    return material;
}

// Adds the tree and its yield instruction but no runner, so a tree made here waits for something
// else to run it. The popup tree and the restart tree are made this way.
template <typename T> T& Tree(GameObject& object) {
    object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    return object.AddComponent<T>();
}

// A tree started once when the scene starts.
template <typename T> T& StartedTree(GameObject& object, BTE::StartRunner** runnerOut = nullptr) {
    // The tree, the runner and the run instruction sit on the same object, and the runner refers
    // to the other two. Both fields are set here, before the caller fills in the tree's own
    // references.
    auto& tree = object.AddComponent<T>();
    auto& runner = object.AddComponent<BTE::StartRunner>();
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction =
        Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // The runner is handed out for callers that must refer to it later. The league timer asks for
    // it so that the restart tree can hold it; the entry tree passes nothing.
    if (runnerOut)
        *runnerOut = &runner;
    return tree;
}

// Takes every press on it and does nothing with it.
GameObject& Cover(GameObject& object, Engine::Color color) {
    Look::Shape(object, nullptr, color, true);
    // With no transition the cover keeps its look when pressed. The button stays on the object,
    // and the info popup later picks it up to attach its hide tree.
    object.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    return object;
}

// Built once per Build and passed by reference to the seven league rows: three in the top panel,
// the template, two pinned copies and the dummy. They share these sprites and materials instead of
// each making a set. The struct ends with Build, so Row passes on the shared pointers and keeps no
// reference to the struct.
struct RowLooks {
    std::shared_ptr<Engine::Sprite> isMe = LeaderboardRowTools::Flat(IsMeRow);
    std::shared_ptr<Engine::Sprite> regular = LeaderboardRowTools::Flat(RegularRow);
    std::array<std::shared_ptr<Engine::Sprite>, 3> places{
        LeaderboardRowTools::Flat(PlaceRows[0]), LeaderboardRowTools::Flat(PlaceRows[1]), LeaderboardRowTools::Flat(PlaceRows[2])};
    std::array<std::shared_ptr<Engine::Material>, 3> topFonts{FontMaterial(MedalColours[0], "Top1"),
                                                              FontMaterial(MedalColours[1], "Top2"),
                                                              FontMaterial(MedalColours[2], "Top3")};
    // Both fonts have the same colour but are two material instances, so one can be changed
    // without touching the other.
    std::shared_ptr<Engine::Material> isMeFont = FontMaterial(Palette::Text, "IsMe");
    std::shared_ptr<Engine::Material> regularFont = FontMaterial(Palette::Text, "Regular");
    std::shared_ptr<RewardsIcons> icons = RewardsIcons::BuiltIn();
};

// One row: background, position, avatar, name, score, the reward tooltip a tap on the row shows
// and, unless `aboveTop3`, the medals and the zone tooltip with its label command.
LeaderboardLeagueItemView& Row(const std::string& name, Engine::Transform& parent, const RowLooks& looks,
                               bool aboveTop3, bool active) {
    // Inside the row, offsets run from the left edge for position, avatar and name, and from the
    // right edge for the score. Taken as box centres on a row 940 wide, the position covers 10 to
    // 130, the avatar 148 to 232, and the score, centred at 850, 770 to 930.
    GameObject& row = Look::Box(name, parent, {0.5f, 1}, {0, 0}, {RowWidth, RowHeight}, active);
    // Anchor and pivot are both at the top centre, so a row at offset zero hangs down from its
    // parent's top edge. The bottom pinned copy has to undo this in Build.
    Rect(row).SetPivot({0.5f, 1});
    auto& background = Look::Shape(row, looks.regular, {1, 1, 1, 1}, true);
    auto& position = Look::Label(Look::Box("Position", row.GetTransform(), {0, 0.5f}, {70, 0}, {120, RowHeight}),
                                 Look::FontSize::Small);
    // The box is kept in a variable because it is used twice: it carries the avatar image and is
    // the target of the row's highlight.
    GameObject& avatarBox = Look::Box("Avatar", row.GetTransform(), {0, 0.5f}, {190, 0}, {84, 84});
    auto& avatar = Look::Shape(avatarBox, nullptr, {1, 1, 1, 1}); // the picture in its own colours
    auto& nameLabel = Look::Label(Look::Box("Name", row.GetTransform(), {0, 0.5f}, {470, 0}, {480, RowHeight}),
                                  Look::FontSize::Small, Palette::Text, Engine::TextAnchor::MiddleLeft);
    auto& score = Look::Label(Look::Box("Score", row.GetTransform(), {1, 0.5f}, {-90, 0}, {160, RowHeight}),
                              Look::FontSize::Small);

    auto& view = row.AddComponent<LeaderboardLeagueItemView>();
    view.m_positionText = Ref<Engine::TextLabel>(&position);
    view.m_scoreText = Ref<Engine::TextLabel>(&score);
    // Row does not decide whose row this is or which place it has. It gives the command each
    // possible look, five backgrounds, five font materials and two position colours, next to the
    // graphics they apply to.
    auto& init = row.AddComponent<InitLeagueLeaderboardItemCommand>();
    init.m_isMeBg = looks.isMe;
    init.m_regularBg = looks.regular;
    init.m_firstBg = looks.places[0];
    init.m_secondBg = looks.places[1];
    init.m_thirdBg = looks.places[2];
    init.m_background = Ref<Engine::Image>(&background);
    init.m_position = Ref<Engine::TextLabel>(&position);
    init.m_name = Ref<Engine::TextLabel>(&nameLabel);
    init.m_score = Ref<Engine::TextLabel>(&score);
    init.m_avatar = Ref<Engine::Image>(&avatar);
    init.m_regularPositionColor = Palette::TextDim;
    init.m_isMePositionColor = Palette::Accent;
    init.m_top1FontMaterial = looks.topFonts[0];
    init.m_top2FontMaterial = looks.topFonts[1];
    init.m_top3FontMaterial = looks.topFonts[2];
    init.m_isMeFontMaterial = looks.isMeFont;
    init.m_regularFontMaterial = looks.regularFont;
    // True for the three rows of the top panel, false for the template, the pinned copies and the
    // dummy.
    init.m_isAboveTop3Item = aboveTop3;
    view.m_initLeagueLeaderboardItemCommand = Ref<InitLeagueLeaderboardItemCommand>(&init);
    // The row carries two effects of this same type when it also has a zone tooltip, so looking
    // one up by type would be ambiguous. Reach them through m_highlight and the label command's
    // m_show.
    auto& highlight = row.AddComponent<Effects::ActivationEffect>();
    highlight.m_target = Ref<GameObject>(&avatarBox);
    view.m_highlight = Ref<Effects::Effect<>>(&highlight);
    LeagueTrophiesLook::RowTooltip(row, view, looks.icons);
    // Rows of the top panel end here, after the reward tooltip that both kinds have. Their medal
    // references and their label command stay unset, so code that works on any row has to allow
    // for that.
    if (aboveTop3)
        return view;

    // The medals are stacked on the spot of the position text and start hidden. Place 0 makes
    // "Medal1" in the first medal colour and fills m_medalTop1; place 2 makes "Medal3" and fills
    // m_medalTop3.
    for (int place = 0; place < 3; ++place) {
        GameObject& medal =
            Look::Box("Medal" + std::to_string(place + 1), row.GetTransform(), {0, 0.5f}, {70, 0}, {90, 90}, false);
        Look::Shape(medal, Look::Shapes::Star(), MedalColours[static_cast<std::size_t>(place)]);
        (place == 0 ? init.m_medalTop1 : place == 1 ? init.m_medalTop2 : init.m_medalTop3) = Ref<GameObject>(&medal);
    }
    // The zone tooltip over the row's right half; a tap hides it.
    GameObject& tooltip = Look::Box("ZoneTooltip", row.GetTransform(), {1, 0.5f}, {-300, 0}, {560, 90}, false);
    Look::Shape(tooltip, Look::Shapes::RoundedBox(), Palette::Badge, true);
    auto& arrow = Look::Shape(Look::Box("Arrow", tooltip.GetTransform(), {0, 0.5f}, {40, 0}, {44, 44}),
                              Look::Shapes::Triangle(), Palette::Accent);
    auto& text = Look::Label(Look::Box("Text", tooltip.GetTransform(), {0.5f, 0.5f}, {30, 0}, {480, 90}), 30);
    // The tooltip is both the button and the object named in the tree's m_tooltip, so each row's
    // tooltip closes itself and needs no link to the other rows.
    auto& hide =
        ButtonTree<HideLeagueLeaderboardPlayerItemLabelBehaviorTree>(tooltip, tooltip.AddComponent<Engine::Button>());
    hide.m_tooltip = Ref<GameObject>(&tooltip);
    // Created apart from the highlight because it acts on a different object, the tooltip instead
    // of the avatar box.
    auto& show = row.AddComponent<Effects::ActivationEffect>();
    show.m_target = Ref<GameObject>(&tooltip);
    auto& label = row.AddComponent<ShowLeagueLeaderboardPlayerItemLabelCommand>();
    // The command and the view refer to each other: the view leads to the command, and the command
    // leads back to the row it describes. Both links must be set on the same row, or a label would
    // speak for another row.
    label.m_leaderboardLeagueItemView = Ref<LeaderboardLeagueItemView>(&view);
    label.m_text = Ref<Engine::TextLabel>(&text);
    label.m_show = Ref<Effects::Effect<>>(&show);
    label.m_arrow = Ref<Engine::Image>(&arrow);
    // The arrow image was created with this same triangle, so it already shows the top shape
    // before the command picks one.
    label.m_topArrow = Look::Shapes::Triangle();
    label.m_bottomArrow = Look::Shapes::Diamond();
    label.m_tooltip = Ref<GameObject>(&tooltip);
    view.m_showLeagueLeaderboardPlayerItemLabelCommand = Ref<ShowLeagueLeaderboardPlayerItemLabelCommand>(&label);
    return view;
}

// One row of the global ranking: background, rank, avatar, name, level.
LeaderboardGlobalItemView& GlobalRow(const std::string& name, Engine::Transform& parent, bool active) {
    GameObject& row = Look::Box(name, parent, {0.5f, 1}, {0, 0}, {RowWidth, RowHeight}, active);
    Rect(row).SetPivot({0.5f, 1});
    // Unlike a league row, the background is one rounded shape coloured by its tint, so marking
    // the player needs a colour and not another sprite.
    auto& background = Look::Shape(row, Look::Shapes::RoundedBox(), RegularRow);
    auto& position = Look::Label(Look::Box("Position", row.GetTransform(), {0, 0.5f}, {70, 0}, {120, RowHeight}),
                                 Look::FontSize::Small);
    auto& avatar =
        Look::Shape(Look::Box("Avatar", row.GetTransform(), {0, 0.5f}, {190, 0}, {84, 84}), nullptr, {1, 1, 1, 1});
    auto& nameLabel = Look::Label(Look::Box("Name", row.GetTransform(), {0, 0.5f}, {470, 0}, {480, RowHeight}),
                                  Look::FontSize::Small, Palette::Text, Engine::TextAnchor::MiddleLeft);
    auto& level = Look::Label(Look::Box("Level", row.GetTransform(), {1, 0.5f}, {-90, 0}, {160, RowHeight}),
                              Look::FontSize::Small);
    auto& view = row.AddComponent<LeaderboardGlobalItemView>();
    view.m_positionText = Ref<Engine::TextLabel>(&position);
    view.m_levelText = Ref<Engine::TextLabel>(&level);
    auto& init = row.AddComponent<InitGlobalLeaderboardItemCommand>();
    // Just the player's colour is handed over; the regular colour is already on the background
    // image.
    init.m_isMeColor = IsMeRow;
    init.m_background = Ref<Engine::Image>(&background);
    init.m_position = Ref<Engine::TextLabel>(&position);
    init.m_name = Ref<Engine::TextLabel>(&nameLabel);
    init.m_level = Ref<Engine::TextLabel>(&level);
    init.m_avatar = Ref<Engine::Image>(&avatar);
    view.m_initGlobalLeaderboardItemCommand = Ref<InitGlobalLeaderboardItemCommand>(&init);
    return view;
}

// The global ranking, hidden: its list, top three, template, spare row, move and tree (the
// tree's runner is fired by no control).
Ref<LeaderboardGlobalItemView> GlobalList(Engine::SceneBuildContext& context, Engine::Transform& parent) {
    GameObject& global = Look::Stretched("GlobalList", parent, {0.03f, 0.14f}, {0.97f, 0.86f});
    Look::Panel(global);
    // The whole panel is switched off before its children are added. They are still created and
    // wired as usual, but stay invisible while this parent is inactive, whatever their own active
    // flag says.
    global.SetActive(false);
    // The height holds three rows and the two gaps of 10 between them: 3 * 110 + 20 = 350.
    // Changing the spacing below means changing the 20 as well.
    GameObject& top =
        Look::Box("GlobalTop3", global.GetTransform(), {0.5f, 1}, {0, -40}, {RowWidth, 3 * RowHeight + 20});
    Rect(top).SetPivot({0.5f, 1});
    top.AddComponent<Look::ColumnLayout>().m_spacing = 10;
    GameObject& scrollObject = Look::Stretched("GlobalScroll", global.GetTransform(), {0.02f, 0.02f}, {0.98f, 0.7f});
    Look::Shape(scrollObject, nullptr, {0, 0, 0, 0.2f}, true);
    scrollObject.AddComponent<Engine::RectMask2D>();
    auto& scroll = scrollObject.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    // The content starts with no height because it has no rows yet. With its pivot at the top, any
    // height it gains extends downwards and the first row keeps its place.
    GameObject& content = Look::Box("GlobalListContent", scrollObject.GetTransform(), {0.5f, 1}, {0, 0}, {RowWidth, 0});
    Rect(content).SetPivot({0.5f, 1});
    content.AddComponent<Look::ColumnLayout>().m_spacing = 10;
    const Ref<Engine::RectTransform> contentRect(&Rect(content));
    scroll.SetContent(contentRect);
    // The scroll object is its own viewport, and the mask sits on it too, so the area that scrolls
    // and the area that clips are the same rectangle.
    scroll.SetViewport(Ref<Engine::RectTransform>(&Rect(scrollObject)));
    GameObject& templates =
        Look::Box("GlobalTemplates", global.GetTransform(), {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight}, false);
    // The template itself is active and is hidden by its inactive parent. A copy that keeps this
    // flag shows as soon as it is placed under an active parent, without another SetActive call.
    LeaderboardGlobalItemView& rowTemplate = GlobalRow("GlobalRow", templates.GetTransform(), true);
    LeaderboardGlobalItemView& dummy = GlobalRow("GlobalDummyRow", scrollObject.GetTransform(), false);

    GameObject& trees = Look::Box("GlobalTrees", global.GetTransform(), {0.5f, 0.5f}, {0, 0}, {1, 1});
    // One state object is given to both the move command and the list tree below. With two
    // separate objects, what one of them records would not reach the other.
    const auto moveState = std::make_shared<MovePlayerToGlobalLeaderboardPositionState>();
    auto& slide = trees.AddComponent<Effects::Tween::RectTransformMoveToAnchorPositionEffect>();
    slide.m_target = contentRect;
    auto& positionCounter = trees.AddComponent<Effects::Tween::TextCounterEffect>();
    auto& levelCounter = trees.AddComponent<Effects::Tween::TextCounterEffect>();
    auto& move = trees.AddComponent<MovePlayerToGlobalLeaderboardPositionCommand>();
    move.m_contentPanel = contentRect;
    move.m_dummyPlayerLeaderboardItem = Ref<LeaderboardGlobalItemView>(&dummy);
    move.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    move.m_movePlayerToGlobalLeaderboardPositionState = moveState;
    move.m_effect = Ref<Effects::Tween::RectTransformMoveToAnchorPositionEffect>(&slide);
    move.m_textPositionCounterEffect = Ref<Effects::Tween::TextCounterEffect>(&positionCounter);
    move.m_textLevelCounterEffect = Ref<Effects::Tween::TextCounterEffect>(&levelCounter);
    auto& jump = trees.AddComponent<ScrollLeaderboardToUserPositionBehaviorTree>();
    jump.m_disableCache = true;
    jump.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    jump.m_contentPanel = contentRect;
    auto& list = trees.AddComponent<CreateGlobalLeaderboardBehaviorTree>();
    list.m_disableCache = true;
    list.m_contentTransform = Ref<Engine::Transform>(&content.GetTransform());
    list.m_contentTop3Transform = Ref<Engine::Transform>(&top.GetTransform());
    list.m_scrollLeaderboardToUserPositionBehaviorTree = Ref<ScrollLeaderboardToUserPositionBehaviorTree>(&jump);
    list.m_movePlayerToGlobalLeaderboardPositionState = moveState;
    list.m_movePlayerToGlobalLeaderboardPositionCommand = Ref<MovePlayerToGlobalLeaderboardPositionCommand>(&move);
    // The runner gets a scene object of its own instead of a place in the hidden panel, so the
    // panel being inactive does not make the runner's object inactive.
    GameObject& runnerObject = context.CreateGameObject("GlobalLeaderboardRunner");
    auto& runner = runnerObject.AddComponent<BTE::ComponentBehaviorTreeRunner>();
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&list);
    runner.m_runInstruction =
        Ref<BTE::BehaviorTreeRunInstruction>(&runnerObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // The template is the one piece the caller needs; Build hands it to the installer. The rest of
    // the global list is already joined up here.
    return Ref<LeaderboardGlobalItemView>(&rowTemplate);
}

// The separator starts inactive itself, not just through its holder, so moving it into a list does
// not show it until it is switched on. The one colour serves both the line and the text.
GameObject& Separator(const std::string& name, Engine::Transform& holder, const char* text, Engine::Color color) {
    GameObject& separator = Look::Box(name, holder, {0.5f, 1}, {0, 0}, {RowWidth, 60}, false);
    Look::Shape(Look::Box("Line", separator.GetTransform(), {0.5f, 0.5f}, {0, 0}, {RowWidth, 6}), nullptr, color);
    // The label box has the panel's colour and is created after the line, so it covers the line's
    // middle and leaves a gap for the text. Of the 940 units, 420 are covered and 260 of line
    // remain on each side.
    GameObject& label = Look::Box("Text", separator.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 56});
    Look::Shape(label, nullptr, Palette::Panel);
    Look::LabelOver(label, "Label", 34, color).SetText(text);
    return separator;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    const RowLooks looks;
    GameObject& canvas = Look::Canvas("LeagueCanvas", nullptr, SortingOrder);
    // The screen over the map: what lies below cannot be pressed through it.
    GameObject& backdrop =
        Cover(Look::Stretched("Backdrop", canvas.GetTransform(), {0, 0}, {1, 1}), Palette::Background);
    GameObject& contents = Look::Stretched("PopupContents", backdrop.GetTransform(), {0.03f, 0.14f}, {0.97f, 0.86f});
    Look::Panel(contents);
    Engine::Transform& root = contents.GetTransform();

    // The view lives on an object apart from the contents it refers to, so hiding the contents
    // does not deactivate the view.
    auto& popupView = context.CreateGameObject("LeaguePopup").AddComponent<LeaderboardLeaguePopupView>();
    popupView.m_popupContents = Ref<GameObject>(&contents);
    GameObject& tutorial = Look::Stretched("LeagueTutorial", root, {0, 0.93f}, {1, 1});
    Look::Shape(tutorial, Look::Shapes::RoundedBox(), Palette::ButtonSecondary);
    tutorial.SetActive(false);
    auto& title = Look::Label(Look::Stretched("Title", root, {0.15f, 0.93f}, {0.85f, 1}), Look::FontSize::Heading);
    title.SetText(TitleText);
    popupView.m_titleText = Ref<Engine::TextLabel>(&title);
    // The countdown and the time-is-over box below share the same anchor and offset, so they are
    // alternatives for one spot. The box starts hidden; showing it with the timer still visible
    // would draw one over the other.
    TimerView& timer = SharedViewsLook::Timer(contents, {0.5f, 1}, {0, -190});
    popupView.m_timerView = Ref<TimerView>(&timer);
    GameObject& over = Look::Box("TimeIsOver", root, {0.5f, 1}, {0, -190}, {420, 90}, false);
    Look::Shape(over, Look::Shapes::RoundedBox(), Palette::Bar);
    Look::LabelOver(over, "Text", Look::FontSize::Small).SetText(TimeIsOverText);
    popupView.m_timeIsOver = Ref<GameObject>(&over);

    // The top three.
    GameObject& topPanel = Look::Box("Top3Panel", root, {0.5f, 1}, {0, -260}, {RowWidth, 3 * RowHeight + 20});
    Rect(topPanel).SetPivot({0.5f, 1});
    topPanel.AddComponent<Look::ColumnLayout>().m_spacing = 10;
    std::vector<Ref<LeaderboardLeagueItemView>> top3;
    // Rows are added from first to third place, so index 0 of the vector is the row "Top1". The
    // popup tree receives the vector in this order. The rows start hidden, since they have no data
    // yet.
    for (int place = 1; place <= 3; ++place)
        top3.emplace_back(&Row("Top" + std::to_string(place), topPanel.GetTransform(), looks, true, false));

    // The list.
    GameObject& scrollObject = Look::Stretched("LeagueList", root, {0.02f, 0.02f}, {0.98f, 0.54f});
    Look::Shape(scrollObject, nullptr, {0, 0, 0, 0.2f}, true);
    scrollObject.AddComponent<Engine::RectMask2D>();
    auto& scroll = scrollObject.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = Look::Box("LeagueListContent", scrollObject.GetTransform(), {0.5f, 1}, {0, 0}, {RowWidth, 0});
    Rect(content).SetPivot({0.5f, 1});
    content.AddComponent<Look::ColumnLayout>().m_spacing = 10;
    const Ref<Engine::RectTransform> contentRect(&Rect(content));
    scroll.SetContent(contentRect);
    scroll.SetViewport(Ref<Engine::RectTransform>(&Rect(scrollObject)));
    auto& scrolling = scrollObject.AddComponent<LeaderboardLeagueScrollingState>();
    scrolling.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);

    // An inactive home for the two separators while they are not in the list. The clearing tree
    // gets this transform together with the content, the separators' other place.
    GameObject& holder = Look::Box("Separators", root, {0.5f, 0.5f}, {0, 0}, {RowWidth, 60}, false);
    GameObject& promotion =
        Separator("PromotionSeparator", holder.GetTransform(), PromotionSeparatorText, Palette::BarFill);
    GameObject& demotion = Separator("DemotionSeparator", holder.GetTransform(), DemotionSeparatorText, Palette::Bomb);

    // The template, the pinned copies and the dummy row.
    GameObject& templates = Look::Box("Templates", root, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight}, false);
    // Active under an inactive parent, like the global template, so a copy is ready to show. The
    // pinned rows and the dummy are the reverse: inactive themselves under an active parent.
    LeaderboardLeagueItemView& rowTemplate = Row("LeagueRow", templates.GetTransform(), looks, false, true);
    // The pinned copies are children of the scroll object and not of its content, so they stay in
    // place while the list moves beneath them, and the mask still clips them.
    LeaderboardLeagueItemView& topPinned = Row("TopPinnedRow", scrollObject.GetTransform(), looks, false, false);
    LeaderboardLeagueItemView& bottomPinned = Row("BottomPinnedRow", scrollObject.GetTransform(), looks, false, false);
    // Row fixes its rows to the parent's top, so this copy needs both anchors and the pivot moved
    // to the bottom. At offset zero its lower edge then lies on the viewport's lower edge. With
    // the pivot left at the top, the row would hang below the viewport and be clipped away.
    Rect(bottomPinned.GetGameObject()).SetAnchorMin({0.5f, 0});
    Rect(bottomPinned.GetGameObject()).SetAnchorMax({0.5f, 0});
    Rect(bottomPinned.GetGameObject()).SetPivot({0.5f, 0});
    // Created after the pinned copies, so it is drawn over them and over the content. Being
    // outside the content, it can stay still while the list slides under it.
    LeaderboardLeagueItemView& dummy = Row("DummyRow", scrollObject.GetTransform(), looks, false, false);
    auto& pin = scrollObject.AddComponent<LeaderboardPinPlayerChecker>();
    pin.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    pin.m_topPinnedRow = Ref<LeaderboardLeagueItemView>(&topPinned);
    pin.m_bottomPinnedRow = Ref<LeaderboardLeagueItemView>(&bottomPinned);

    // A fully transparent cover, inactive until it is needed. Sibling order decides what it
    // blocks: it lies over the title, the top three and the list, which were created earlier, but
    // under the info popup created later.
    GameObject& blocker = Cover(Look::Stretched("InputBlocker", root, {0, 0}, {1, 1}), {0, 0, 0, 0});
    blocker.SetActive(false);

    auto& trophyPanel = LeagueTrophiesLook::TopPanel(context, root, popupView, title.GetGameObject(), looks.icons);

    // The info popup: a dimmed backdrop (tapped: back to the contents) and its panel.
    GameObject& info = Look::Stretched("LeagueInfo", root, {0, 0}, {1, 1});
    Cover(info, {0, 0, 0, 0.6f});
    // Cover has just added a button to this object, so the lookup finds one and can be
    // dereferenced directly. The hide tree reuses that button instead of adding a second.
    auto& hideInfo = ButtonTree<HideLeagueInfoTree>(info, *info.GetComponent<Engine::Button>());
    hideInfo.m_view = Ref<LeaderboardLeaguePopupView>(&popupView);
    GameObject& infoPanel = Look::Box("Panel", info.GetTransform(), {0.5f, 0.5f}, {0, 0}, {860, 600});
    // The panel takes presses itself. Without this cover, a tap on the panel's empty area would
    // fall to the dimmed backdrop behind it and close the popup.
    Cover(infoPanel, Palette::Panel);
    Look::Panel(infoPanel);
    Look::Label(Look::Box("Title", infoPanel.GetTransform(), {0.5f, 1}, {0, -80}, {780, 100}), Look::FontSize::Heading)
        .SetText(TitleText);
    auto& infoText = Look::Label(Look::Box("TopPlaces", infoPanel.GetTransform(), {0.5f, 0.5f}, {0, 20}, {760, 240}),
                                 Look::FontSize::Small);
    GameObject& close = Look::Box("CloseInfo", infoPanel.GetTransform(), {0.5f, 0}, {0, 90}, {360, 110});
    // The two ways out are wired differently: the close button's tree is given the info object
    // itself, while the backdrop's tree is given the popup view.
    auto& closeInfo = ButtonTree<HideLeaderboardLeagueInfoPopupBehaviorTree>(close, Look::Button(close, CloseInfoText));
    closeInfo.m_infoObject = Ref<GameObject>(&info);
    info.SetActive(false);
    popupView.m_infoObject = Ref<GameObject>(&info);

    // Made after the info popup, because its tree refers to that popup, and so at first drawn
    // above it. The sibling index taken below corrects this: with the popup at index 9 and the
    // button at 10, the button takes 9 and the popup moves up to 10.
    GameObject& infoButton = Look::Box("InfoButton", root, {1, 1}, {-80, -70}, {100, 100});
    auto& showInfo = ButtonTree<ShowLeaderboardLeagueInfoPopupBehaviorTree>(
        infoButton, Look::Button(infoButton, InfoButtonText, Palette::ButtonSecondary, Look::FontSize::Body));
    showInfo.m_disableCache = true;
    showInfo.m_infoObject = Ref<GameObject>(&info);
    showInfo.m_leagueInfoTopPlacesText = Ref<Engine::TextLabel>(&infoText);
    // Drawn over the list, under the info popup.
    infoButton.GetTransform().SetSiblingIndex(info.GetTransform().GetSiblingIndex());

    // The move and the scroll.
    GameObject& trees = context.CreateGameObject("LeagueTrees");
    // Here the move state is a component, where the global list uses a shared pointer. The rule is
    // the same: the move command and the popup tree must refer to this one instance.
    auto& moveState = trees.AddComponent<MovePlayerToLeagueLeaderboardPositionState>();
    auto& slide = trees.AddComponent<Effects::Tween::RectTransformMoveToAnchorPositionEffect>();
    // The slide moves the list's content and not the dummy row.
    slide.m_target = contentRect;
    auto& positionCounter = trees.AddComponent<Effects::Tween::TextCounterEffect>();
    // The counters write into the dummy row's labels, so the dummy must already be built and its
    // text references set, which Row has done by now.
    positionCounter.m_target = dummy.PositionText();
    auto& scoreCounter = trees.AddComponent<Effects::Tween::TextCounterEffect>();
    scoreCounter.m_target = dummy.ScoreText();
    auto& move = trees.AddComponent<MovePlayerToLeagueLeaderboardPositionCommand>();
    move.m_contentPanel = contentRect;
    move.m_dummyPlayerLeaderboardItem = Ref<LeaderboardLeagueItemView>(&dummy);
    move.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    move.m_movePlayerToLeagueLeaderboardPositionState = Ref<MovePlayerToLeagueLeaderboardPositionState>(&moveState);
    move.m_effect = Ref<Effects::Tween::RectTransformMoveToAnchorPositionEffect>(&slide);
    move.m_textPositionCounterEffect = Ref<Effects::Tween::TextCounterEffect>(&positionCounter);
    // The field's name speaks of a level, but in the league the number counted is the score, shown
    // in the dummy's score label.
    move.m_textLevelCounterEffect = Ref<Effects::Tween::TextCounterEffect>(&scoreCounter);
    auto& scrollTo = trees.AddComponent<ScrollLeaderboardToUserPositionBehaviorTree>();
    scrollTo.m_disableCache = true;
    scrollTo.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    scrollTo.m_contentPanel = contentRect;
    auto& update = trees.AddComponent<UpdateLeagueLeaderboardCommand>();

    // The popup's tree, its countdown, the clearing and the restart.
    auto& popup = Tree<CreateLeagueLeaderboardBehaviorTree>(context.CreateGameObject("CreateLeagueLeaderboard"));
    // The table can change between runs. A tree kept from an earlier run would go on working with
    // the old rows.
    popup.m_disableCache = true;
    popup.m_scrollRect = Ref<Engine::ScrollRect>(&scroll);
    popup.m_updateLeagueLeaderboardCommand = Ref<UpdateLeagueLeaderboardCommand>(&update);
    popup.m_contentTransform = Ref<Engine::Transform>(&content.GetTransform());
    popup.m_scrollLeaderboardToUserPositionBehaviorTree = Ref<ScrollLeaderboardToUserPositionBehaviorTree>(&scrollTo);
    popup.m_movePlayerToLeagueLeaderboardPositionState = Ref<MovePlayerToLeagueLeaderboardPositionState>(&moveState);
    popup.m_movePlayerToLeagueLeaderboardPositionCommand = Ref<MovePlayerToLeagueLeaderboardPositionCommand>(&move);
    popup.m_top3LeagueItems = top3;
    popup.m_inputBlocker = Ref<GameObject>(&blocker);
    popup.m_leaderboardLeaguePopupView = Ref<LeaderboardLeaguePopupView>(&popupView);
    popup.m_showLeaderboardLeagueInfoPopupBehaviorTree = Ref<ShowLeaderboardLeagueInfoPopupBehaviorTree>(&showInfo);
    popup.m_promotionSeparator = Ref<GameObject>(&promotion);
    popup.m_demotionSeparator = Ref<GameObject>(&demotion);
    popup.m_leaderboardPinPlayerChecker = Ref<LeaderboardPinPlayerChecker>(&pin);

    // Filled by StartedTree through the pointer argument. The restart tree below takes it, so the
    // timer has to be created before the restart is wired.
    BTE::StartRunner* timerRunner = nullptr;
    auto& countdown =
        StartedTree<LeaderboardLeagueTimerBehaviorTree>(context.CreateGameObject("LeagueTimer"), &timerRunner);
    countdown.m_disableCache = true;
    countdown.m_leaderboardLeaguePopupView = Ref<LeaderboardLeaguePopupView>(&popupView);

    GameObject& restartObject = context.CreateGameObject("LeagueRestart");
    // Added without a run instruction or runner, since it serves as a step of the restart tree on
    // this same object. It needs the content, the holder and both separators, because the
    // separators can be among the rows when the list is cleared.
    auto& clear = restartObject.AddComponent<LeaderboardLeagueClearItemsBehaviorTree>();
    clear.m_contentTransform = Ref<Engine::Transform>(&content.GetTransform());
    clear.m_separatorTransform = Ref<Engine::Transform>(&holder.GetTransform());
    clear.m_promotionSeparator = Ref<GameObject>(&promotion);
    clear.m_demotionSeparator = Ref<GameObject>(&demotion);
    auto& restartCommand = restartObject.AddComponent<LeaderboardLeagueRestartLeagueCommand>();
    auto& restart = Tree<LeaderboardLeagueRestartLeagueBehaviorTree>(restartObject);
    restart.m_disableCache = true;
    restart.m_leaderboardLeagueClearItemsBehaviorTree = Ref<BTE::ComponentBehaviorTree<>>(&clear);
    // Held through the base tree type, so the restart tree does not depend on the concrete kind of
    // the popup, clearing or trophy panel trees.
    restart.m_createLeagueLeaderboardBehaviorTree = Ref<BTE::ComponentBehaviorTree<>>(&popup);
    restart.m_leaderboardLeagueRestartLeagueCommand = Ref<LeaderboardLeagueRestartLeagueCommand>(&restartCommand);
    restart.m_leaderboardLeagueTimerRunner = Ref<BTE::BaseRunner>(timerRunner);
    restart.m_showLeaderboardLeagueTopPanelBehaviorTree = Ref<BTE::ComponentBehaviorTree<>>(&trophyPanel);
    // Closes a circle, so it has to come last: the league-end part needs the restart tree, the
    // restart tree needs the popup tree, and the popup tree needs the checker returned here. The
    // first two links are set when the objects are made, and this field completes the third.
    popup.m_leagueLeaderboardChecker = LeagueEndLook::Build(context, backdrop.GetTransform(), restart);

    // The way into the scene: this tree starts with the scene and holds the popup tree, which does
    // not start by itself. It also gets the tutorial object, which was created inactive.
    auto& entry = StartedTree<InitLeaderboardBehaviorTree>(context.CreateGameObject("InitLeaderboard"));
    entry.m_createLeagueLeaderboardBehaviorTree = Ref<BTE::ComponentBehaviorTree<>>(&popup);
    entry.m_tutorial = Ref<GameObject>(&tutorial);

    auto& installer = context.CreateGameObject("LeaderboardInstaller").AddComponent<LeaderboardInstaller>();
    // The global list is built here because the installer needs its template. Its parent is the
    // backdrop, so it is a sibling of the league contents and can be shown or hidden apart from
    // them.
    installer.m_globalItemView = GlobalList(context, backdrop.GetTransform());
    installer.m_leagueItemView = Ref<LeaderboardLeagueItemView>(&rowTemplate);
    installer.m_leaderboardLeagueScrollingState = Ref<LeaderboardLeagueScrollingState>(&scrolling);
    // Registered after its fields are set, so the installer is complete whenever the context comes
    // to run it.
    context.AddInstaller(installer);
}

// Ties Build to the scene's name in the table. Code that opens the scene has to use the same Name,
// or the lookup will not lead to this builder.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime::LeaderboardScene
