/*
 * Checks the building blocks of the presenters one at a time: showing and hiding, template copies,
 * refreshing, the menu window, dragging, focus and stacked layout. Small probe types count the
 * calls they receive, and the tests set component members directly and call the pointer handlers
 * themselves. Components that act on waking are put on an inactive object, configured, and woken
 * by activating it. Time moves only through driver.Step, so refresh counts are exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventData.h"
#include "packages/debugmenu/Core/Presenters/BaseDebugMenuPresenter.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/Focusable.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"
#include "packages/debugmenu/Core/Presenters/Refresher.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"
#include "packages/debugmenu/Core/Registry/IDebugMenu.h"
#include "packages/debugmenu/Core/Registry/IDebugMenuViewer.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

// Counts every Hide call, including the one made on waking, and then passes it on to the base so
// that normal behaviour is kept.
class FrameworkProbePresenter final : public TargetPresenter<std::shared_ptr<int>> {
public:
    int hides = 0;
    void Hide(bool actuallyHide = true) override {
        ++hides;
        TargetPresenter::Hide(actuallyHide);
    }
    // A copy has to keep the derived type, or its Hide calls would go uncounted. The copy
    // constructor also brings along the template's count, so it is reset and each copy counts from
    // its own waking.
    std::shared_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_shared<FrameworkProbePresenter>(*this);
        copy->hides = 0;
        return copy;
    }
};

struct FrameworkCountingRefreshable final : IRefreshable {
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

// The smallest menu that can be activated and shown; it adds nothing to the base, so the window
// test sees base behaviour alone.
class FrameworkMenu final : public BaseDebugMenu<IDebugMenuViewer<FrameworkMenu>> {};

class FrameworkMenuWindow final : public BaseDebugMenuPresenter<FrameworkMenu> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FrameworkMenuWindow>(*this); }
};

using PresenterFramework = PresenterTest;

TEST_F(PresenterFramework, ShowAndHideSwitchTheContentAndNotify) {
    Engine::GameObject& holder = Element("Holder", {}, {100, 100}).GetGameObject();
    // Keeps the presenters below from waking when they are added. They read m_hideOnAwake and
    // m_content on waking, so both must be set before the holder is activated.
    holder.SetActive(false);
    Engine::RectTransform& kept = Element("Kept", {}, {10, 10}, &dynamic_cast<Engine::RectTransform&>(holder.GetTransform()));
    Engine::RectTransform& keptContent = Element("Content", {}, {10, 10}, &kept);
    auto& visible = kept.GetGameObject().AddComponent<FrameworkProbePresenter>();
    visible.m_hideOnAwake = false;
    visible.m_content = Engine::Ref<Engine::GameObject>(&keptContent.GetGameObject());
    Engine::RectTransform& plain = Element("Plain", {}, {10, 10}, &dynamic_cast<Engine::RectTransform&>(holder.GetTransform()));
    // Left with its default settings and no content object, which makes its own game object the
    // thing that is switched.
    auto& hidden = plain.GetGameObject().AddComponent<FrameworkProbePresenter>();
    holder.SetActive(true);

    EXPECT_TRUE(keptContent.GetGameObject().ActiveSelf()) << "m_hideOnAwake false stays visible";
    // Visible content is not the same as being shown: IsShown follows the target, and none has
    // been given yet.
    EXPECT_FALSE(visible.IsShown());
    EXPECT_FALSE(plain.GetGameObject().ActiveSelf()) << "without m_content the own object hides";

    int hideEvents = 0;
    int onHide = 0;
    // Hiding is announced through two channels, the HideEvent signal and the m_onHide listener,
    // and both must fire.
    Engine::Connection c = visible.HideEvent().Connect([&] { ++hideEvents; });
    visible.m_onHide.AddListener([&] { ++onHide; });

    hidden.Show(nullptr);
    EXPECT_TRUE(plain.GetGameObject().ActiveSelf()) << "a null target shows the content";
    EXPECT_FALSE(hidden.IsShown());

    visible.Show(std::make_shared<int>(3));
    EXPECT_TRUE(visible.IsShown());
    // Drops the target and notifies while leaving the content on, so IsShown turns false although
    // the object is still visible.
    visible.Hide(false);
    EXPECT_FALSE(visible.IsShown());
    EXPECT_TRUE(keptContent.GetGameObject().ActiveSelf()) << "Hide(false) keeps the content";
    EXPECT_EQ(hideEvents, 1);
    EXPECT_EQ(onHide, 1);
    // Already without a target, yet Hide still switches off the content and announces again.
    // Listeners must therefore cope with repeated hide events.
    visible.Hide(true);
    EXPECT_FALSE(keptContent.GetGameObject().ActiveSelf());
    EXPECT_EQ(hideEvents, 2);
}

TEST_F(PresenterFramework, FactoryCopiesItsTemplateAndPrunesDestroyedEntries) {
    auto& probeTemplate = Element("Probe", {}, {10, 10}, &templates).GetGameObject().AddComponent<FrameworkProbePresenter>();
    PresentersFactory<FrameworkProbePresenter> factory;
    // A factory without a template ignores the request instead of failing, so it can be used
    // before it is configured.
    factory.Create(1);
    EXPECT_EQ(factory.Count(), 0) << "no template, nothing made";
    factory.m_viewerTemplate = Engine::Ref<FrameworkProbePresenter>(&probeTemplate);
    factory.m_parent = Engine::Ref<Engine::Transform>(&list);
    // Zero and negative counts create nothing.
    factory.Create(0);
    factory.Create(-3);
    EXPECT_EQ(factory.Count(), 0);
    factory.Create(3);
    ASSERT_EQ(factory.Count(), 3);
    for (const auto& viewer : factory) {
        EXPECT_EQ(viewer->GetTransform().Parent(), &list);
        EXPECT_FALSE(viewer->GetGameObject().ActiveSelf()) << "a copy wakes hidden";
        // One call, made as the copy woke. The count starts at zero because Clone resets it.
        EXPECT_EQ(viewer->hides, 1);
    }
    // Held by reference, not by index, because its index drops from 1 to 0 once the first entry is
    // pruned.
    const Engine::Ref<FrameworkProbePresenter> second = factory[1];
    // Destroys the object without telling the factory, which must notice the dead entry by itself.
    // HideAll removes it and hides the two others, taking second from 1 hide to 2.
    Engine::DestroyImmediate(Engine::Ref<Engine::GameObject>(&factory[0]->GetGameObject()));
    factory.HideAll();
    ASSERT_EQ(factory.Count(), 2);
    EXPECT_EQ(factory[0], second);
    EXPECT_EQ(second->hides, 2);
}

TEST_F(PresenterFramework, RefresherRunsWhileItsListHasEntries) {
    auto& refresher = Element("Refresher", {}, {10, 10}).GetGameObject().AddComponent<Refresher>();
    // Nulls are filtered out on the way in, so the list is empty at once.
    refresher.Begin({nullptr, nullptr});
    EXPECT_TRUE(refresher.Refreshables().empty());
    driver.Step();
    EXPECT_FALSE(refresher.IsRefreshing()) << "only nulls: the routine ends at its first step";

    auto a = std::make_shared<FrameworkCountingRefreshable>();
    auto b = std::make_shared<FrameworkCountingRefreshable>();
    refresher.Begin({a, nullptr, b});
    EXPECT_EQ(a->refreshes, 1) << "the first step runs at Begin";
    // One refresh at Begin plus one for each of the three steps gives 4.
    driver.Step(3);
    EXPECT_EQ(a->refreshes, 4);
    EXPECT_EQ(b->refreshes, 4);

    // Neither a duplicate nor a null is added, so the size stays 2 and a is still refreshed once
    // per step.
    refresher.Add(a);
    refresher.Add(nullptr);
    EXPECT_EQ(refresher.Refreshables().size(), 2u);
    // Emptying the list does not need End: the routine stops by itself on a later step, and b
    // stays at 4.
    refresher.Remove(a);
    refresher.Remove(b);
    driver.Step(2);
    EXPECT_FALSE(refresher.IsRefreshing());
    EXPECT_EQ(b->refreshes, 4);

    // Restarting runs the first refresh inside Add, which takes b from 4 to 5 before any step.
    refresher.Add(b);
    EXPECT_TRUE(refresher.IsRefreshing()) << "an idle refresher restarts on Add";
    EXPECT_EQ(b->refreshes, 5);
    driver.Step();
    EXPECT_EQ(b->refreshes, 6);
    // End clears the list as well as stopping the routine, so b stays at 6.
    refresher.End();
    driver.Step();
    EXPECT_EQ(b->refreshes, 6);
    EXPECT_TRUE(refresher.Refreshables().empty());
}

TEST_F(PresenterFramework, MenuWindowCollapsesClosesAndIgnoresClicksWhileDragging) {
    Engine::GameObject& holder = Element("Window", {}, {400, 400}).GetGameObject();
    // The window must wake with its header, body, draggable and button already assigned, so it
    // stays inactive until they are.
    holder.SetActive(false);
    auto& windowRect = dynamic_cast<Engine::RectTransform&>(holder.GetTransform());
    auto& header = Element("Header", {0, 180}, {400, 40}, &windowRect).GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto& body = Element("Body", {0, -20}, {400, 360}, &windowRect).GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto& drag = header.GetGameObject().AddComponent<Draggable>();
    // The handle sits on the header, but dragging it moves the whole window.
    drag.m_movable = Engine::Ref<Engine::RectTransform>(&windowRect);
    auto& collapse = Element("Collapse", {150, 180}, {40, 40}, &windowRect).GetGameObject().AddComponent<Engine::Button>();
    auto& window = holder.AddComponent<FrameworkMenuWindow>();
    window.m_header = Engine::Ref<Engine::CanvasGroup>(&header);
    window.m_center = Engine::Ref<Engine::CanvasGroup>(&body);
    window.m_draggable = Engine::Ref<Draggable>(&drag);
    window.m_collapseButton = Engine::Ref<Engine::Button>(&collapse);
    holder.SetActive(true);
    EXPECT_FALSE(holder.ActiveSelf());

    FrameworkMenu menu;
    window.Show(&menu);
    ASSERT_TRUE(holder.ActiveSelf());
    // Collapsing switches off the body and dims the header to half; expanding restores both.
    collapse.onClick.Invoke();
    EXPECT_FALSE(body.GetGameObject().ActiveSelf());
    EXPECT_EQ(header.Alpha(), 0.5f);

    Engine::PointerEventData pointer;
    // The canvas centre is at 400, 300 and the header lies 180 above it, so this is the middle of
    // the header.
    pointer.position = {400, 480};
    drag.OnBeginDrag(pointer);
    // The window is already collapsed, so a click that got through would expand it. The same click
    // works again after OnEndDrag.
    collapse.onClick.Invoke();
    EXPECT_FALSE(body.GetGameObject().ActiveSelf()) << "ignored while dragging";
    drag.OnEndDrag(pointer);
    collapse.onClick.Invoke();
    EXPECT_TRUE(body.GetGameObject().ActiveSelf());
    EXPECT_EQ(header.Alpha(), 1.0f);

    // Collapses first, so that the check after Show proves a reset and not just an unchanged
    // state.
    collapse.onClick.Invoke();
    window.Show(&menu);
    EXPECT_TRUE(body.GetGameObject().ActiveSelf()) << "a menu shown again starts expanded";

    // The menu must be active for closing to mean anything. The close button deactivates the menu,
    // and the window hides in response, so code that deactivates a menu itself gets the same
    // result.
    menu.Activate();
    window.OnCloseButtonClicked();
    EXPECT_FALSE(menu.IsActive());
    EXPECT_FALSE(holder.ActiveSelf()) << "deactivation hides the window";
    EXPECT_FALSE(window.IsShown());
}

TEST_F(PresenterFramework, DraggableMovesItsRectangleOnlyUnderARectangle) {
    Engine::RectTransform& panel = Element("Panel", {0, 0}, {100, 50});
    auto& drag = panel.GetGameObject().AddComponent<Draggable>();
    int begins = 0;
    int ends = 0;
    Engine::Connection b = drag.BeginDragEvent().Connect([&] { ++begins; });
    Engine::Connection e = drag.EndDragEvent().Connect([&] { ++ends; });
    Engine::PointerEventData pointer;

    pointer.position = pointer.pressPosition = {410, 305};
    // With nothing to move, beginning a drag does nothing, but the end is still announced.
    // Listeners can therefore see an end without a begin.
    drag.OnBeginDrag(pointer);
    drag.OnEndDrag(pointer);
    EXPECT_EQ(begins, 0) << "without m_movable only the end is raised";
    EXPECT_EQ(ends, 1);

    drag.m_movable = Engine::Ref<Engine::RectTransform>(&panel);
    drag.OnBeginDrag(pointer); // 10, 5 right of and above the centre
    EXPECT_TRUE(drag.IsDragging());
    pointer.position = {110, 105};
    drag.OnDrag(pointer);
    drag.OnEndDrag(pointer);
    EXPECT_FALSE(drag.IsDragging());
    // The pointer at 110, 105 minus the grab offset 10, 5 is 100, 100, and measured from the
    // canvas centre 400, 300 that is -300, -200.
    EXPECT_EQ(panel.AnchoredPosition().x, -300.0f) << "the grabbed point stays under the pointer";
    EXPECT_EQ(panel.AnchoredPosition().y, -200.0f);

    Engine::GameObject& plainParent = Engine::GameObject::Create("Plain");
    Engine::RectTransform& loose = Element("Loose", {}, {10, 10});
    // The parent now has a plain transform, so there is no rectangle to convert the pointer
    // position into. The drag still begins, ends and raises its events, but the position must not
    // change.
    loose.SetParent(&plainParent.GetTransform(), false);
    drag.m_movable = Engine::Ref<Engine::RectTransform>(&loose);
    const Engine::Vector3 before = loose.LocalPosition();
    drag.OnBeginDrag(pointer);
    EXPECT_TRUE(drag.IsDragging());
    pointer.position = {600, 500};
    drag.OnDrag(pointer);
    drag.OnEndDrag(pointer);
    EXPECT_EQ(loose.LocalPosition(), before);
    // Two drags had a movable rectangle. The ends are one higher because of the first attempt
    // without one.
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 3);
}

TEST_F(PresenterFramework, FocusableBringsItsTargetToTheFront) {
    Engine::RectTransform& back = Element("Back", {}, {10, 10});
    // Added second so that Back is not already last; otherwise bringing it to the front would
    // change nothing.
    Element("Front", {}, {10, 10});
    auto& focus = back.GetGameObject().AddComponent<Focusable>();
    const int before = back.GetSiblingIndex();
    focus.Focus();
    EXPECT_EQ(back.GetSiblingIndex(), before) << "no target, nothing moves";
    focus.m_target = Engine::Ref<Engine::Transform>(&back);
    Engine::PointerEventData pointer;
    focus.OnPointerDown(pointer);
    EXPECT_EQ(back.GetSiblingIndex(), back.Parent()->ChildCount() - 1);
}

TEST_F(PresenterFramework, LayoutGroupStacksActiveChildrenAndFitsNestedGroups) {
    auto& outer = list.GetGameObject().AddComponent<LayoutGroup>();
    outer.m_spacing = 10;
    Engine::RectTransform& first = Element("First", {}, {50, 40}, &list);
    Engine::RectTransform& skipped = Element("Skipped", {}, {50, 40}, &list);
    // An inactive child takes neither height nor spacing, so First and Inner are 10 apart and not
    // 60.
    skipped.GetGameObject().SetActive(false);
    // The height of 999 is deliberately wrong: m_fitHeight must replace it with the height of the
    // nested children.
    Engine::RectTransform& inner = Element("Inner", {}, {50, 999}, &list);
    auto& innerGroup = inner.GetGameObject().AddComponent<LayoutGroup>();
    innerGroup.m_fitHeight = true;
    // The minimum of 30 wins over the rectangle's 20, so Inner measures 30 + 20 = 50 with its
    // default spacing of 0.
    Element("A", {}, {50, 20}, &inner).GetGameObject().AddComponent<LayoutElement>().SetMinHeight(30);
    Element("B", {}, {50, 20}, &inner);
    Engine::RectTransform& last = Element("Last", {}, {50, 40}, &list);

    // One call on the outer group also arranges the nested one, whose fitted height has to be
    // known before Last can be placed. Inner starts at -(40 + 10) = -50 and Last at -(50 + 50 +
    // 10) = -110.
    EXPECT_EQ(outer.Arrange(), 40 + 10 + 50 + 10 + 40);
    EXPECT_EQ(first.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(inner.GetRect().height, 50.0f);
    EXPECT_EQ(inner.AnchoredPosition().y, -50.0f);
    EXPECT_EQ(last.AnchoredPosition().y, -110.0f);
    EXPECT_EQ(first.GetRect().width, 600.0f) << "children take the group's width";
}

// The arrangement follows the children as they come, go, move and change their components.
TEST_F(PresenterFramework, LayoutGroupFollowsItsChildrenAcrossChanges) {
    auto& group = list.GetGameObject().AddComponent<LayoutGroup>();
    Engine::RectTransform& a = Element("A", {}, {50, 10}, &list);
    Engine::RectTransform& b = Element("B", {}, {50, 20}, &list);
    EXPECT_EQ(group.Arrange(), 30.0f);
    // Holds one change with the total height and B's position expected after it. Changes add up,
    // so the order of the steps matters.
    struct Step {
        const char* what;
        std::function<void()> change;
        float height;
        float bAt;
    };
    Engine::GameObject* extra = nullptr;
    // C makes 10 + 20 + 5 = 35, and moving B first keeps the total but puts B at 0. A's minimum
    // then gives 20 + 40 + 5 = 65, losing C leaves 60, and hiding B leaves A's 40. The fourth step
    // uses the pointer stored by the first.
    const std::vector<Step> steps{
        {"a child added", [&] { extra = &Element("C", {}, {50, 5}, &list).GetGameObject(); }, 35.0f, -10.0f},
        {"B moved first", [&] { b.SetAsFirstSibling(); }, 35.0f, 0.0f},
        {"A given a minimum height", [&] { a.GetGameObject().AddComponent<LayoutElement>().SetMinHeight(40); }, 65.0f, 0.0f},
        {"the extra child destroyed", [&] { Engine::Object::DestroyImmediate(extra); }, 60.0f, 0.0f},
        {"B hidden", [&] { b.GetGameObject().SetActive(false); }, 40.0f, 0.0f},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(group.Arrange(), step.height) << step.what;
        // A hidden child is not placed, so its old position says nothing and the last bAt is a
        // filler.
        if (b.GetGameObject().ActiveSelf()) {
            EXPECT_EQ(b.AnchoredPosition().y, step.bAt) << step.what;
        }
    }
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
