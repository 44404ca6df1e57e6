/*
 * Checks the draw list that a stepped frame leaves in a HeadlessRenderer, so no window is needed.
 * Each test builds a scene, steps it through Frame(), then compares the order of the command
 * sources and the details of single commands. Expected pixels rest on an 800x600 screen with y up,
 * where an element at {0, 0} under the root canvas is centred on (400, 300). Later parts of a test
 * change the same scene and step again, so they depend on what was set before.
 */
#include "engine/Render/SceneDrawer.h"

#include <gtest/gtest.h>

#include "engine/Render/Camera.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/OverlayCameraOrder.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/TextGraphic.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

struct SceneDrawerTest : UiTest {
    // The renderer member is initialised before this body runs, although it is declared last, so
    // the runtime gets a live renderer.
    SceneDrawerTest() { runtime.SetRenderer(renderer); }
    // Steps one frame and returns the renderer's last frame by reference; the tests finish with
    // one list before they ask for the next.
    const DrawList& Frame() {
        driver.Step();
        return renderer->LastFrame();
    }
    std::vector<std::string> Sources(const DrawList& list) {
        std::vector<std::string> names;
        for (const auto& c : list.commands) names.push_back(c.source);
        return names;
    }
    std::shared_ptr<HeadlessRenderer> renderer = std::make_shared<HeadlessRenderer>();
};

TEST_F(SceneDrawerTest, OverlayCanvasesDrawInSortingOrderWithGroupsMasksAndText) {
    Image& panel = ImageAt("Panel", {0, 0}, {400, 300});
    panel.SetColor(Color::blue);
    panel.GetGameObject().AddComponent<RectMask2D>();
    Image& wide = ImageAt("Wide", {0, 0}, {600, 100}, &panel.GetRectTransform());
    wide.SetColor(Color::red);
    CanvasGroup& group = wide.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    TextLabel& label = Element("Label", {0, 100}, {300, 50}, &panel.GetRectTransform()).GetGameObject().AddComponent<TextLabel>();
    label.SetText("<b>Level</b> 7");
    label.SetFontSize(20);

    GameObject& topObject = GameObject::Create<RectTransform>("Top");
    Canvas& top = topObject.AddComponent<Canvas>();
    top.SetSortingOrder(3);
    GameObject& popup = GameObject::Create<RectTransform>("Popup", &topObject.GetTransform());
    popup.AddComponent<Image>().SetColor(Color::green);

    const DrawList& list = Frame();
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Panel", "Wide", "Label", "Popup"}));
    const DrawCommand* wideCommand = list.Find("Wide");
    ASSERT_NE(wideCommand, nullptr);
    // Red's own alpha of 1 times the group's 0.5.
    EXPECT_EQ(wideCommand->color, (Color{1, 0, 0, 0.5f}));
    ASSERT_TRUE(wideCommand->clip);
    // The clip is the panel's rectangle: 400x300 centred on (400, 300) starts at (200, 150). The
    // command itself keeps its uncut shape, 600x100 from (100, 250).
    EXPECT_EQ(*wideCommand->clip, Rect(200, 150, 400, 300));
    EXPECT_EQ(wideCommand->Bounds(), Rect(100, 250, 600, 100));
    const DrawCommand* text = list.Find("Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(text->text, "Level 7");
    EXPECT_FLOAT_EQ(text->fontSize, 20.0f);

    // A lower sorting order puts the second canvas underneath; hiding a group's alpha hides it.
    top.SetSortingOrder(-1);
    // At alpha 0 Wide yields no command at all, not a transparent one. Label stays because it
    // hangs under the panel, outside the group.
    group.SetAlpha(0.0f);
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Popup", "Panel", "Label"}));
}

TEST_F(SceneDrawerTest, CamerasDrawShapesSpritesAndLinesBySortingThenDistance) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3); // 100 pixels per unit on the 800x600 screen
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 0});

    auto hex = Sprite::CreateRegularPolygon(6, 0.5f, 30.0f, "Hex");
    GameObject& cell = GameObject::Create("Cell");
    cell.GetTransform().SetPosition({1, 1, 0});
    SpriteRenderer& cellRenderer = cell.AddComponent<SpriteRenderer>();
    cellRenderer.SetSprite(hex);
    cellRenderer.SetColor(Color::yellow);
    GameObject& chip = GameObject::Create("Chip");
    chip.GetTransform().SetPosition({1, 1, -1});
    SpriteRenderer& chipRenderer = chip.AddComponent<SpriteRenderer>();
    chipRenderer.SetSprite(Sprite::CreateRegularPolygon(24, 0.3f));
    chipRenderer.SetSortingOrder(1);
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetLayer(LayerMask::NameToLayer("Water"));
    hidden.AddComponent<SpriteRenderer>().SetSprite(hex);
    // Hidden has the same sprite as Cell, so its absence from the list below comes from its layer
    // being masked out here.
    camera.SetCullingMask(~LayerMask::GetMask({"Water"}));
    GameObject& path = GameObject::Create("Path");
    LineRenderer& line = path.AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.SetStartWidth(0.1f);
    line.SetSortingOrder(-1);

    const DrawList& list = Frame();
    // The background's alpha of 0 comes out as 1.
    EXPECT_EQ(list.clearColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    // Sorting orders -1, 0 and 1 give this sequence; creation order would have put Path last.
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Path", "Cell", "Chip"}));
    const DrawCommand* hexCommand = list.Find("Cell");
    ASSERT_EQ(hexCommand->points.size(), 6u);
    EXPECT_EQ(hexCommand->color, Color::yellow);
    // The cell at (1, 1) lands on (500, 400), 100 pixels right of and above the screen centre. Its
    // radius of 0.5 becomes 50 pixels and the first corner sits at 30 degrees (0.5235988 rad), so
    // it is at about (543.3, 425).
    EXPECT_NEAR(hexCommand->points[0].x, 500 + 50 * std::cos(0.5235988f), 1e-2f);
    EXPECT_NEAR(hexCommand->points[0].y, 400 + 25, 1e-2f);
    const DrawCommand* lineCommand = list.Find("Path");
    EXPECT_EQ(lineCommand->kind, DrawCommand::Kind::Line);
    EXPECT_NEAR(lineCommand->lineWidth, 10.0f, 1e-3f);
    EXPECT_NEAR(lineCommand->points[1].x, 500.0f, 1e-3f);
    EXPECT_TRUE(cellRenderer.IsVisible());

    // Equal sorting: the farther sprite first.
    chipRenderer.SetSortingOrder(0);
    // At z 1 the chip is 11 units from the camera and the cell 10. At its former z of -1 it was 9
    // away and would still have drawn last, so the move is what swaps the two.
    chip.GetTransform().SetPosition({1, 1, 1});
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Path", "Chip", "Cell"}));
}

// A camera placed among the overlay canvases draws after the overlays below its order and before
// those at or above it, its clear a quad there (the frame keeps its own clear colour); unplaced
// cameras draw under every overlay.
TEST_F(SceneDrawerTest, ACameraPlacedAmongTheOverlaysDrawsBetweenThem) {
    ImageAt("Below", {0, 0}, {100, 100});
    GameObject& topObject = GameObject::Create<RectTransform>("Top");
    topObject.AddComponent<Canvas>().SetSortingOrder(5);
    GameObject::Create<RectTransform>("Over", &topObject.GetTransform()).AddComponent<Image>();
    GameObject& eye = GameObject::Create("WorldCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::green);
    GameObject::Create("Cell").AddComponent<SpriteRenderer>().SetSprite(Sprite::CreateRegularPolygon(6, 0.5f));

    const DrawList& under = Frame();
    EXPECT_EQ(Sources(under), (std::vector<std::string>{"Cell", "Below", "Over"}));
    EXPECT_EQ(under.clearColor, (Color{0, 1, 0, 1}));

    OverlayCameraOrder& placement = eye.AddComponent<OverlayCameraOrder>();
    // Equal to Top's order, so the camera comes just before that canvas.
    placement.m_sortingOrder = 5;
    const DrawList& between = Frame();
    EXPECT_EQ(Sources(between), (std::vector<std::string>{"Below", "WorldCamera", "Cell", "Over"}));
    // The green clear has become the full-screen quad at index 1, named after the camera's object,
    // and the frame's own colour is black again.
    EXPECT_EQ(between.clearColor, Color::black);
    EXPECT_EQ(between.commands[1].Bounds(), Rect(0, 0, 800, 600));
    EXPECT_EQ(between.commands[2].camera, "WorldCamera");
    EXPECT_TRUE(between.commands[3].camera.empty());

    placement.m_sortingOrder = 6;
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Below", "Over", "WorldCamera", "Cell"}));
    // A disabled placement counts as none, so the camera drops back beneath the overlays.
    placement.SetEnabled(false);
    EXPECT_EQ(Sources(Frame()), (std::vector<std::string>{"Cell", "Below", "Over"}));
}

} // namespace
} // namespace Engine::Testing
