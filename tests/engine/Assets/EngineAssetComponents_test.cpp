/*
 * Checks how JSON object descriptions turn into live UI objects. The fixture fills a component
 * registry, reads a description into an ObjectTemplate with that registry and an image resolver,
 * and instantiates it, so tests can compare component properties with the JSON. Reads that must
 * fail are judged by their error text instead. The last test takes the longer path: description
 * and image are packed into bundle bytes, loaded back, drawn by a headless renderer and pressed
 * through scripted input.
 */
#include "engine/Assets/EngineAssetComponents.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RawImage.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Assets/BundleFixtures.h"
#include "tests/support/PlayerEye.h"

namespace Engine::Testing {
namespace {

// A resolver holding one 8x4 image, "badge".
struct OneImage final : AssetResolver {
    // Kept as a member so that a test can check that a component holds this very texture and not
    // merely an equal one.
    std::shared_ptr<Texture2D> badge = std::make_shared<Texture2D>(8, 4, "badge");
    std::shared_ptr<ObjectTemplate> Template(std::string_view) const override { return nullptr; }
    std::shared_ptr<AudioClip> Clip(std::string_view) const override { return nullptr; }
    // For a name other than "badge" the answer is null, which the reader turns into the error: no
    // image "missing" in the bundle.
    std::shared_ptr<Texture2D> Image(std::string_view name) const override { return name == "badge" ? badge : nullptr; }
};

// The registry has to be filled before the first read, so the constructor does it and each test
// starts with the engine's UI types known. Members are destroyed in reverse order after the
// destructor body: the template first, then the images, the registry and the scene, with the
// EngineTest base last.
struct EngineAssetComponentsTest : EngineTest {
    EngineAssetComponentsTest() { EngineAssetComponents::RegisterInto(registry); }
    ~EngineAssetComponentsTest() override {
        // Bundles and the screen size are reached through static calls and not through the
        // fixture, so they are reset here for the next test. The packed bundle test loads a bundle
        // and sets the screen to 800x600.
        AssetBundle::UnloadAllAssetBundles(true);
        Screen::SetSize(720, 1280);
    }

    // The template is kept in the fixture, so it stays alive while the test uses the object made
    // from it; a second call replaces it. A FormatError is not caught here and fails the test that
    // called.
    GameObject& Make(const std::string& description) {
        made = ObjectTemplate::Read("look", Json::parse(description), images, registry);
        return made->Instantiate();
    }
    // The read's error, or "" when it reads.
    std::string ReadError(const std::string& description) {
        // Only the read runs, nothing is instantiated, so an error found here comes from checking
        // the description. Just FormatError becomes a text; another exception type leaves the
        // method and fails the test.
        try {
            ObjectTemplate::Read("look", Json::parse(description), images, registry);
        } catch (const FormatError& error) {
            return error.what();
        }
        return {};
    }
    // The cast is to a reference, so an object with a plain transform throws std::bad_cast and
    // fails the test at once.
    static RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.GetTransform()); }

    Scene scene = runtime.Scenes().CreateScene("Ui");
    AssetComponentRegistry registry;
    OneImage images;
    std::shared_ptr<ObjectTemplate> made;
};

TEST_F(EngineAssetComponentsTest, EachUiTypeInstantiatesWithItsFields) {
    // Values such as alpha 0.5, fillAmount 0.25 and the false flags differ from the defaults
    // checked in the next test, so a field that the reader accepted but did not apply would show
    // up here. The tree is three levels deep: Popup holds Buy and Picture, and Buy holds Label.
    GameObject& root = Make(R"({"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 40, "overrideSorting": true},
                     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
                      "matchWidthOrHeight": 0.5, "scaleFactor": 2},
                     {"type": "GraphicRaycaster", "ignoreReversedGraphics": false},
                     {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false, "ignoreParentGroups": true}],
      "children": [
        {"name": "Buy", "rect": {"anchorMin": [0.5, 0.25], "anchorMax": [0.5, 0.25], "pivot": [0, 1], "anchoredPosition": [10, -20],
                                 "sizeDelta": [300, 120]}, "scale": [2, 2, 1],
         "components": [{"type": "Image", "sprite": "badge", "color": [0.2, 0.6, 0.3], "raycastTarget": false, "imageType": "Filled",
                         "fillMethod": "Horizontal", "fillAmount": 0.25, "fillOrigin": 2, "fillClockwise": false, "preserveAspect": true},
                        {"type": "Button", "interactable": false}],
         "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "TextLabel", "text": "Buy <b>now</b>", "fontSize": 56, "color": [0, 0, 0, 0.5],
                                       "alignment": "LowerRight", "raycastTarget": false, "richText": false, "wordWrap": false,
                                       "fontStyle": "BoldAndItalic"}]}]},
        {"name": "Picture", "rect": {}, "components": [{"type": "RawImage", "texture": "badge", "uvRect": [0.5, 0, 0.5, 1]}]}]})");

    // This must stop the test on failure, because GetChild(0) and GetChild(1) are used further
    // down.
    ASSERT_EQ(root.ChildCount(), 2);
    const auto canvas = root.GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    // The enum fields are written as names in the JSON and have to arrive as the matching
    // enumerators.
    EXPECT_EQ(canvas->RenderMode(), RenderMode::WorldSpace);
    EXPECT_EQ(canvas->SortingOrder(), 40);
    EXPECT_TRUE(canvas->OverrideSorting());
    const auto scaler = root.GetComponent<CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 2.0f);
    ASSERT_TRUE(root.GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(root.GetComponent<GraphicRaycaster>()->IgnoreReversedGraphics());
    const auto group = root.GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(group->IgnoreParentGroups());

    GameObject& buy = root.GetChild(0);
    RectTransform& rect = RectOf(buy);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(rect.Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect.SizeDelta(), Vector2(300, 120));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, -20));
    // "scale" stands beside "rect" in the description, not inside it. The two may be combined,
    // while "position" together with "rect" is refused, as the bad field cases show.
    EXPECT_EQ(rect.LocalScale(), Vector3(2, 2, 1));
    const auto image = buy.GetComponent<Image>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->GetSprite());
    // Comparing shared pointers compares addresses: the sprite must wrap the resolver's own
    // texture, not a copy of it.
    EXPECT_EQ(image->GetSprite()->GetTexture(), images.badge);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.6f);
    // The description gives three colour parts, [0.2, 0.6, 0.3], and the missing fourth one
    // becomes an alpha of 1. The label below gives four parts and keeps its 0.5.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The origin is kept as written beside the Horizontal method. The reader's limit is 0 to 3, as
    // the error for an origin of 4 shows.
    EXPECT_EQ(image->FillOrigin(), 2);
    EXPECT_FALSE(image->FillClockwise());
    EXPECT_TRUE(image->PreserveAspect());
    const auto button = buy.GetComponent<Button>();
    ASSERT_TRUE(button);
    // The button's own flag is off in its description, separately from the CanvasGroup on the
    // root, which is also not interactable.
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(button->TargetGraphic().Get(), image.Get()); // the image on its own object

    const auto label = buy.GetChild(0).GetComponent<TextLabel>();
    ASSERT_TRUE(label);
    // GetText gives back the source string with its tags, whatever the rich text setting is.
    EXPECT_EQ(label->GetText(), "Buy <b>now</b>");
    EXPECT_FLOAT_EQ(label->FontSize(), 56.0f);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.5f);
    EXPECT_EQ(label->Alignment(), TextAnchor::LowerRight);
    EXPECT_FALSE(label->RaycastTarget());
    EXPECT_FALSE(label->RichTextEnabled());
    EXPECT_FALSE(label->WordWrap());
    EXPECT_EQ(label->GetFontStyle(), FontStyle::BoldAndItalic);
    // Both of the parent's anchors lie on one point, so its width is its sizeDelta, 300. The
    // label's anchors run from 0 to 1 with a sizeDelta of 0, which gives 300 * 1 + 0 = 300. The
    // parent's scale of 2 does not enter, since the rectangle is in local units.
    EXPECT_EQ(RectOf(buy.GetChild(0)).GetRect().width, 300.0f); // stretched over its parent

    GameObject& picture = root.GetChild(1);
    const auto raw = picture.GetComponent<RawImage>();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->GetTexture(), images.badge);
    // The four numbers are x, y, width and height, not two corners: starting at 0.5 with a width
    // of 0.5 selects the right half of the texture.
    EXPECT_EQ(raw->UvRect(), Rect(0.5f, 0, 0.5f, 1));
    // The description says nothing about raycasts for this picture, so this is the default and not
    // a value that was read.
    EXPECT_TRUE(raw->RaycastTarget());
}

// Fields left out are the components' own defaults; an object without "rect" keeps a plain
// transform.
TEST_F(EngineAssetComponentsTest, FieldsLeftOutKeepTheComponentsDefaults) {
    // An empty "rect" object is enough to get a RectTransform, while leaving the key out gives a
    // plain transform, as the second child does.
    GameObject& root = Make(R"({"rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"},
      {"type": "CanvasGroup"}, {"type": "Image"}, {"type": "Button"}],
      "children": [{"rect": {}, "components": [{"type": "TextLabel"}, {"type": "RawImage"}]}, {"position": [1, 2, 3]}]})");
    // A freshly constructed object supplies the expected values, so this test follows a changed
    // default without an edit. Where a literal is used instead, as for the anchored position, the
    // default itself is pinned.
    const RectTransform fresh;
    RectTransform& rect = RectOf(root.GetChild(0)); // the canvas's own rectangle follows the screen
    EXPECT_EQ(rect.AnchorMin(), fresh.AnchorMin());
    EXPECT_EQ(rect.AnchorMax(), fresh.AnchorMax());
    EXPECT_EQ(rect.Pivot(), fresh.Pivot());
    EXPECT_EQ(rect.SizeDelta(), fresh.SizeDelta());
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));

    // Standalone components serve the same purpose as the fresh rectangle. They belong to no
    // object, so only their plain properties are read.
    const Canvas canvas;
    EXPECT_EQ(root.GetComponent<Canvas>()->RenderMode(), canvas.RenderMode());
    EXPECT_EQ(root.GetComponent<Canvas>()->SortingOrder(), canvas.SortingOrder());
    EXPECT_EQ(root.GetComponent<Canvas>()->OverrideSorting(), canvas.OverrideSorting());
    const CanvasScaler scaler;
    EXPECT_EQ(root.GetComponent<CanvasScaler>()->UiScaleMode(), scaler.UiScaleMode());
    EXPECT_EQ(root.GetComponent<CanvasScaler>()->ReferenceResolution(), scaler.ReferenceResolution());
    EXPECT_EQ(root.GetComponent<CanvasScaler>()->MatchWidthOrHeight(), scaler.MatchWidthOrHeight());
    EXPECT_TRUE(root.GetComponent<GraphicRaycaster>()->IgnoreReversedGraphics());
    EXPECT_FLOAT_EQ(root.GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(root.GetComponent<CanvasGroup>()->Interactable());
    const auto image = root.GetComponent<Image>();
    // An image with no sprite named is valid and has none; only a name that the resolver does not
    // know is an error.
    EXPECT_FALSE(image->GetSprite());
    EXPECT_EQ(image->GetColor(), Color::white);
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_EQ(image->GetType(), Image::Type::Simple);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_TRUE(root.GetComponent<Button>()->Interactable());

    const TextLabel label;
    // This local hides the fixture's template of the same name for the rest of the test.
    const auto made = root.GetChild(0).GetComponent<TextLabel>();
    EXPECT_EQ(made->GetText(), "");
    EXPECT_EQ(made->FontSize(), label.FontSize());
    EXPECT_EQ(made->Alignment(), label.Alignment());
    EXPECT_EQ(made->RichTextEnabled(), label.RichTextEnabled());
    EXPECT_EQ(made->WordWrap(), label.WordWrap());
    EXPECT_EQ(root.GetChild(0).GetComponent<RawImage>()->UvRect(), Rect(0, 0, 1, 1));

    // The pointer form of the cast gives null for a plain transform, where RectOf would throw.
    EXPECT_EQ(dynamic_cast<RectTransform*>(&root.GetChild(1).GetTransform()), nullptr);
    EXPECT_EQ(root.GetChild(1).GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

// One description that must be refused, and a piece of the message it must give. Both point at
// string literals, which live as long as the program.
struct BadField {
    const char* description;
    const char* error;
};

TEST_F(EngineAssetComponentsTest, BadFieldsFailTheReadNamingTheField) {
    // Each description has one fault, so the message can only be about that field. Paths start at
    // "look", the name passed to Read, and grow with depth: a fault in the first child reports
    // "look/children/0", one in the first component "look/components/0". Two checks on large
    // numbers differ: 1e39 is beyond the range of a float, about 3.4e38, and is reported as not
    // finite, while 2e6 is finite but outside -1000000 to 1000000.
    const BadField cases[] = {
        {R"({"rect": [0, 0]})", "look: \"rect\" must be an object"},
        {R"({"rect": {"anchorMin": [0, 0, 0]}})", "look: \"rect\": \"anchorMin\" must be [x, y]"},
        {R"({"rect": {"anchorMax": [1.5, 1]}})", "\"rect\": \"anchorMax\" must be fractions 0 to 1"},
        {R"({"rect": {"anchorMin": [0.6, 0], "anchorMax": [0.5, 1]}})", "\"anchorMin\" must not be above \"anchorMax\""},
        {R"({"rect": {"pivot": ["x", 0]}})", "\"rect\": \"pivot\" must be a number"},
        {R"({"rect": {"sizeDelta": [1e39, 0]}})", "\"sizeDelta\" must be a finite number"},
        {R"({"rect": {"pivot": [0.5, 2e6]}})", "\"rect\": \"pivot\" must be within -1000000 to 1000000"},
        {R"({"rect": {"sizeDelta": [-1e7, 0]}})", "\"sizeDelta\" must be within -1000000 to 1000000"},
        {R"({"rect": {"size": [1, 1]}})", "\"rect\": unknown field \"size\""},
        {R"({"rect": {}, "position": [0, 0, 0]})", "\"position\" and \"rect\" exclude each other"},
        {R"({"children": [{"rect": {"anchoredPosition": 3}}]})", "look/children/0: \"rect\": \"anchoredPosition\" must be [x, y]"},
        {R"({"components": [{"type": "Canvas", "renderMode": "Overlay"}]})",
         "look/components/0: component \"Canvas\": \"renderMode\" must be one of \"ScreenSpaceOverlay\", \"ScreenSpaceCamera\", \"WorldSpace\""},
        {R"({"components": [{"type": "Canvas", "sortingOrder": 40000}]})", "\"sortingOrder\" must be -32768 to 32767"},
        {R"({"components": [{"type": "Canvas", "sortingOrder": 1.5}]})", "\"sortingOrder\" must be a whole number"},
        {R"({"components": [{"type": "Canvas", "overrideSorting": 1}]})", "\"overrideSorting\" must be true or false"},
        {R"({"components": [{"type": "Canvas", "sortOrder": 1}]})", "unknown field \"sortOrder\""},
        {R"({"components": [{"type": "CanvasScaler", "uiScaleMode": 1}]})", "\"uiScaleMode\" must be one of \"ConstantPixelSize\""},
        {R"({"components": [{"type": "CanvasScaler", "referenceResolution": [0, 1920]}]})", "\"referenceResolution\" must be at least [1, 1]"},
        {R"({"components": [{"type": "CanvasScaler", "matchWidthOrHeight": 2}]})", "\"matchWidthOrHeight\" must be 0 to 1"},
        {R"({"components": [{"type": "CanvasScaler", "scaleFactor": 0}]})", "\"scaleFactor\" must be above 0"},
        {R"({"components": [{"type": "GraphicRaycaster", "ignoreReversedGraphics": "no"}]})", "\"ignoreReversedGraphics\" must be true or false"},
        {R"({"components": [{"type": "CanvasGroup", "alpha": -0.1}]})", "\"alpha\" must be 0 to 1"},
        {R"({"components": [{"type": "Image", "sprite": "missing"}]})", "no image \"missing\" in the bundle"},
        {R"({"components": [{"type": "Image", "sprite": 3}]})", "\"sprite\" must name an image"},
        {R"({"components": [{"type": "Image", "color": [1, 2, 0]}]})", "\"color\" must be colour parts of 0 to 1"},
        {R"({"components": [{"type": "Image", "imageType": "Round"}]})", "\"imageType\" must be one of \"Simple\", \"Sliced\", \"Tiled\", \"Filled\""},
        {R"({"components": [{"type": "Image", "fillMethod": "Radial45"}]})", "\"fillMethod\" must be one of"},
        {R"({"components": [{"type": "Image", "fillAmount": 1.5}]})", "\"fillAmount\" must be 0 to 1"},
        {R"({"components": [{"type": "Image", "fillOrigin": 4}]})", "\"fillOrigin\" must be 0 to 3"},
        {R"({"components": [{"type": "Image", "raycastTarget": null}]})", "\"raycastTarget\" must be true or false"},
        {R"({"components": [{"type": "RawImage", "texture": "missing"}]})", "no image \"missing\" in the bundle"},
        {R"({"components": [{"type": "RawImage", "uvRect": [0, 0, 1]}]})", "\"uvRect\" must be [x, y, width, height]"},
        {R"({"components": [{"type": "RawImage", "uvRect": [0, 0, 1, "1"]}]})", "\"uvRect\" must be [x, y, width, height] of finite numbers"},
        {R"({"components": [{"type": "TextLabel", "text": 5}]})", "\"text\" must be a text"},
        {R"({"components": [{"type": "TextLabel", "fontSize": 0}]})", "\"fontSize\" must be above 0 and at most 1000"},
        {R"({"components": [{"type": "TextLabel", "fontSize": 5000}]})", "\"fontSize\" must be above 0 and at most 1000"},
        {R"({"components": [{"type": "TextLabel", "alignment": "Centre"}]})", "\"alignment\" must be one of \"UpperLeft\""},
        {R"({"components": [{"type": "TextLabel", "fontStyle": "Heavy"}]})", "\"fontStyle\" must be one of"},
        {R"({"components": [{"type": "TextLabel", "font": "Arial"}]})", "unknown field \"font\""},
        {R"({"components": [{"type": "Button", "interactable": "yes"}]})", "\"interactable\" must be true or false"},
        {R"({"components": [{"type": "Button", "onClick": "Buy"}]})", "unknown field \"onClick\""},
    };
    for (const BadField& bad : cases) {
        // The cases share one loop, so the description is added to a failure message to tell which
        // one failed.
        SCOPED_TRACE(bad.description);
        const std::string error = ReadError(bad.description);
        // The expected text may sit anywhere in the message. A description that reads without
        // error gives "", in which no expected piece is found, so wrongly accepting a field fails
        // too. EXPECT lets the remaining cases run.
        EXPECT_NE(error.find(bad.error), std::string::npos) << error;
    }
}

// A button turned off while another control holds the selection is made without touching the
// event system (it has no object yet).
TEST_F(EngineAssetComponentsTest, AButtonReadNotInteractableWhileAControlIsSelected) {
    // The event system has to exist, and the selection has to be set, before the second button is
    // read; otherwise turning that button off would meet no selection at all.
    GameObject& system = GameObject::Create("EventSystem");
    system.AddComponent<EventSystem>();
    GameObject& selected = GameObject::Create<RectTransform>("Selected");
    selected.AddComponent<Button>();
    EventSystem::Current()->SetSelectedGameObject(selected);
    GameObject& made = Make(R"({"rect": {}, "components": [{"type": "Button", "interactable": false}]})");
    EXPECT_FALSE(made.GetComponent<Button>()->Interactable());
    // Comparing addresses shows that the selection is still the first button's object, neither
    // cleared nor moved to the new one.
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedGameObject().Get(), &selected);
}

// A packed creative: an overlay canvas with a panel image, a button image and its label. Laid
// out on an 800x600 screen, the label is drawn where its rectangle is and a press there, through
// the input path, clicks the button.
TEST_F(EngineAssetComponentsTest, APackedBundleDrawsItsLabelAndItsButtonIsPressable) {
    // The size is set before anything is laid out, because the expected rectangles below depend on
    // it. The creative has no CanvasScaler, and its authored sizes appear unscaled in those
    // rectangles.
    Screen::SetSize(800, 600);
    auto renderer = std::make_shared<HeadlessRenderer>();
    auto input = std::make_shared<ScriptedInputSource>();
    runtime.SetRenderer(renderer);
    runtime.SetInputSource(input);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();

    // The panel's sprite is only a name here. It is looked up among the bundle's own entries, so
    // an image entry called "panel" has to be packed beside the template.
    const Json popup = Json::parse(R"({"name": "Creative", "rect": {},
      "components": [{"type": "Canvas", "sortingOrder": 30}, {"type": "GraphicRaycaster"}],
      "children": [
        {"name": "Panel", "rect": {"sizeDelta": [500, 400]},
         "components": [{"type": "Image", "sprite": "panel", "color": [0.15, 0.17, 0.23, 0.96]}],
         "children": [
           {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20], "sizeDelta": [0, 80]},
            "components": [{"type": "TextLabel", "text": "Weekend offer", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]},
           {"name": "Claim", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 30], "sizeDelta": [240, 90]},
            "components": [{"type": "Image", "color": [0.24, 0.62, 0.32, 1]}, {"type": "Button"}],
            "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "TextLabel", "text": "Claim", "fontSize": 48, "alignment": "MiddleCenter",
                                          "raycastTarget": false}]}]}]}]})");
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(PixelImage(16, 16, Color32{40, 44, 60, 255}));
    BundleWriter writer("creative");
    // The writer has no method for images, so the encoded PNG is appended to its entry list
    // directly.
    writer.file.entries.push_back({BundleAssetKind::Image, "panel", png});
    writer.Template("Popup", popup);
    auto bundle = AssetBundle::LoadFromMemory(writer.Bytes(), "creative");
    ASSERT_TRUE(bundle);
    // The asset is asked for by its entry name, "Popup", not by the name of its root object,
    // "Creative".
    GameObject& creative = bundle->LoadAsset<ObjectTemplate>("Popup")->Instantiate();

    int clicks = 0;
    // Child 0 of the root is the panel; within the panel, child 0 is the title and child 1 the
    // button.
    GameObject& claim = creative.GetChild(0).GetChild(1);
    // The listener holds a reference to a local counter, so the button must not be clicked after
    // this test's body has ended.
    claim.GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    // One frame has to run first, so that the layout is done and the renderer has something drawn
    // to look at.
    driver.Step();

    ASSERT_TRUE(eye.Shows("Weekend offer"));
    ASSERT_TRUE(eye.Shows("Claim"));
    // The panel (500x400) is centred: its top at y 500 (screen units up from the bottom), the
    // title's band 20 below it; the button sits 30 above the panel's bottom (y 100), centred.
    EXPECT_EQ(eye.TextsReading("Weekend offer")[0].rect, Rect(150, 400, 500, 80));
    // Across, the panel is centred on 400 and spans 150 to 650, which is the title's x and width.
    // The button is centred there too: 400 - 240 / 2 = 280. Upwards, the panel's bottom is 300 -
    // 200 = 100, and 30 more gives 130. The label has the button's rectangle because it is
    // stretched over it.
    EXPECT_EQ(eye.TextsReading("Claim")[0].rect, Rect(280, 130, 240, 90));
    // The tap aims at the label, whose raycastTarget is false, so the press has to reach the
    // button's image behind it.
    ASSERT_TRUE(eye.TapText("Claim"));
    // Exactly one click is expected: a press and release handled twice would fail as well.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
}

} // namespace
} // namespace Engine::Testing
