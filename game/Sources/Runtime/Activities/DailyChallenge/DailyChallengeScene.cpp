/*
 * Builds the daily challenge window in code. Build creates the canvas, the dim layer and the
 * panel, fills the panel with the track, calendar, play area and reminder, and records the parts
 * in DailyChallengeWindowView, through which the trees reach them. It then puts the selected-day
 * state and the behaviour trees on objects of their own and joins them with Refs, so an object has
 * to exist before another can refer to it. The day cell and the page are made once as templates
 * and handed to the start-up tree, which is wired last.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarPageHandler.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CloseDailyChallengeWindowBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarArrowClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeCalendarDayClickRunner.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeDayClickHandlerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengePlayButtonHandlerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeProgressUpdateTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowInitialization.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeWindowTimerTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowComeBackCaptionBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneChest.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneOverlays.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/CalendarSelectedDayState.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/CalendarGrid.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/MilestoneView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/effects/SceneObject/ActivationEffect.h"

namespace Client::Runtime::DailyChallengeScene {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

// The window panel, in canvas units of the reference frame.
constexpr Vector2 PanelSize{1020, 1760};
// Seven columns take 7 * 120 + 6 * 10 = 900 units, which leaves 60 free on each side of the
// 1020-wide panel. The day cell, the week header and the pages' size all follow from the cell size
// and spacing.
constexpr Vector2 CellSize{120, 120};
constexpr Vector2 CellSpacing{10, 10};
constexpr float WeekDaysHeight = 60;
constexpr float PagesTop = 420;   // below the panel's top
// The play area (150 high), the description (120) and the timer (170) share this centre, so they
// start inactive and would cover one another if two were on. The tallest reaches up to 1460 - 85 =
// 1375, below the caption's end at 1355.
constexpr float BottomArea = 1460; // the play buttons', description's and timer's centre, below the top
constexpr int FallbackMilestones = 3;

// A full-screen layer that takes every press on it and does nothing with it.
GameObject& Cover(GameObject& object, Engine::Color color) {
    Look::Shape(object, nullptr, color, true);
    // The shape receives the press and the button, which gets no listener here, swallows it.
    // Without a transition the layer keeps its colour while pressed.
    object.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    return object;
}

// A tree on an object of its own, ticked by that object's yield instruction.
template <typename T>
T& Tree(Engine::SceneBuildContext& context, const std::string& name) {
    // The name is only a label for the object; callers keep the returned reference and wire the
    // tree's fields themselves, since nothing is set here.
    GameObject& object = context.CreateGameObject(name);
    object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    return object.AddComponent<T>();
}

// A button runner on `button`'s object starting `tree` on `instruction`.
void RunOnClick(Engine::Button& button, BTE::ComponentBehaviorTree<>& tree, BTE::BehaviorTreeRunInstruction& instruction) {
    // The runner sits on the button's object, while the tree and the instruction may belong to
    // another object and be shared by several buttons. The three fields are plain references, so
    // both must be created before this call.
    auto& runner = button.GetGameObject().AddComponent<BTE::ButtonRunner>();
    runner.m_button = Ref<Engine::Button>(&button);
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
}

// A box anchored at the panel's top centre, `top` below the top edge.
GameObject& FromTop(const std::string& name, GameObject& panel, float top, Vector2 size, bool active = true) {
    // Y grows upwards from the anchor, hence the minus: a top of 80 puts the box's centre 80 units
    // below the panel's upper edge.
    return Look::Box(name, panel.GetTransform(), {0.5f, 1}, {0, -top}, size, active);
}

// The longest milestone track of the built-in general configuration.
int MilestoneCount() {
    const auto general = LoadConfigurationResource<DailyChallengeGeneralConfiguration>();
    if (!general) return FallbackMilestones;
    // Takes the longer of the two lists so that either track finds enough views: 3 regular and 5
    // FTUE milestones give 5. Missing configuration or two empty lists give the fallback, so the
    // result is at least 1 and MilestoneTrack can divide by it.
    const auto longest = std::max(general->RegularMilestones.size(), general->RegularFTUEMilestones.size());
    return longest > 0 ? static_cast<int>(longest) : FallbackMilestones;
}

// The day-cell template, inactive under `parent`: every picture and label off until a Show
// operation turns it on, all of them inside the click target, so that the target is drawn
// wherever its cell is.
DailyChallengeCalenderDayView& DayTemplate(GameObject& parent) {
    GameObject& cell = Look::Box(DayTemplateObject, parent.GetTransform(), {0.5f, 0.5f}, {0, 0}, CellSize, false);
    GameObject& click = Look::Stretched(ClickButtonObject, cell.GetTransform(), {0, 0}, {1, 1});
    // Fully transparent but still a press target, so the whole cell reacts even where no picture
    // is shown. The button's transition is off because there is no visible colour to change.
    Look::Shape(click, nullptr, {0, 0, 0, 0}, true);
    auto& button = click.AddComponent<Engine::Button>();
    button.SetTransition(Engine::Selectable::Transition::None);
    const auto picture = [&](const char* name, Vector2 min, Vector2 max, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
        // The corners are fractions of the click target. For the available-day background, 0.04 to
        // 0.96 of a 120-unit cell leaves a margin of 4.8 on each side, while the selected-day
        // background fills the cell from 0 to 1.
        GameObject& object = Look::Stretched(name, click.GetTransform(), min, max);
        Engine::Image& image = Look::Shape(object, std::move(sprite), color);
        object.SetActive(false);
        return Ref<Engine::Image>(&image);
    };
    const auto label = [&](const char* name, Engine::Color color) {
        Engine::TextLabel& text = Look::LabelOver(click, name, Look::FontSize::Small, color);
        text.GetGameObject().SetActive(false);
        return Ref<Engine::TextLabel>(&text);
    };
    auto& view = cell.AddComponent<DailyChallengeCalenderDayView>();
    view.m_availableDayBackground = picture(AvailableDayBackgroundObject, {0.04f, 0.04f}, {0.96f, 0.96f}, Look::Shapes::RoundedBox(),
                                            CellColour::AvailableDay);
    view.m_selectedDayBackground = picture(SelectedDayBackgroundObject, {0, 0}, {1, 1}, Look::Shapes::RoundedBox(), CellColour::SelectedDay);
    view.m_selectedDayBeforeBackground = picture(SelectedDayBeforeBackgroundObject, {0, 0}, {1, 1}, Look::Shapes::RoundedBox(),
                                                 CellColour::SelectedDayBefore);
    view.m_completedImage = picture(CompletedImageObject, {0.1f, 0.1f}, {0.9f, 0.9f}, Look::Shapes::Circle(), CellColour::Completed);
    view.m_dayNumberText = label(DayNumberTextObject, Palette::Text);
    view.m_lockedDayNumberText = label(LockedDayNumberTextObject, Palette::TextDim);
    // Placed in the upper right corner: 0.64 to 0.96 of 120 is 76.8 to 115.2, a mark of 38.4 units
    // that leaves the cell's middle to the number.
    view.m_lockImage = picture(LockImageObject, {0.64f, 0.64f}, {0.96f, 0.96f}, Look::Shapes::RoundedBox(), CellColour::Lock);
    view.m_lockedPreviousMonthImage = picture(LockedPreviousMonthImageObject, {0.12f, 0.12f}, {0.88f, 0.88f}, Look::Shapes::RoundedBox(),
                                              CellColour::LockedPreviousMonth);
    view.m_clickButton = Ref<Engine::Button>(&button);
    auto& complete = cell.AddComponent<Effects::ActivationEffect>();
    // Reads m_completedImage back from the view, so this has to stay after the assignment above.
    // The effect targets the picture's object, which picture() left inactive, and not the image
    // component.
    complete.m_target = Ref<GameObject>(&view.m_completedImage->GetGameObject());
    view.m_showCompleteEffect = Effects::EffectRef(&complete);
    return view;
}

// The page template, inactive under the pages' parent: the weekday letters (the page's own
// child) over the cells' grid.
GameObject& PageTemplate(Engine::Transform& pages) {
    GameObject& page = Look::Stretched(PageTemplateObject, pages, {0, 0}, {1, 1});
    // Half the header's height below the page's top, so that the box, placed by its centre,
    // touches the upper edge.
    GameObject& header = Look::Box(WeekDaysObject, page.GetTransform(), {0.5f, 1}, {0, -WeekDaysHeight / 2},
                                   {7 * CellSize.x + 6 * CellSpacing.x, WeekDaysHeight});
    for (std::size_t i = 0; i < WeekDayLetters.size(); ++i) {
        // The centre of column i, measured from the header's left edge with the same step as the
        // cells: 0 gives 60, 1 gives 190 and 6 gives 840, whose 120-wide box ends at 900, the
        // header's full width.
        const float x = static_cast<float>(i) * (CellSize.x + CellSpacing.x) + CellSize.x / 2;
        Look::Label(Look::Box(std::string("Day") + std::to_string(i), header.GetTransform(), {0, 0.5f}, {x, 0}, {CellSize.x, WeekDaysHeight}),
                    Look::FontSize::Small, Palette::TextDim)
            .SetText(WeekDayLetters[i]);
    }
    auto& grid = page.AddComponent<CalendarGrid>();
    grid.m_header = Ref<GameObject>(&header);
    grid.m_cellSize = CellSize;
    grid.m_spacing = CellSpacing;
    // The header and one gap, 60 + 10 = 70. Build counts the same 70 when it sizes the pages'
    // parent, so a change to this sum belongs in both places.
    grid.m_headerHeight = WeekDaysHeight + CellSpacing.y;
    page.SetActive(false);
    return page;
}

// An arrow button: a triangle pointing left (-1) or right (+1).
Engine::Button& Arrow(const char* name, GameObject& panel, float direction) {
    // The direction also picks the side: -1 anchors to the panel's left edge and moves 100
    // inwards, +1 anchors to the right edge and moves 100 back. Both sit at 340 below the top,
    // level with the month text, and start inactive.
    GameObject& object = Look::Box(name, panel.GetTransform(), {direction < 0 ? 0.0f : 1.0f, 1}, {-direction * 100, -340}, {110, 110}, false);
    Look::Shape(object, Look::Shapes::Circle(), Palette::ButtonSecondary, true);
    GameObject& head = Look::Box("Head", object.GetTransform(), {0.5f, 0.5f}, {direction * 4, 0}, {56, 56});
    Look::Shape(head, Look::Shapes::Triangle(), Palette::Text);
    // The unrotated triangle points up and a positive angle turns it anticlockwise, so 90 makes it
    // point left and -90 right.
    head.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, direction < 0 ? 90.0f : -90.0f));
    return object.AddComponent<Engine::Button>();
}

// The track: per milestone a slider for its segment and the milestone's view at the end.
void MilestoneTrack(GameObject& panel, DailyChallengeWindowView& view, int count) {
    constexpr float Width = 900;
    GameObject& track = FromTop("MilestoneTrack", panel, 210, {Width, 110});
    // The count must be at least 1, which MilestoneCount ensures.
    const float segment = Width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const float end = segment * static_cast<float>(i + 1);
        // With three milestones a segment is 300 wide. The first ends at 300, so its bar is
        // centred at 300 - 150 - 45 = 105 and covers 5 to 205, and its milestone, centred at 250,
        // covers 200 to 300. The bar thus runs 5 units into the circle and leaves no gap.
        GameObject& bar = Look::Box(SliderObject + n, track.GetTransform(), {0, 0.5f}, {end - segment / 2 - 45, 0}, {segment - 100, 36});
        view.m_progressSliders.emplace_back(&Look::Bar(bar));
        GameObject& milestone = Look::Box(MilestoneObject + n, track.GetTransform(), {0, 0.5f}, {end - 50, 0}, {100, 100});
        Look::Shape(milestone, Look::Shapes::Circle(), Palette::Accent);
        auto& day = Look::LabelOver(milestone, "Day", Look::FontSize::Small, Palette::TextDark);
        GameObject& check = Look::Box("RewardCheckbox", milestone.GetTransform(), {1, 1}, {-10, -10}, {44, 44}, false);
        Look::Shape(check, Look::Shapes::Circle(), Palette::BarFill);
        auto& milestoneView = milestone.AddComponent<MilestoneView>();
        milestoneView.m_rewardCheckbox = Ref<GameObject>(&check);
        milestoneView.m_milestoneDay = Ref<Engine::TextLabel>(&day);
        milestoneView.m_canvasGroup = Ref<Engine::CanvasGroup>(&milestone.AddComponent<Engine::CanvasGroup>());
        // The slider and the view of a milestone are appended in the same pass, so index i means
        // the same milestone in both lists, from left to right.
        view.m_milestoneViews.emplace_back(&milestoneView);
    }
}

// A full-screen overlay with a panel and its title, inactive.
GameObject& Overlay(const char* name, Engine::Transform& root, const char* title, Vector2 size) {
    GameObject& overlay = Cover(Look::Stretched(name, root, {0, 0}, {1, 1}), {0, 0, 0, 0.7f});
    // The panel has to be the overlay's first child: Build fetches it with GetChild(0) to add the
    // information text and button.
    GameObject& panel = Look::Box("Panel", overlay.GetTransform(), {0.5f, 0.5f}, {0, 0}, size);
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -100}, {size.x - 80, 110}), Look::FontSize::Heading).SetText(title);
    overlay.SetActive(false);
    return overlay;
}

} // namespace

void Build(Engine::SceneBuildContext& context) {
    // Over the lobby, in the dispatcher's context (Play asks it for the game field); opened
    // without the dispatcher (alone in a test or a window run) it keeps the application's.
    if (Engine::SceneManager::Current().GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded())
        ActivityScenes::UseDispatcherContext(context);
    GameObject& canvas = Look::Canvas(CanvasObject, nullptr, SortingOrder);
    // The dim layer is the parent of the window and of both overlays, and as a Cover it keeps
    // presses beside the window from reaching what lies beneath.
    Engine::Transform& root = Cover(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), {0, 0, 0, 0.6f}).GetTransform();
    GameObject& panel = Look::Box(WindowObject, root, {0.5f, 0.5f}, {0, 0}, PanelSize);
    Look::Panel(panel);
    // Added before the parts it refers to, because MilestoneTrack and the steps below fill its
    // fields as they create each object.
    auto& view = panel.AddComponent<DailyChallengeWindowView>();
    view.m_popupCanvasGroup = Ref<Engine::CanvasGroup>(&panel.AddComponent<Engine::CanvasGroup>());
    auto& appear = panel.AddComponent<Effects::ActivationEffect>();
    appear.m_target = Ref<GameObject>(&panel);
    view.m_appearanceEffect = Effects::EffectRef(&appear);

    Look::Label(FromTop("Title", panel, 80, {760, 110}), Look::FontSize::Heading).SetText(TitleText);
    GameObject& closeObject = Look::Box(CloseButtonObject, panel.GetTransform(), {1, 1}, {-80, -80}, {110, 110});
    Look::Shape(closeObject, Look::Shapes::Circle(), Palette::Bomb, true);
    Look::LabelOver(closeObject, "Text", Look::FontSize::Heading).SetText(CloseText);
    auto& closeButton = closeObject.AddComponent<Engine::Button>();

    // The number of sliders and views is fixed here from the built-in configuration, before any
    // player data is looked at.
    MilestoneTrack(panel, view, MilestoneCount());

    view.m_arrowLeft = Ref<Engine::Button>(&Arrow(ArrowLeftObject, panel, -1));
    view.m_arrowRight = Ref<Engine::Button>(&Arrow(ArrowRightObject, panel, +1));
    view.m_monthText = Ref<Engine::TextLabel>(&Look::Label(FromTop(MonthTextObject, panel, 340, {700, 110}), Look::FontSize::Heading));

    // Room for six weeks: 7 * 120 + 6 * 10 = 900 wide and 60 + 10 + 6 * 120 + 5 * 10 = 840 high. A
    // four-week page needs only 60 + 10 + 4 * 120 + 3 * 10 = 580, which leaves 260, two rows with
    // their gaps.
    const Vector2 pagesSize{7 * CellSize.x + 6 * CellSpacing.x, WeekDaysHeight + CellSpacing.y + 6 * CellSize.y + 5 * CellSpacing.y};
    GameObject& pages = Look::Box(PagesParentObject, panel.GetTransform(), {0.5f, 1}, {0, -PagesTop - pagesSize.y / 2}, pagesSize);
    view.m_pagesParent = Ref<Engine::Transform>(&pages.GetTransform());
    GameObject& pageTemplate = PageTemplate(pages.GetTransform());
    // Below the tallest page: a four-week page leaves two rows free, a five-week page one.
    view.m_spacer4Weeks = Ref<GameObject>(&FromTop(Spacer4WeeksObject, panel, PagesTop + pagesSize.y + 10, {pagesSize.x, 10}, false));
    view.m_spacer5Weeks = Ref<GameObject>(&FromTop(Spacer5WeeksObject, panel, PagesTop + pagesSize.y + 10, {pagesSize.x, 10}, false));

    // The 840 is the pages' height written out, so it has to follow any change to cell size,
    // spacing or header height. The centre lies at 420 + 840 + 50 = 1310 and the box covers 1265
    // to 1355, between the sixth row's end at 1260 and the play area.
    GameObject& caption = FromTop(CaptionObject, panel, PagesTop + 840 + 50, {640, 90}, false);
    Look::Shape(caption, Look::Shapes::RoundedBox(), Palette::Badge);
    Look::Label(Look::Stretched("Title", caption.GetTransform(), {0.04f, 0}, {0.5f, 1}), Look::FontSize::Small, Palette::TextDim)
        .SetText(CaptionTitleText);
    auto& captionText = Look::Label(Look::Stretched(CaptionTextObject, caption.GetTransform(), {0.5f, 0}, {0.96f, 1}), Look::FontSize::Counter);

    GameObject& playParent = FromTop(PlayButtonParentObject, panel, BottomArea, {PanelSize.x - 60, 150}, false);
    view.m_playButtonParent = Ref<GameObject>(&playParent);
    GameObject& free = Look::Box(PlayButtonFreeObject, playParent.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 130});
    auto& freeButton = Look::Button(free, PlayText, Palette::Button, Look::FontSize::Heading);
    view.m_playButtonFree = Ref<GameObject>(&free);
    // The ad button takes the same spot as the free one. The free button starts on and this one
    // off, so turning on the parent alone shows a single button.
    GameObject& ad = Look::Box(PlayButtonAdObject, playParent.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 130}, false);
    // Look::Button puts the label in as the object's first child, which the next step relies on to
    // move its left edge to 150.
    auto& adButton = Look::Button(ad, PlayText, Palette::ButtonSecondary, Look::FontSize::Heading);
    // The label right of the video mark.
    if (auto* label = dynamic_cast<Engine::RectTransform*>(&ad.GetTransform().GetChild(0))) label->SetOffsetMin({150, 0});
    // Centred at 80 and 130 wide, the mark covers 15 to 145 from the button's left edge and so
    // ends just before the label's area. Added after the button's label, it leaves that label as
    // child 0.
    GameObject& videoMark = Look::Box("VideoMark", ad.GetTransform(), {0, 0.5f}, {80, 0}, {130, 90});
    Look::Shape(videoMark, Look::Shapes::RoundedBox(), Palette::Badge);
    Look::LabelOver(videoMark, "Text", Look::FontSize::Small).SetText(VideoText);
    view.m_playButtonAd = Ref<GameObject>(&ad);
    // Clear of the button: the badge covers 260 to 440 right of the centre, while either play
    // button ends at 210 and the parent at 480.
    GameObject& hard = Look::Box(HardBadgeObject, playParent.GetTransform(), {0.5f, 0.5f}, {350, 0}, {180, 80}, false);
    Look::Shape(hard, Look::Shapes::RoundedBox(), Palette::Bomb);
    Look::LabelOver(hard, "Text", Look::FontSize::Small).SetText(HardText);
    view.m_isHardLevelBadge = Ref<GameObject>(&hard);

    GameObject& description = FromTop(DescriptionObject, panel, BottomArea, {PanelSize.x - 80, 120}, false);
    Look::Label(description, Look::FontSize::Body, Palette::TextDim).SetText(DescriptionTextValue);
    view.m_descriptionText = Ref<GameObject>(&description);
    GameObject& timer = FromTop(TimerObject, panel, BottomArea, {640, 170}, false);
    Look::Shape(timer, Look::Shapes::RoundedBox(), Palette::Bar);
    Look::Label(Look::Stretched("Title", timer.GetTransform(), {0, 0.55f}, {1, 1}), Look::FontSize::Small, Palette::TextDim)
        .SetText(TimerTitleText);
    auto& timerText = Look::Label(Look::Stretched(TimerTextObject, timer.GetTransform(), {0, 0}, {1, 0.6f}), Look::FontSize::Heading);
    view.m_timerObject = Ref<GameObject>(&timer);
    // The tutorial's pointer, left of the free play button, pointing at it.
    GameObject& tutorial = Look::Box(TutorialObject, panel.GetTransform(), {0.5f, 1}, {-290, -BottomArea}, {80, 80}, false);
    Look::Shape(tutorial, Look::Shapes::Triangle(), Palette::Accent);
    // Turns the upward triangle clockwise to point right. It covers -330 to -250 from the panel's
    // centre, and the button starts at -210.
    tutorial.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, -90));
    view.m_tutorialObject = Ref<GameObject>(&tutorial);

    // Anchored to the panel's bottom edge, unlike the parts above. Inside it the checkbox covers 5
    // to 65 and the text starts at 0.17 * 520 = 88.4, so the two do not touch.
    GameObject& reminder = Look::Box("Reminder", panel.GetTransform(), {0.5f, 0}, {0, 90}, {520, 70});
    GameObject& box = Look::Box("Checkbox", reminder.GetTransform(), {0, 0.5f}, {35, 0}, {60, 60});
    Look::Shape(box, Look::Shapes::RoundedBox(), Palette::Bar);
    GameObject& checkmark = Look::Box(ReminderCheckmarkObject, box.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
    Look::Shape(checkmark, Look::Shapes::RoundedBox(), Palette::BarFill);
    Look::Label(Look::Stretched("Text", reminder.GetTransform(), {0.17f, 0}, {1, 1}), Look::FontSize::Small, Palette::Text,
                Engine::TextAnchor::MiddleLeft)
        .SetText(ReminderText);

    // Both overlays hang under the dim layer and not under the panel, so that they stretch over
    // the full screen and are not bound to the window's size.
    GameObject& claim = Overlay(RewardClaimOverlayObject, root, RewardClaimText, {900, 600});
    view.m_rewardClaimOverlay = Ref<GameObject>(&claim);
    GameObject& info = Overlay(InfoOverlayObject, root, InfoTitleText, {920, 900});
    // Child 0 is the panel that Overlay created; the body and the close button must go into it to
    // be placed relative to its edges.
    GameObject& infoPanel = info.GetTransform().GetChild(0).GetGameObject();
    // Heights above the 900-high panel's bottom edge: the close button covers 45 to 175, this body
    // 240 to 700 and the title 745 to 855. A longer text has to keep within its 460 units to stay
    // clear of both.
    Look::Label(Look::Box("Body", infoPanel.GetTransform(), {0.5f, 0.5f}, {0, 20}, {800, 460}), Look::FontSize::Body).SetText(InfoBodyText);
    GameObject& infoClose = Look::Box(InfoOverlayCloseObject, infoPanel.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    auto& infoCloseButton = Look::Button(infoClose, InfoCloseText, Palette::Button, Look::FontSize::Heading);
    view.m_infoOverlay = Ref<GameObject>(&info);

    // Outside the pages, so that only pages are their children once the template is detached.
    GameObject& templates = Look::Box("Templates", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, CellSize, false);
    DailyChallengeCalenderDayView& dayTemplate = DayTemplate(templates);
    dayTemplate.GetGameObject().SetActive(true); // its copies are active; the inactive parent hides it

    // State and trees.
    auto& selectedDay = context.CreateGameObject("CalendarSelectedDay").AddComponent<CalendarSelectedDayState>();
    const Ref<DailyChallengeWindowView> windowView(&view);

    // The trees are made in the order of their references: the caption first, then the day click
    // that uses it, then the page handler that uses the day click, then the arrow runner that uses
    // the page handler.
    auto& captionTree = Tree<ShowComeBackCaptionBehaviorTree>(context, "ShowComeBackCaption");
    captionTree.m_captionObject = Ref<GameObject>(&caption);
    captionTree.m_captionText = Ref<Engine::TextLabel>(&captionText);

    auto& dayClick = Tree<DailyChallengeDayClickHandlerTree>(context, "DayClickHandler");
    dayClick.m_windowView = windowView;
    dayClick.m_calendarSelectedDayState = Ref<CalendarSelectedDayState>(&selectedDay);
    dayClick.m_showComeBackCaptionBehaviorTree = Ref<ShowComeBackCaptionBehaviorTree>(&captionTree);

    // Only the cell template exists at this point, so no day button is connected here. The
    // start-up tree receives both this runner and the template.
    GameObject& dayRunnerObject = context.CreateGameObject("DayClickRunner");
    auto& dayRunner = dayRunnerObject.AddComponent<DailyChallengeCalendarDayClickRunner>();
    dayRunner.m_tree = Ref<DailyChallengeDayClickHandlerTree>(&dayClick);
    dayRunner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&dayRunnerObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    auto& pageHandler = Tree<CalendarPageHandler>(context, "CalendarPageHandler");
    pageHandler.m_dailyChallengeWindowView = windowView;
    pageHandler.m_dayClickHandlerTree = Ref<CalendarPageHandler::DayClickTree>(&dayClick);

    GameObject& arrowRunnerObject = context.CreateGameObject("ArrowClickRunner");
    auto& arrowRunner = arrowRunnerObject.AddComponent<DailyChallengeCalendarArrowClickRunner>();
    arrowRunner.m_tree = Ref<CalendarPageHandler>(&pageHandler);
    // Copies the references the view already holds, so both arrows must have been created and
    // recorded before this.
    arrowRunner.m_arrowLeft = view.m_arrowLeft;
    arrowRunner.m_arrowRight = view.m_arrowRight;
    arrowRunner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&arrowRunnerObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());

    auto& video = Tree<ShowRewardedVideoTree>(context, "RewardedVideo");
    // Set up by hand and not through Tree, because the yield instruction is needed by name: both
    // play buttons' runners have to be given this same one.
    GameObject& playObject = context.CreateGameObject("PlayButtonHandler");
    auto& playInstruction = playObject.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& play = playObject.AddComponent<DailyChallengePlayButtonHandlerTree>();
    play.m_windowView = windowView;
    // The same state object the day-click tree holds, so that both trees work on one selected day.
    // A second instance would separate the day clicked from the day played.
    play.m_calendarSelectedDayState = Ref<CalendarSelectedDayState>(&selectedDay);
    play.m_showRewardedVideoTree = Ref<BTE::ComponentBehaviorTree<ShowRewardedVideoInput>>(&video);
    // One run for both buttons: a press while a play runs is refused.
    RunOnClick(freeButton, play, playInstruction);
    RunOnClick(adButton, play, playInstruction);

    ButtonTree<CloseDailyChallengeWindowBehaviorTree>(closeObject, closeButton);

    // The midnight timer lies at the root: it outlives the window it reloads.
    GameObject& timerObject = context.CreateGameObject(WindowTimerObject);
    timerObject.AddComponent<BTE::BehaviorTreeYieldInstruction>();
    auto& timerTree = timerObject.AddComponent<DailyChallengeWindowTimerTree>();
    // The label belongs to the timer box in the panel, while the tree that refers to it lies on a
    // separate object.
    timerTree.m_timerText = Ref<Engine::TextLabel>(&timerText);

    // The values in braces are matched by position. The panel, the box and the checkmark are all
    // GameObject references, so swapping two of them could go unnoticed when compiling.
    ShowInfoOverlayTree& infoTree = DailyChallengeSceneOverlays::Build(context, {root, panel, view, infoCloseButton, box, checkmark});
    DailyChallengeProgressUpdateTree& progress = DailyChallengeSceneChest::Build(context, view);

    // Comes last because its fields refer to the templates, the runner and the trees made above,
    // including the two returned by the overlay and chest builders.
    auto& startUp = StartedTree<DailyChallengeWindowInitialization>(context.CreateGameObject(StartUpObject));
    startUp.m_dayItemTemplate = Ref<DailyChallengeCalenderDayView>(&dayTemplate);
    startUp.m_pageTemplate = Ref<GameObject>(&pageTemplate);
    startUp.m_dailyChallengeCalendarDayClickRunner = Ref<DailyChallengeCalendarDayClickRunner>(&dayRunner);
    startUp.m_dailyChallengeWindowView = windowView;
    startUp.m_calendarPageHandler = Ref<CalendarPageHandler>(&pageHandler);
    // Held through the IDailyChallengeProgressTree interface, so the start-up tree does not depend
    // on the concrete progress tree.
    startUp.m_progressUpdateTree = Ref<IDailyChallengeProgressTree>(&progress);
    startUp.m_dailyChallengeWindowTimerTree = Ref<DailyChallengeWindowTimerTree>(&timerTree);
    startUp.m_infoOverlayTree = Ref<ShowInfoOverlayTree>(&infoTree);
    // The same checkmark object that was passed to the overlay builder, so both places act on one
    // mark. It was created inactive, which shows the reminder as off until something turns it on.
    startUp.m_enableNotificationsCheck = Ref<GameObject>(&checkmark);
}

} // namespace Client::Runtime::DailyChallengeScene
