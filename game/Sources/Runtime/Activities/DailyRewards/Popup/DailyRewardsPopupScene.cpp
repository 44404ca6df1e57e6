/*
 * Builds the whole popup in code: canvas, panel, item views, reminder and warning, then the trees
 * that bring them to life. Objects come first, because the trees are joined to them by references.
 * The claims' shared parts are made before the items, and the pictures and background sprites are
 * made once and passed to every item. Items start hidden and without a reward; the start-up and
 * update trees get the list's transform and work on it from there. The timer boxes are likewise
 * hidden, with their trees given references to them.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyRewards/DailyRewardsDataChangedRunner.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/CloseDailyRewardsPopupTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutsInstaller.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsCheckActivationTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsItemTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupClaims.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/FreeRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/InitDailyRewardsTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RewardsUiConfiguration.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RvRewardsTimerTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/UpdateDailyRewardsListTree.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/PlayerLivesView.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime::DailyRewardsPopupScene {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

// Sizes are in canvas units. An item's parts are placed by hand against the 960 width, so a change
// here means checking the picture, text and action box offsets in Item.
constexpr Vector2 PanelSize{1020, 1760};
constexpr Vector2 ItemSize{960, 180};
constexpr float ItemGap = 50; // the connectors lie in the gaps
// Distance from the panel's top to the list's. The video timer above is centred at 320 and is 120
// high, so it ends at 380 and leaves 20 free.
constexpr float ListTop = 400;
constexpr Vector2 ActionSize{330, 124}; // the right-hand part of an item: buttons, marks, timer


// A sprite drawn pixel by pixel: `shade` gets coordinates from 0 to 1 (y up).
std::shared_ptr<Engine::Sprite> Picture(int width, int height, const std::function<Color(float, float)>& shade) {
    // Each pixel is shaded at its centre, hence the added 0.5: with a width of 64 the first column
    // is at about 0.008 and the last at about 0.992, never exactly 0 or 1. The thresholds in the
    // shaders below depend on this.
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            texture->SetPixel(x, y, shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                          (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
    // Apply has to follow the last SetPixel, before the sprite is made from the texture.
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f});
}

// A flat rectangle of one colour with a lighter rim.
std::shared_ptr<Engine::Sprite> Background(Color color) {
    // Each channel is raised by 0.2 and capped at 1, so 0.9 becomes 1 and not 1.1.
    const Color rim{std::min(color.r + 0.2f, 1.0f), std::min(color.g + 0.2f, 1.0f), std::min(color.b + 0.2f, 1.0f), 1};
    return Picture(64, 16, [color, rim](float x, float y) {
        // At 64 by 16 this gives a rim one pixel wide on every side: column 0 lies at 0.008 and
        // column 1 at 0.023, row 0 at 0.031 and row 1 at 0.094. Another texture size needs other
        // thresholds.
        const bool edge = x < 0.02f || x > 0.98f || y < 0.07f || y > 0.93f;
        return edge ? rim : color;
    });
}

// A connector pointing down.
std::shared_ptr<Engine::Sprite> Arrow(Color color) {
    return Picture(32, 32, [color](float x, float y) {
        // With y pointing up, the half width is 0.5 at the top edge, 0.25 halfway and 0 at the
        // bottom, which makes the triangle point down. Pixels outside keep the colour and only
        // lose their alpha, so smoothing at the edge does not mix in black.
        const bool inside = std::abs(x - 0.5f) <= y * 0.5f;
        return Color{color.r, color.g, color.b, inside ? 1.0f : 0.0f};
    });
}

// `count` coins side by side and stacked, growing with the band.
std::shared_ptr<Engine::Sprite> Coins(int count) {
    return Picture(48, 48, [count](float x, float y) {
        for (int i = 0; i < count; ++i) {
            // Centres are 0.26 apart around the middle, and odd coins sit 0.16 higher. Three coins
            // are centred at x 0.24, 0.5 and 0.76, and with a radius of 0.22 they just fit; a
            // fourth would push the first to 0.11 and cut it off at the edge.
            const float cx = 0.5f + (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 0.26f;
            const float cy = 0.42f + static_cast<float>(i % 2) * 0.16f;
            const float dx = x - cx;
            const float dy = y - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The first coin that covers the pixel wins, so lower indices lie in front. Distances
            // from 0.17 to 0.22 form the dark ring.
            if (d <= 0.22f) return d >= 0.17f ? Palette::CoinDark : Palette::Coin;
        }
        return Color{0, 0, 0, 0};
    });
}

// The popup's pictures: three coin bands and the built-in reward icons.
std::shared_ptr<RewardsUiConfiguration> Pictures() {
    auto pictures = std::make_shared<RewardsUiConfiguration>();
    // The bands join without a gap, each starting at the bound where the one before ends. An
    // amount of 120 falls in the second band and shows two coins.
    pictures->CoinsConfig = {{0, 50, Coins(1)}, {50, 200, Coins(2)}, {200, 1000000, Coins(3)}};
    const auto icons = RewardsIcons::BuiltIn();
    pictures->HammerBooster = icons->Find("powerup_hammer");
    pictures->ShuffleBooster = icons->Find("powerup_shuffle");
    pictures->HandBooster = icons->Find("powerup_hand");
    pictures->InfinityLife = icons->Find("infinite_life");
    return pictures;
}

// The initialisers draw the five textures when a Looks is created, so Build makes one and passes
// it to all items, which then share the sprites.
struct Looks {
    std::shared_ptr<Engine::Sprite> active = Background(Colour::ActiveItem);
    std::shared_ptr<Engine::Sprite> inactive = Background(Colour::InactiveItem);
    std::shared_ptr<Engine::Sprite> towardsClaimable = Arrow(Colour::PreviousActiveArrow);
    std::shared_ptr<Engine::Sprite> fromClaimed = Arrow(Colour::NextActiveArrow);
    std::shared_ptr<Engine::Sprite> plain = Arrow(Colour::ArrowBlue);
};

// A box of the item's right-hand part, inactive.
GameObject& Action(const char* name, GameObject& item) {
    // Anchored to the middle of the right edge: the centre is 330 / 2 + 30 = 195 to the left,
    // leaving a margin of 30. All boxes made here cover the same place, so the trees should have
    // only one of them active at a time.
    return Look::Box(name, item.GetTransform(), {1, 0.5f}, {-ActionSize.x / 2 - 30, 0}, ActionSize, false);
}

// A mark: a rounded box with its text.
void Mark(GameObject& object, const char* text, Color color, Color textColor = Palette::Text) {
    Look::Shape(object, Look::Shapes::RoundedBox(), color);
    Look::LabelOver(object, "Text", Look::FontSize::Body, textColor).SetText(text);
}

// A timer: its title over the time.
Engine::TextLabel& TimerLabels(GameObject& object, const char* title, const char* textName) {
    Look::Shape(object, Look::Shapes::RoundedBox(), Palette::Bar);
    // The title takes the upper 45 percent and the time the lower 60, so the two areas overlap
    // slightly. The time does not wrap, which keeps it on one line however long it gets.
    Look::Label(Look::Stretched("Title", object.GetTransform(), {0, 0.55f}, {1, 1}), Look::FontSize::Small, Palette::TextDim).SetText(title);
    auto& text = Look::Label(Look::Stretched(textName, object.GetTransform(), {0, 0}, {1, 0.6f}), Look::FontSize::Counter);
    text.SetWordWrap(false);
    return text;
}

// One item view, inactive until the list is built, with its state and trees.
void Item(Engine::SceneBuildContext& context, GameObject& list, int index, const Looks& looks,
          const std::shared_ptr<RewardsUiConfiguration>& pictures, const ClaimParts& shared) {
    // Items are 180 + 50 = 230 apart. Index 2 starts 460 below the list's top, so its centre is at
    // -550.
    const float top = static_cast<float>(index) * (ItemSize.y + ItemGap);
    GameObject& item = Look::Box(ItemObject + std::to_string(index), list.GetTransform(), {0.5f, 1}, {0, -top - ItemSize.y / 2}, ItemSize, false);
    // The background is created before the other children so that they are drawn over it.
    auto& background = Look::Shape(Look::Stretched(ItemBackgroundObject, item.GetTransform(), {0, 0}, {1, 1}), looks.inactive, {1, 1, 1, 1});
    // The sprite stays empty until the item tree sets the reward's picture.
    auto& image = Look::Shape(Look::Box(ItemRewardImageObject, item.GetTransform(), {0, 0.5f}, {105, 0}, {140, 140}), nullptr, {1, 1, 1, 1});
    image.SetPreserveAspect(true);
    // The label is 380 wide and centred at 390, so it runs from 200 to 580. The picture ends at
    // 175 and the action box starts at 960 - 30 - 330 = 600, which keeps the three apart.
    auto& value = Look::Label(Look::Box(ItemRewardValueTextObject, item.GetTransform(), {0, 0.5f}, {200 + 190, 0}, {380, 120}),
                              Look::FontSize::Heading, Palette::Text, Engine::TextAnchor::MiddleLeft);
    value.SetWordWrap(false);
    // Both connectors are centred 25 outside the item, in the middle of the 50 gap, and their
    // height of 44 leaves 3 on either side. An item's lower connector and the next item's upper
    // one therefore share a place.
    auto& arrowTop = Look::Shape(Look::Box(ItemArrowTopObject, item.GetTransform(), {0.5f, 1}, {0, ItemGap / 2}, {70, 44}, false), looks.plain, {1, 1, 1, 1});
    auto& arrowBottom =
        Look::Shape(Look::Box(ItemArrowBottomObject, item.GetTransform(), {0.5f, 0}, {0, -ItemGap / 2}, {70, 44}, false), looks.plain, {1, 1, 1, 1});

    GameObject& collected = Action(ItemCollectedObject, item);
    Mark(collected, CollectedText, Palette::Badge, Colour::ClaimedText);
    GameObject& locked = Action(ItemCollectRvInactiveObject, item);
    Mark(locked, LockedText, Palette::Tile, Palette::TextDim);
    GameObject& freeButtonObject = Action(ItemFreeCollectButtonObject, item);
    auto& freeButton = Look::Button(freeButtonObject, FreeClaimText, Colour::FreeButton, Look::FontSize::Heading);
    GameObject& rvButtonObject = Action(ItemCollectRvButtonObject, item);
    auto& rvButton = Look::Button(rvButtonObject, VideoClaimText, Colour::VideoButton, Look::FontSize::Body);
    // The label right of the video mark.
    if (auto* label = dynamic_cast<Engine::RectTransform*>(&rvButtonObject.GetTransform().GetChild(0))) label->SetOffsetMin({125, 0});
    // The mark is centred at 70 and is 110 wide, so it ends at 125, exactly where the label's left
    // offset begins. It is created after that offset is set, while the label is the button's first
    // child.
    GameObject& videoMark = Look::Box("VideoMark", rvButtonObject.GetTransform(), {0, 0.5f}, {70, 0}, {110, 80});
    Look::Shape(videoMark, Look::Shapes::RoundedBox(), Palette::Badge);
    Look::LabelOver(videoMark, "Text", Look::FontSize::Small).SetText(VideoMarkText);
    GameObject& timer = Action(ItemFreeTimerObject, item);
    auto& timerText = TimerLabels(timer, FreeTimerTitleText, ItemFreeTimerTextObject);
    GameObject& progress = Action(ItemProgressObject, item);
    Mark(progress, ProgressText, Palette::Badge, Palette::TextDim);

    // The view only collects references for the trees. It has to be filled with the same objects
    // that are handed to the claims below, or a claim would change other parts than the redraw
    // does.
    auto& view = item.AddComponent<DailyRewardItemView>();
    view.m_activeBackground = looks.active;
    view.m_inactiveBackground = looks.inactive;
    view.m_previousActiveArrow = looks.towardsClaimable;
    view.m_nextActiveArrow = looks.fromClaimed;
    view.m_arrowBlue = looks.plain;
    view.m_rewardValueText = Ref<Engine::TextLabel>(&value);
    view.m_collectedView = Ref<GameObject>(&collected);
    view.m_freeCollectButtonObject = Ref<GameObject>(&freeButtonObject);
    view.m_collectRvInactiveObject = Ref<GameObject>(&locked);
    view.m_collectRvButtonObject = Ref<GameObject>(&rvButtonObject);
    view.m_arrowTop = Ref<Engine::Image>(&arrowTop);
    view.m_arrowBottom = Ref<Engine::Image>(&arrowBottom);
    view.m_background = Ref<Engine::Image>(&background);
    view.m_rewardImage = Ref<Engine::Image>(&image);
    auto& state = item.AddComponent<DailyRewardItemState>();

    auto& free = item.AddComponent<FreeRewardTree>();
    free.m_itemView = Ref<DailyRewardItemView>(&view);
    free.m_timerView = Ref<GameObject>(&timer);
    free.m_timerText = Ref<Engine::TextLabel>(&timerText);
    // The profile is not set here; the tree looks it up itself when it is injected.
    auto& activation = item.AddComponent<DailyRewardsCheckActivationTree>();
    activation.m_itemView = Ref<DailyRewardItemView>(&view);
    activation.m_itemState = Ref<DailyRewardItemState>(&state);
    auto& tree = item.AddComponent<DailyRewardsItemTree>();
    tree.m_itemView = Ref<DailyRewardItemView>(&view);
    tree.m_itemState = Ref<DailyRewardItemState>(&state);
    tree.m_freeRewardTree = Ref<FreeRewardTree>(&free);
    tree.m_checkActivationTree = Ref<DailyRewardsCheckActivationTree>(&activation);
    tree.m_boosterCollectIcon = shared.boosterIcon;
    tree.m_rewardsUiConfiguration = pictures;

    // The braces fill ItemParts by position. The two buttons have the same type, so swapping them
    // would compile and start the wrong claim.
    DailyRewardsPopupClaims::Item(context, {item, view, state, free, freeButton, rvButton, progress}, shared);
}

// The lives: a pill with the heart and the count, or the infinite sign and the time left.
ShowPlayerLivesBehaviorTree& Lives(GameObject& panel) {
    GameObject& lives = Look::Box(LivesViewObject, panel.GetTransform(), {0.5f, 1}, {230, -210}, {300, 96});
    Look::Shape(lives, Look::Shapes::RoundedBox(), Palette::Badge);
    Look::IconShape(Look::Box("Heart", lives.GetTransform(), {0, 0.5f}, {50, 0}, {70, 70}), Look::Icon::Life);
    // The infinite sign lies exactly over the heart, and the timer below takes the same box as the
    // count. The sign and the timer start hidden, so the plain count shows first.
    GameObject& infinite = Look::Box("InfiniteLives", lives.GetTransform(), {0, 0.5f}, {50, 0}, {70, 70}, false);
    Look::Label(infinite, Look::FontSize::Small, Palette::Text).SetText("\xE2\x88\x9E");
    auto& count = Look::Label(Look::Box("LivesText", lives.GetTransform(), {1, 0.5f}, {-110, 0}, {200, 90}), Look::FontSize::Counter);
    auto& timer = Look::Label(Look::Box("InfiniteLivesTimer", lives.GetTransform(), {1, 0.5f}, {-110, 0}, {200, 90}), Look::FontSize::Small);
    timer.SetWordWrap(false);
    timer.GetGameObject().SetActive(false);
    auto& view = lives.AddComponent<PlayerLivesView>();
    view.m_livesText = Ref<Engine::TextLabel>(&count);
    view.m_timerText = Ref<Engine::TextLabel>(&timer);
    view.m_infiniteLivesView = Ref<GameObject>(&infinite);
    // The tree gets a child object of its own and, with the cache off, is built again for every
    // run.
    auto& show = Engine::GameObject::Create("ShowPlayerLives", &lives.GetTransform()).AddComponent<ShowPlayerLivesBehaviorTree>();
    show.m_disableCache = true;
    show.m_playerLivesView = Ref<PlayerLivesView>(&view);
    return show;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    // Over the lobby, in the dispatcher's context; opened without the dispatcher (alone in a
    // test or a window run) it keeps the application's.
    if (Engine::SceneManager::Current().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded())
        ActivityScenes::UseDispatcherContext(context);
    GameObject& canvas = Look::Canvas(CanvasObject, nullptr, SortingOrder);
    GameObject& dim = Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(dim, nullptr, {0, 0, 0, 0.6f}, true);
    dim.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None); // takes the presses below
    // The panel and the warning are both children of the dimmed layer. The warning is added after
    // the panel, which puts it on top.
    Engine::Transform& root = dim.GetTransform();
    GameObject& panel = Look::Box(PanelObject, root, {0.5f, 0.5f}, {0, 0}, PanelSize);
    Look::Panel(panel);

    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -80}, {760, 110}), Look::FontSize::Heading).SetText(TitleText);
    GameObject& closeObject = Look::Box(CloseButtonObject, panel.GetTransform(), {1, 1}, {-80, -80}, {110, 110});
    Look::Shape(closeObject, Look::Shapes::Circle(), Palette::Bomb, true);
    Look::LabelOver(closeObject, "Text", Look::FontSize::Heading).SetText(CloseText);
    ButtonTree<CloseDailyRewardsPopupTree>(closeObject, closeObject.AddComponent<Engine::Button>());

    SoftCurrencyCounterViewState& coins = SharedViewsLook::CoinsCounter(panel, {0.5f, 1}, {-230, -210});
    // The counter comes from a shared builder, so the object and its text are renamed here to the
    // names this popup uses. The text may be missing and is then skipped.
    coins.GetGameObject().SetName(CoinsViewObject);
    if (auto* amount = coins.m_coinsText.Get()) amount->GetGameObject().SetName(CoinsTextObject);
    ShowPlayerLivesBehaviorTree& lives = Lives(panel);

    // The box starts hidden, so its tree is put on a separate object further down; on the box
    // itself it would sit on an inactive object.
    GameObject& rvTimer = Look::Box(RvTimerObject, panel.GetTransform(), {0.5f, 1}, {0, -320}, {640, 120}, false);
    auto& rvTimerText = TimerLabels(rvTimer, RvTimerTitleText, RvTimerTextObject);

    // n views take n * 180 + (n - 1) * 50, so five take 1100 and end 1500 below the panel's top.
    // The reminder begins at 1760 - 145 = 1615, so a sixth view, ending at 1730, would run into
    // it.
    const float listHeight = ItemViewCount * ItemSize.y + (ItemViewCount - 1) * ItemGap;
    GameObject& list = Look::Box(ListObject, panel.GetTransform(), {0.5f, 1}, {0, -ListTop - listHeight / 2}, {ItemSize.x, listHeight});

    GameObject& reminder = Look::Box("Reminder", panel.GetTransform(), {0.5f, 0}, {0, 100}, {560, 90});
    GameObject& checkbox = Look::Box(CheckboxObject, reminder.GetTransform(), {0, 0.5f}, {45, 0}, {80, 80});
    Look::Shape(checkbox, Look::Shapes::RoundedBox(), Palette::Bar, true);
    // Hidden at first; the toggle tree and the start-up tree both get a reference to it.
    GameObject& checkmark = Look::Box(CheckmarkObject, checkbox.GetTransform(), {0.5f, 0.5f}, {0, 0}, {52, 52}, false);
    Look::Shape(checkmark, Look::Shapes::RoundedBox(), Palette::BarFill);
    Look::Label(Look::Stretched("Text", reminder.GetTransform(), {0.2f, 0}, {1, 1}), Look::FontSize::Body, Palette::Text,
                Engine::TextAnchor::MiddleLeft)
        .SetText(ReminderText);

    // The notifications warning over everything else.
    GameObject& warning = Look::Stretched(WarningPanelObject, root, {0, 0}, {1, 1});
    Look::Shape(warning, nullptr, {0, 0, 0, 0.7f}, true);
    // As with the dimmed layer, a button without a transition takes the presses, so the popup
    // beneath cannot be used while the warning is open.
    warning.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    GameObject& warningPanel = Look::Box("Panel", warning.GetTransform(), {0.5f, 0.5f}, {0, 0}, {880, 700});
    Look::Panel(warningPanel);
    Look::Label(Look::Box("Title", warningPanel.GetTransform(), {0.5f, 1}, {0, -95}, {800, 110}), Look::FontSize::Heading)
        .SetText(WarningTitleText);
    Look::Label(Look::Box("Body", warningPanel.GetTransform(), {0.5f, 0.5f}, {0, 60}, {780, 220}), Look::FontSize::Small)
        .SetText(WarningBodyText);
    // The two buttons are centred 200 to either side and are 360 wide, leaving 40 between them.
    GameObject& allow = Look::Box(WarningButtonObject, warningPanel.GetTransform(), {0.5f, 0}, {-200, 120}, {360, 130});
    auto& allowButton = Look::Button(allow, WarningButtonText, Palette::Button, Look::FontSize::Heading);
    GameObject& later = Look::Box(WarningCloseObject, warningPanel.GetTransform(), {0.5f, 0}, {200, 120}, {360, 130});
    // This button only hides the warning and needs no tree. The listener holds a reference and
    // checks it, so a press after the object is gone does nothing.
    Look::Button(later, WarningCloseText, Palette::ButtonSecondary, Look::FontSize::Heading).onClick.AddListener([target = Ref<GameObject>(&warning)] {
        if (target) target->SetActive(false);
    });
    // Hidden only once its contents are complete; the checkbox's tree holds the reference used to
    // show it.
    warning.SetActive(false);

    // Scene state, then the trees.
    GameObject& state = context.CreateGameObject("DailyRewardsPopupState");
    // The installer needs the coins counter before its Start runs, since Start registers nothing
    // without one. It is also added to the context, so that its bindings take part in the scene's
    // injection.
    auto& installer = state.AddComponent<DailyRewardTimeoutsInstaller>();
    installer.m_currencyCounterViewState = Ref<SoftCurrencyCounterViewState>(&coins);
    context.AddInstaller(installer);

    // Has to come before the item loop, which passes the result to every item. SharedParts is
    // filled by position, and five of its members are plain game objects, so the compiler would
    // not notice two of them swapped.
    ClaimParts shared = DailyRewardsPopupClaims::Shared(context, {panel, warning, warningPanel, checkbox, checkmark, allowButton, coins, lives});
    const Looks looks;
    const auto pictures = Pictures();
    for (int i = 0; i < ItemViewCount; ++i) Item(context, list, i, looks, pictures, shared);

    // The start-up tree gets the list's transform, not the single views; the items are that
    // transform's children, in index order.
    auto& init = StartedTree<InitDailyRewardsTree>(context.CreateGameObject(StartUpObject));
    init.m_showPlayerLivesBehaviorTree = Ref<ShowPlayerLivesBehaviorTree>(&lives);
    init.m_listParent = Ref<Engine::Transform>(&list.GetTransform());
    init.m_checkmarkObject = Ref<GameObject>(&checkmark);

    auto& rv = StartedTree<RvRewardsTimerTree>(context.CreateGameObject(RvTimerTreeObject));
    rv.m_timerView = Ref<GameObject>(&rvTimer);
    rv.m_timerText = Ref<Engine::TextLabel>(&rvTimerText);

    // Unlike the two started trees above, this one gets its runner by hand: the
    // DailyRewardsDataChangedRunner decides when the list is updated. Tree, runner and instruction
    // share one object, which stays separate from the list whose items change.
    GameObject& updateObject = context.CreateGameObject(UpdateListObject);
    auto& update = updateObject.AddComponent<UpdateDailyRewardsListTree>();
    update.m_listParent = Ref<Engine::Transform>(&list.GetTransform());
    auto& updateRunner = updateObject.AddComponent<DailyRewardsDataChangedRunner>();
    updateRunner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&update);
    updateRunner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&updateObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());
}

} // namespace Client::Runtime::DailyRewardsPopupScene
