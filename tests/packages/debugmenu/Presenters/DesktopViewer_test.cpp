/*
 * Runs a real desktop overlay on a test canvas and checks where it puts labels and panels, what
 * they show and what it saves. Tests that need content add debug classes to main before calling
 * Open, which builds a fresh viewer and desktop menu over whatever main holds at that moment.
 * Labels and panels are then found by item id, and driver.Step lets the overlay pick up changes
 * made to the values. The layout file in dataFolder is the link between two runs within one test,
 * so it outlives the viewer and main that wrote it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/EventData.h"
#include "packages/debugmenu/BuiltIn/FpsDebugClass.h"
#include "packages/debugmenu/BuiltIn/VersionDebugClass.h"
#include "packages/debugmenu/Core/Attributes/Colors.h"
#include "packages/debugmenu/Core/Presenters/DesktopDebugMenuViewer.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"
#include "tests/packages/debugmenu/Presenters/PresenterPages.h"
#include "tests/packages/debugmenu/Presenters/PresenterTest.h"

namespace Velostra::DebugMenu::Testing {
namespace {

struct DesktopViewerTest : PresenterTest {
    // May be called more than once in a test: the template is built the first time and reused,
    // while viewer and desktop are replaced. The previous overlay object is not destroyed here, so
    // a test that reopens destroys it first. The screen size and root rectangle are set before
    // instantiating, so the new overlay is laid out against the new size.
    void Open(int width = 800, int height = 600) {
        Engine::Screen::SetSize(width, height);
        canvas->RefreshRootRect();
        if (!overlayTemplate) overlayTemplate = &OverlayTemplates::Overlay(templates);
        viewer = Engine::Ref<DesktopDebugMenuViewer>(&Engine::GameObject::Instantiate(*overlayTemplate, &CanvasRect()));
        desktop = std::make_shared<DesktopDebugMenu>(std::make_shared<DesktopDebugMenuScreen>(viewer), main);
        desktop->Initialize();
        desktop->Activate();
    }
    // Hidden labels stay in m_valueViewers for reuse, so IsShown is tested first and Target() is
    // read only on a label that has one. An empty Ref means that no visible label carries this id.
    Engine::Ref<DesktopValueViewer> LabelShowing(const std::string& id) const {
        for (const auto& label : viewer->m_valueViewers)
            if (label->IsShown() && label->Target()->Id() == id) return label;
        return {};
    }
    int ShownLabels() const {
        int shown = 0;
        for (const auto& label : viewer->m_valueViewers) shown += label->IsShown() ? 1 : 0;
        return shown;
    }
    Engine::Ref<DebugMethodPresenter> PanelShowing(const std::string& id) const {
        for (const auto& panel : viewer->m_methodViewers)
            if (panel->IsShown() && panel->Target()->Id() == id) return panel;
        return {};
    }
    // The cast is to a reference, so a component on a plain transform raises std::bad_cast and the
    // test fails there instead of reading a wrong rectangle.
    static Engine::RectTransform& RectOf(const Engine::Component& component) {
        return dynamic_cast<Engine::RectTransform&>(component.GetTransform());
    }
    // Gives an empty string when nothing has been saved yet, because a stream that failed to open
    // inserts nothing. A find on the result then yields npos.
    std::string LayoutFile() const {
        std::ifstream in(dataFolder.path / "debug_desktop_config");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Exists before Open so that tests can fill it first. Replacing it and calling Open again
    // simulates a restart.
    std::shared_ptr<MainDebugMenu> main = std::make_shared<MainDebugMenu>();
    std::shared_ptr<DesktopDebugMenu> desktop;
    DesktopDebugMenuViewer* overlayTemplate = nullptr;
    Engine::Ref<DesktopDebugMenuViewer> viewer;
};

// A relative position runs from 0 to 1 on each axis, with y counted downwards from the top. The
// edge of the item nearest to that side lands on the fraction: y = 0.03 puts the top edge 3% of
// the height below the overlay's top, and x = 1 puts the right edge on its right border.
TEST_F(DesktopViewerTest, RelativePositionsPlaceTheNearestEdgeOnBothScreenSizes) {
    struct Case {
        Engine::Vector2 relative;
        // Expected edges as fractions of the overlay, from its left and from its top.
        float left, right, top, bottom;
        // Select the two edges nearest to the corner under test. The opposite edges depend on the
        // item's size, so their values in the table are fillers and go unchecked.
        bool checkLeft, checkRight, checkTop, checkBottom;
    };
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
        Open(width, height);
        const Engine::Rect screen = RectOf(*viewer).GetRect();
        Engine::RectTransform& item = Element("Item", {}, {240, 44}, &RectOf(*viewer));
        const Case cases[] = {
            {{1, 0}, 0, 1, 0, 0, false, true, true, false},
            {{1, 0.03f}, 0, 1, 0.03f, 0, false, true, true, false},
            {{0, 1}, 0, 0, 0, 1, true, false, false, true},
        };
        for (const Case& c : cases) {
            item.SetAnchoredPosition(viewer->RelativeToLocal(c.relative, item));
            const Engine::Vector2 at = item.AnchoredPosition();
            // The anchored position is the item's centre measured from the overlay's centre, with
            // y upwards. 120 and 22 are half of the 240 by 44 item, and adding half the screen
            // moves the origin to the left edge. For x = 1 the centre is at width / 2 - 120, so
            // right becomes width / width = 1.
            const float left = (at.x - 120 + screen.width / 2) / screen.width;
            const float right = (at.x + 120 + screen.width / 2) / screen.width;
            const float top = (screen.height / 2 - (at.y + 22)) / screen.height;
            const float bottom = (screen.height / 2 - (at.y - 22)) / screen.height;
            if (c.checkLeft) {
                EXPECT_NEAR(left, c.left, 1e-5) << width;
            }
            if (c.checkRight) {
                EXPECT_NEAR(right, c.right, 1e-5) << width;
            }
            if (c.checkTop) {
                EXPECT_NEAR(top, c.top, 1e-5) << width;
            }
            if (c.checkBottom) {
                EXPECT_NEAR(bottom, c.bottom, 1e-5) << width;
            }
            // The inverse must give back the input, since a dragged panel is stored in relative
            // form and placed again from it.
            const Engine::Vector2 back = viewer->LocalToRelative(item);
            EXPECT_NEAR(back.x, c.relative.x, 1e-5) << width;
            EXPECT_NEAR(back.y, c.relative.y, 1e-5) << width;
        }
        // The halfway point belongs to neither edge, so the item's size must cancel out
        // completely; hence the exact comparison with zero.
        item.SetAnchoredPosition(viewer->RelativeToLocal({0.5f, 0.5f}, item));
        EXPECT_EQ(item.AnchoredPosition().x, 0.0f) << "centred";
        EXPECT_EQ(item.AnchoredPosition().y, 0.0f);
        Engine::DestroyImmediate(Engine::Ref<Engine::GameObject>(&item.GetGameObject()));
        // Open for the second size adds another overlay to the same canvas, so this one has to go
        // first.
        Engine::DestroyImmediate(Engine::Ref<Engine::GameObject>(&viewer->GetGameObject()));
    }
}

TEST_F(DesktopViewerTest, FrameRateAndVersionAreLabelledAndColouredByTheirRules) {
    auto fps = std::make_shared<FpsDebugClass>();
    main->Add(fps);
    auto version = std::make_shared<VersionDebugClass>(main);
    Open();
    // version is never passed to main->Add here. It received main in its constructor, and its
    // label has to appear although Initialize runs after the overlay is already open.
    version->Initialize();
    const std::string fpsId = "Velostra.DebugMenu.FpsDebugClass.Fps";
    struct Case {
        float fps;
        std::string text;
        Engine::Color colour;
    };
    // Green has an upper end as well: 60 is green, while 70 is back to white.
    const Case cases[] = {
        {60, "fps:60", ColorOf(Colors::Green)},
        {20, "fps:20", ColorOf(Colors::Yellow)},
        {5, "fps:5", ColorOf(Colors::Red)},
        {70, "fps:70", ColorOf(Colors::White)},
    };
    for (const Case& c : cases) {
        fps->SetFps(c.fps);
        driver.Step();
        const auto label = LabelShowing(fpsId);
        ASSERT_TRUE(label) << c.text;
        EXPECT_EQ(label->m_valueText->GetText(), c.text);
        EXPECT_EQ(label->m_valueText->GetColor(), c.colour) << c.text;
    }
    const auto versionLabel = LabelShowing("Velostra.DebugMenu.VersionDebugClass.Version");
    ASSERT_TRUE(versionLabel);
    EXPECT_EQ(versionLabel->m_valueText->GetText(), "v:" + Engine::Device::ApplicationVersion());
    const Engine::Rect screen = RectOf(*viewer).GetRect();
    const Engine::RectTransform& fpsRect = RectOf(*LabelShowing(fpsId));
    // Centre plus half the size is the label's right and upper edge, which must touch the
    // overlay's border at half the screen size.
    EXPECT_NEAR(fpsRect.AnchoredPosition().x + fpsRect.GetRect().width / 2, screen.width / 2, 1e-3) << "top-right";
    EXPECT_NEAR(fpsRect.AnchoredPosition().y + fpsRect.GetRect().height / 2, screen.height / 2, 1e-3);
}

TEST_F(DesktopViewerTest, PinAndUnpinReuseOneLabelAndFollowTheGameAtOnce) {
    auto rows = std::make_shared<PresenterRowsPage>();
    main->Add(rows);
    Open();
    // The page can bring labels that are pinned from the start, so later counts are compared with
    // this number and not with zero.
    const int before = ShownLabels();
    const auto count = std::dynamic_pointer_cast<IPinnable>(PresenterValueOf(rows, "m_count"));
    std::shared_ptr<IPinnable> listed;
    for (const auto& item : desktop->PinnedValues())
        if (item->Item().Id() == "Velostra.DebugMenu.Testing.PresenterRowsPage.m_count") listed = item;
    ASSERT_TRUE(listed);
    // No driver step follows before the lookup: the label must appear within the SetPinned call.
    listed->SetPinned(true);
    const auto label = LabelShowing("Velostra.DebugMenu.Testing.PresenterRowsPage.m_count");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->m_valueText->GetText(), "c:5");
    rows->m_count = 6;
    driver.Step();
    EXPECT_EQ(label->m_valueText->GetText(), "c:6") << "a new pin is refreshed at once";
    listed->SetPinned(false);
    EXPECT_EQ(ShownLabels(), before);
    listed->SetPinned(true);
    // Compares the Ref itself, so a second label created for the same value would fail even if it
    // showed the right text.
    EXPECT_EQ(LabelShowing("Velostra.DebugMenu.Testing.PresenterRowsPage.m_count"), label);
    listed->SetPinned(false);
    EXPECT_EQ(ShownLabels(), before) << "none left showing";
    // Unpinning keeps the entry and stores false, so the choice survives a restart. The search
    // text is exact, which ties it to this field order and to JSON without spaces.
    EXPECT_NE(LayoutFile().find(R"("m_id":"Velostra.DebugMenu.Testing.PresenterRowsPage.m_count","m_pinned":false)"),
              std::string::npos)
        << LayoutFile();
    (void)count;
}

TEST_F(DesktopViewerTest, AMovedPanelIsSavedAndRestoredAtTheSameRelativePlace) {
    auto rows = std::make_shared<PresenterRowsPage>();
    main->Add(rows);
    Open(720, 1280);
    const std::string ping = "Velostra.DebugMenu.Testing.PresenterRowsPage.Ping";
    // The pin is set on the desktop's own item, found by id, because that is the item the overlay
    // listens to and saves.
    for (const auto& item : desktop->PinnedMethods())
        if (item->Item().Id() == ping) item->SetPinned(true);
    auto panel = PanelShowing(ping);
    ASSERT_TRUE(panel);
    const Engine::Rect screen = RectOf(*viewer).GetRect();
    Engine::RectTransform& rect = RectOf(*panel);
    EXPECT_NEAR(rect.AnchoredPosition().x - rect.GetRect().width / 2, -screen.width / 2, 1e-3) << "top-left";
    EXPECT_NEAR(rect.AnchoredPosition().y + rect.GetRect().height / 2, screen.height / 2, 1e-3);

    auto drag = panel->GetComponentInChildren<Draggable>();
    ASSERT_TRUE(drag);
    Engine::PointerEventData pointer;
    // Screen y grows upwards, so on a 1280 high screen this point lies near the top left, where
    // the new panel sits. The drag then moves it 150 to the right and 550 down.
    pointer.position = pointer.pressPosition = {100, 1250};
    drag->OnBeginDrag(pointer);
    pointer.position = {250, 700};
    drag->OnDrag(pointer);
    drag->OnEndDrag(pointer);
    // Copied by value now, because rect and viewer refer to objects that are destroyed before the
    // comparison.
    const Engine::Vector2 relative = viewer->LocalToRelative(rect);
    EXPECT_NE(LayoutFile().find(ping), std::string::npos);

    // Another run on the same data, on a larger screen.
    Engine::DestroyImmediate(Engine::Ref<Engine::GameObject>(&viewer->GetGameObject()));
    // A new menu and a new page carry no pin in memory. Nothing below calls SetPinned, so the
    // panel can come back only through the saved data.
    main = std::make_shared<MainDebugMenu>();
    rows = std::make_shared<PresenterRowsPage>();
    main->Add(rows);
    Open(1080, 1920);
    panel = PanelShowing(ping);
    ASSERT_TRUE(panel) << "restored pinned";
    const Engine::Vector2 restored = viewer->LocalToRelative(RectOf(*panel));
    EXPECT_NEAR(restored.x, relative.x, 1e-4);
    EXPECT_NEAR(restored.y, relative.y, 1e-4);
}

TEST_F(DesktopViewerTest, TheOverlayStaysInFrontAndRebuildsInPlace) {
    auto fps = std::make_shared<FpsDebugClass>();
    main->Add(fps);
    Open();
    // Added after the overlay, so it becomes the last sibling and would be drawn on top. The next
    // step must move the overlay behind it in sibling order, which means in front on screen.
    Element("MenuOpenedLater", {}, {100, 100});
    driver.Step();
    EXPECT_EQ(viewer->GetTransform().GetSiblingIndex(), CanvasRect().ChildCount() - 1);
    const std::string fpsId = "Velostra.DebugMenu.FpsDebugClass.Fps";
    const Engine::Vector2 at = RectOf(*LabelShowing(fpsId)).AnchoredPosition();
    // Changing the set of classes makes the open overlay rebuild. The label is looked up again
    // afterwards since the rebuild may hand the value to another label, but its place must be
    // identical.
    main->Add(std::make_shared<PresenterRowsPage>());
    ASSERT_TRUE(LabelShowing(fpsId));
    EXPECT_EQ(RectOf(*LabelShowing(fpsId)).AnchoredPosition(), at);
    // The argument is a temporary and not the instance added above. What is checked is that the
    // frame rate label keeps its place through the call.
    main->Remove(PresenterRowsPage());
    EXPECT_EQ(RectOf(*LabelShowing(fpsId)).AnchoredPosition(), at);
}

} // namespace
} // namespace Velostra::DebugMenu::Testing
