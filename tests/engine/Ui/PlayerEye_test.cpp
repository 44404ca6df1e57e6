#include "tests/support/PlayerEye.h"

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Camera.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/TextGraphic.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

constexpr int kUi = 5;

// A button "Go" (an image with its label) on the fixture's overlay canvas, the event system,
// a headless renderer that keeps the frame and the eye pressing through scripted input.
struct PlayerEyeTest : UiTest {
    PlayerEyeTest() {
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        button = &ImageAt("GoButton", {0, 0}, {200, 80}).GetGameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        auto& label = Element("Label", {0, 0}, {200, 80}, &dynamic_cast<RectTransform&>(button->GetGameObject().GetTransform()))
                          .GetGameObject()
                          .AddComponent<Text>();
        label.SetText("Go");
        label.SetRaycastTarget(false);
        driver.Step();
    }

    std::shared_ptr<HeadlessRenderer> renderer = std::make_shared<HeadlessRenderer>();
    std::shared_ptr<ScriptedInputSource> input = std::make_shared<ScriptedInputSource>();
    PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PlayerEyeTest, TapsAControlWhereItsTextIsDrawnThroughTheInputPath) {
    ASSERT_TRUE(eye.Shows("Go"));
    EXPECT_TRUE(eye.ShowsAt("Label", "Go"));
    EXPECT_FALSE(eye.ShowsAt("Label", "Stop"));
    ASSERT_EQ(eye.TextsReading("Go").size(), 1u);
    EXPECT_EQ(eye.TextsReading("Go")[0].rect, Rect(300, 260, 200, 80));
    ASSERT_TRUE(eye.TapText("Go"));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(eye.TapObject(button->GetGameObject()));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
}

// Each way a control can be unusable as drawn is an error that names what is drawn and what
// takes the pointer; nothing is pressed then.
struct SpoiledControl {
    const char* name;
    void (*spoil)(PlayerEyeTest&);
    const char* expected;
};

struct PlayerEyeFaultTest : PlayerEyeTest, ::testing::WithParamInterface<SpoiledControl> {};

TEST_P(PlayerEyeFaultTest, IsAnErrorNamingBothAndPressesNothing) {
    GetParam().spoil(*this);
    driver.Step();
    ::testing::AssertionResult tapped = eye.TapText("Go");
    EXPECT_FALSE(tapped);
    EXPECT_NE(std::string(tapped.message()).find(GetParam().expected), std::string::npos) << tapped.message();
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PlayerEyeFaultTest,
    ::testing::Values(
        SpoiledControl{"NoRaycaster",
                       [](PlayerEyeTest& t) { t.canvas->GetGameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false); },
                       "is drawn but not hit-testable: nothing takes the pointer"},
        SpoiledControl{"Covered", [](PlayerEyeTest& t) { t.ImageAt("Blocker", {0, 0}, {400, 400}); },
                       "is covered: 'Blocker' takes the pointer"},
        SpoiledControl{"NotDrawn", [](PlayerEyeTest& t) { t.button->GetGameObject().SetActive(false); }, "no text 'Go' is drawn"},
        SpoiledControl{"DrawnTwice", [](PlayerEyeTest& t) { t.Element("Copy", {0, 200}, {100, 40}).GetGameObject().AddComponent<Text>().SetText("Go"); },
                       "the text 'Go' is drawn 2 times"}),
    [](const ::testing::TestParamInfo<SpoiledControl>& info) { return std::string(info.param.name); });

TEST_F(PlayerEyeTest, TheAuditFindsControlsHitButNotDrawnAndDrawnButNotHit) {
    // A transparent image is not drawn but still takes the pointer.
    GameObject& ghost = ImageAt("Ghost", {0, 200}, {100, 50}).GetGameObject();
    ghost.GetComponent<Image>()->SetColor({1, 1, 1, 0});
    ghost.AddComponent<Button>();
    driver.Step();
    ::testing::AssertionResult audit = eye.AuditControls(runtime.Scenes());
    ASSERT_FALSE(audit);
    EXPECT_NE(std::string(audit.message()).find("the control 'Ghost' is hit-testable (by its graphic 'Ghost') but not drawn"),
              std::string::npos)
        << audit.message();
    EXPECT_EQ(std::string(audit.message()).find("GoButton"), std::string::npos) << audit.message();

    ghost.SetActive(false);
    canvas->GetGameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    driver.Step();
    audit = eye.AuditControls(runtime.Scenes());
    ASSERT_FALSE(audit);
    EXPECT_NE(std::string(audit.message()).find("the control 'GoButton' (drawn by 'GoButton'"), std::string::npos) << audit.message();
}

// A scene closed after the last frame leaves that frame's commands naming destroyed objects:
// the eye still reads and audits the frame, comparing those objects by identity only (under
// AddressSanitizer a dereference is a use after free).
TEST_F(PlayerEyeTest, AFrameWhoseObjectsWereDestroyedSinceIsStillRead) {
    GameObject& panel = ImageAt("Panel", {0, 200}, {300, 100}).GetGameObject();
    Element("PanelText", {0, 200}, {300, 100}, &dynamic_cast<RectTransform&>(panel.GetTransform()))
        .GetGameObject()
        .AddComponent<Text>()
        .SetText("Closing");
    driver.Step();
    ASSERT_TRUE(eye.Shows("Closing"));
    Object::DestroyImmediate(&panel);

    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_TRUE(eye.DrawnArea(button->GetGameObject()));
    ASSERT_TRUE(eye.TapObject(button->GetGameObject()));
    EXPECT_EQ(clicks, 1);
}

// Two cameras that both see the sprite's layer draw it twice; with culling masks each camera
// draws its own layers, and a camera canvas is drawn (and hit) only by a camera that sees its
// layer.
TEST_F(PlayerEyeTest, CamerasDrawOnlyTheLayersOfTheirCullingMasks) {
    button->GetGameObject().SetActive(false); // the overlay left empty
    auto makeCamera = [](const char* name, float depth) -> Camera& {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetDepth(depth);
        camera.SetClearFlags(CameraClearFlags::Depth);
        return camera;
    };
    Camera& board = makeCamera("BoardCamera", 0);
    Camera& gui = makeCamera("GuiCamera", 10);
    GameObject& chip = GameObject::Create("Chip");
    chip.AddComponent<SpriteRenderer>().SetSprite(Sprite::CreateRegularPolygon(6, 0.5f, 0.0f, "Hex"));
    driver.Step();
    ::testing::AssertionResult twice = eye.NoObjectDrawnByTwoCameras();
    ASSERT_FALSE(twice);
    EXPECT_NE(std::string(twice.message()).find("'Chip' by 'BoardCamera' 'GuiCamera'"), std::string::npos) << twice.message();

    board.SetCullingMask(LayerMask::kEverything & ~(1 << kUi));
    gui.SetCullingMask(1 << kUi);
    GameObject& hudObject = GameObject::Create<RectTransform>("Hud");
    Canvas& hud = hudObject.AddComponent<Canvas>();
    hud.SetRenderMode(RenderMode::ScreenSpaceCamera);
    hud.SetWorldCamera(Ref<Camera>(&gui));
    hudObject.AddComponent<GraphicRaycaster>();
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &hudObject.GetTransform());
    panel.AddComponent<Image>();
    driver.Step();
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
    ASSERT_EQ(eye.DrawnBy(chip).size(), 1u);
    EXPECT_EQ(eye.DrawnBy(chip)[0]->camera, "BoardCamera");
    EXPECT_TRUE(eye.DrawnBy("Panel").empty()) << "the canvas is on the Default layer, which its camera does not see";
    EXPECT_FALSE(UiSystem::Raycast({400, 300}).IsValid()) << "what a camera does not draw takes no hit";

    hudObject.SetLayer(kUi);
    panel.SetLayer(kUi);
    driver.Step();
    ASSERT_EQ(eye.DrawnBy("Panel").size(), 1u);
    EXPECT_EQ(eye.DrawnBy("Panel")[0]->camera, "GuiCamera");
    RaycastResult hit = UiSystem::Raycast({400, 300});
    ASSERT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.gameObject->Name(), "Panel");
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
}

} // namespace
} // namespace Engine::Testing
