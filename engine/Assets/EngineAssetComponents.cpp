/*
 * Teaches an AssetComponentRegistry how to fill the engine's renderer and UI components from the
 * JSON fields of an object template. RegisterInto hands the registry one callback for each type
 * name; the callbacks run later, whenever the registry makes such a component. A callback reads a
 * field, checks it and passes it to a setter, and a bad value ends it with a FormatError, possibly
 * after earlier setters have run. Images are fetched by name through the AssetResolver given to
 * the callback, so the same callback serves both the first reading of a template and its later
 * instances.
 */
#include "engine/Assets/EngineAssetComponents.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/TemplateFields.h"
#include "engine/Core/Errors.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RawImage.h"
#include "engine/Ui/TextGraphic.h"

namespace Engine::EngineAssetComponents {

namespace {

using namespace TemplateFields;

// Pairs of a JSON text and the enum value it stands for, written in place by the callers of
// Choice. The list and its texts are only viewed, so it is meant to live for one call.
template <typename E>
using Names = std::initializer_list<std::pair<std::string_view, E>>;

// One of `names`, by its text.
template <typename E>
E Choice(const Json& fields, std::string_view key, Names<E> names, E defaultValue) {
    const auto found = fields.find(key);
    // A missing field is not an error: the caller's default is returned without being looked up in
    // `names`.
    if (found == fields.end()) return defaultValue;
    // The comparison is exact, including case. A value that is not a text, null included, falls
    // through to the same error as an unknown text.
    if (found->is_string())
        for (const auto& [name, value] : names)
            if (found->get_ref<const std::string&>() == name) return value;
    std::string all;
    // Lists the accepted texts for the message, with a comma before every one but the first:
    // "Simple", "Sliced", "Tiled", "Filled".
    for (const auto& entry : names) all += (all.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
    throw FormatError("\"" + std::string(key) + "\" must be one of " + all);
}

// Reads a number and refuses it outside low to high, both ends allowed. The default goes through
// the same test, so it has to lie in the range too. `range` is only the wording for the message
// and must be kept in step with the two limits by hand.
float Within(const Json& fields, std::string_view key, float defaultValue, float low, float high, const char* range) {
    const float value = Float(fields, key, defaultValue);
    if (value < low || value > high) throw FormatError("\"" + std::string(key) + "\" must be " + range);
    return value;
}

// An image of the bundle, by name.
std::shared_ptr<Texture2D> BundleImage(const Json& fields, std::string_view key, const AssetResolver& resolver) {
    const auto found = fields.find(key);
    // Null means only that the field is absent; a name the resolver does not know throws below.
    // Callers can therefore take null as "leave the component's image alone".
    if (found == fields.end()) return nullptr;
    if (!found->is_string()) throw FormatError("\"" + std::string(key) + "\" must name an image");
    // When the resolver is an ObjectTemplate's component, this lookup is also what makes the
    // template remember the image for later instances.
    std::shared_ptr<Texture2D> image = resolver.Image(found->get_ref<const std::string&>());
    if (!image) throw FormatError("no image \"" + found->get<std::string>() + "\" in the bundle");
    return image;
}

// A sprite over the full image with its pivot in the middle: a 256 by 128 image gives the area 0,
// 0, 256, 128. The image must not be null. The area is worked out in its own statement because the
// pointer is moved away in the next one.
std::shared_ptr<Sprite> WholeSprite(std::shared_ptr<Texture2D> image) {
    const Rect area{0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())};
    return Sprite::Create(std::move(image), area, {0.5f, 0.5f});
}

// Unlike the UI callbacks below, this one does not call OnlyFields, so it raises no error itself
// for a field it does not know.
void RegisterSpriteRenderer(AssetComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& renderer, const Json& fields, const AssetResolver& resolver) {
        // "polygon" wins over "sprite": when both are present the image is not even looked up.
        // With neither, the renderer's sprite is left untouched.
        if (const auto polygon = fields.find("polygon"); polygon != fields.end()) {
            if (!polygon->is_object()) throw FormatError("\"polygon\" must be an object");
            const int sides = Int(*polygon, "sides", 6);
            const float radius = Float(*polygon, "radius", 0.5f);
            if (sides < 3 || sides > 64) throw FormatError("\"sides\" must be 3 to 64");
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // values. Values above 1000000 are refused as well.
            if (!(radius > 0.0f) || radius > 1e6f) throw FormatError("\"radius\" must be above 0");
            renderer.SetSprite(Sprite::CreateRegularPolygon(sides, radius, Float(*polygon, "startDegrees", 0.0f)));
        } else if (auto image = BundleImage(fields, "sprite", resolver)) {
            renderer.SetSprite(WholeSprite(std::move(image)));
        }
        // The default here is plain white, not the renderer's current colour as in the UI
        // callbacks.
        renderer.SetColor(ColorOf(fields, "color", Color::white));
        if (fields.contains("materialColor")) {
            // Each run creates a material of its own, so recolouring the material of one instance
            // does not recolour another's. Without the field the renderer keeps the material it
            // already has.
            auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
            material->SetColor(ColorOf(fields, "materialColor", Color::white));
            renderer.SetSharedMaterial(std::move(material));
        }
    });
}

// Registers the canvas and the components that go with it. Each field's default is the component's
// own current value, so an absent field writes back what was there and the defaults stay defined
// in the component classes alone.
void RegisterCanvasTypes(AssetComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas", [](Canvas& canvas, const Json& fields, const AssetResolver&) {
        // Runs before any setter, so a misspelt field is reported while the canvas is still
        // unchanged. A new field has to be added to this list as well as read below.
        OnlyFields(fields, {"renderMode", "sortingOrder", "overrideSorting"});
        canvas.SetRenderMode(Choice<RenderMode>(fields, "renderMode",
                                                {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                 {"WorldSpace", RenderMode::WorldSpace}},
                                                canvas.RenderMode()));
        const int order = Int(fields, "sortingOrder", canvas.SortingOrder());
        // The limits are those of a signed 16-bit integer. The test stands before the setter, so
        // an order such as 40000 is refused rather than stored.
        if (order < -32768 || order > 32767) throw FormatError("\"sortingOrder\" must be -32768 to 32767");
        canvas.SetSortingOrder(order);
        canvas.SetOverrideSorting(Bool(fields, "overrideSorting", canvas.OverrideSorting()));
    });
    registry.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& scaler, const Json& fields, const AssetResolver&) {
        OnlyFields(fields, {"uiScaleMode", "scaleFactor", "referenceResolution", "matchWidthOrHeight"});
        scaler.SetUiScaleMode(Choice<CanvasScaler::ScaleMode>(fields, "uiScaleMode",
                                                              {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                                               {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}},
                                                              scaler.UiScaleMode()));
        const float factor = Float(fields, "scaleFactor", scaler.ScaleFactor());
        // The negated test refuses NaN as well as zero and negative factors; exactly 1000 is still
        // accepted.
        if (!(factor > 0.0f) || factor > 1000.0f) throw FormatError("\"scaleFactor\" must be above 0 and at most 1000");
        scaler.SetScaleFactor(factor);
        const Vector2 reference = Pair(fields, "referenceResolution", scaler.ReferenceResolution());
        // Both sides are tested separately, so [800, 0] is refused although its width is fine.
        // There is no upper limit here.
        if (!(reference.x >= 1.0f) || !(reference.y >= 1.0f)) throw FormatError("\"referenceResolution\" must be at least [1, 1]");
        scaler.SetReferenceResolution(reference);
        scaler.SetMatchWidthOrHeight(Within(fields, "matchWidthOrHeight", scaler.MatchWidthOrHeight(), 0.0f, 1.0f, "0 to 1"));
    });
    registry.Register<GraphicRaycaster>("GraphicRaycaster", [](GraphicRaycaster& raycaster, const Json& fields, const AssetResolver&) {
        OnlyFields(fields, {"ignoreReversedGraphics"});
        raycaster.SetIgnoreReversedGraphics(Bool(fields, "ignoreReversedGraphics", raycaster.IgnoreReversedGraphics()));
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const Json& fields, const AssetResolver&) {
        OnlyFields(fields, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
        // Transparency is a fraction: 0 and 1 are both accepted, and 1.5 is an error rather than
        // being cut to 1.
        group.SetAlpha(Within(fields, "alpha", group.Alpha(), 0.0f, 1.0f, "0 to 1"));
        group.SetInteractable(Bool(fields, "interactable", group.Interactable()));
        group.SetBlocksRaycasts(Bool(fields, "blocksRaycasts", group.BlocksRaycasts()));
        group.SetIgnoreParentGroups(Bool(fields, "ignoreParentGroups", group.IgnoreParentGroups()));
    });
}

// Reads the two fields that images, raw images and labels have in common. Each caller runs
// OnlyFields first, so its list must contain "color" and "raycastTarget", or templates using them
// would be refused before this is reached. Absent fields keep the graphic's own values.
void ReadGraphic(Graphic& graphic, const Json& fields) {
    graphic.SetColor(ColorOf(fields, "color", graphic.GetColor()));
    graphic.SetRaycastTarget(Bool(fields, "raycastTarget", graphic.RaycastTarget()));
}

// Registers the three drawable UI types. Each callback checks the field names, reads the shared
// fields through ReadGraphic and then its own.
void RegisterGraphics(AssetComponentRegistry& registry) {
    registry.Register<Image>("Image", [](Image& image, const Json& fields, const AssetResolver& resolver) {
        OnlyFields(fields, {"color", "raycastTarget", "sprite", "imageType", "fillMethod", "fillAmount", "fillOrigin", "fillClockwise",
                            "preserveAspect"});
        ReadGraphic(image, fields);
        if (auto picture = BundleImage(fields, "sprite", resolver)) image.SetSprite(WholeSprite(std::move(picture)));
        // The fill fields below are read and checked whatever type is chosen here, so a bad
        // "fillAmount" is an error even on a "Simple" image.
        image.SetType(Choice<Image::Type>(
            fields, "imageType",
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled}, {"Filled", Image::Type::Filled}},
            image.GetType()));
        image.SetFillMethod(Choice<Image::FillMethod>(fields, "fillMethod",
                                                      {{"Horizontal", Image::FillMethod::Horizontal},
                                                       {"Vertical", Image::FillMethod::Vertical},
                                                       {"Radial90", Image::FillMethod::Radial90},
                                                       {"Radial180", Image::FillMethod::Radial180},
                                                       {"Radial360", Image::FillMethod::Radial360}},
                                                      image.GetFillMethod()));
        image.SetFillAmount(Within(fields, "fillAmount", image.FillAmount(), 0.0f, 1.0f, "0 to 1"));
        const int origin = Int(fields, "fillOrigin", image.FillOrigin());
        // The same four values are accepted for every fill method; the range is not narrowed to
        // suit the one chosen above.
        if (origin < 0 || origin > 3) throw FormatError("\"fillOrigin\" must be 0 to 3");
        image.SetFillOrigin(origin);
        image.SetFillClockwise(Bool(fields, "fillClockwise", image.FillClockwise()));
        image.SetPreserveAspect(Bool(fields, "preserveAspect", image.PreserveAspect()));
    });
    registry.Register<RawImage>("RawImage", [](RawImage& raw, const Json& fields, const AssetResolver& resolver) {
        OnlyFields(fields, {"color", "raycastTarget", "texture", "uvRect"});
        ReadGraphic(raw, fields);
        // The texture is handed over directly, without the sprite that Image wraps around it.
        if (auto picture = BundleImage(fields, "texture", resolver)) raw.SetTexture(std::move(picture));
        if (const auto uv = fields.find("uvRect"); uv != fields.end()) {
            // The count is checked first because the loop below reads exactly four elements.
            if (!uv->is_array() || uv->size() != 4) throw FormatError("\"uvRect\" must be [x, y, width, height]");
            float parts[4];
            for (std::size_t i = 0; i < 4; ++i) {
                const Json& part = (*uv)[i];
                // The kind is tested before the value is fetched. The limit is applied to the
                // double, before narrowing: 1e300 is finite as a double but does not fit a float.
                // Negative values down to -1000000 are allowed, for the width and height too.
                if (!part.is_number() || !(std::fabs(part.get<double>()) <= 1e6))
                    throw FormatError("\"uvRect\" must be [x, y, width, height] of finite numbers");
                parts[i] = part.get<float>();
            }
            raw.SetUvRect(Rect{parts[0], parts[1], parts[2], parts[3]});
        }
    });
    registry.Register<TextLabel>("TextLabel", [](TextLabel& label, const Json& fields, const AssetResolver&) {
        OnlyFields(fields, {"color", "raycastTarget", "text", "fontSize", "alignment", "richText", "wordWrap", "fontStyle"});
        ReadGraphic(label, fields);
        label.SetText(TemplateFields::Text(fields, "text", label.GetText()));
        const float size = Float(fields, "fontSize", label.FontSize());
        // Zero, negative and NaN sizes all fail the first test; the upper limit of 1000 is itself
        // allowed.
        if (!(size > 0.0f) || size > 1000.0f) throw FormatError("\"fontSize\" must be above 0 and at most 1000");
        label.SetFontSize(size);
        // The texts join a row (Upper, Middle, Lower) to a column (Left, Center, Right), giving
        // nine choices; a lone "Center" is refused.
        label.SetAlignment(Choice<TextAnchor>(fields, "alignment",
                                              {{"UpperLeft", TextAnchor::UpperLeft},
                                               {"UpperCenter", TextAnchor::UpperCenter},
                                               {"UpperRight", TextAnchor::UpperRight},
                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                               {"MiddleRight", TextAnchor::MiddleRight},
                                               {"LowerLeft", TextAnchor::LowerLeft},
                                               {"LowerCenter", TextAnchor::LowerCenter},
                                               {"LowerRight", TextAnchor::LowerRight}},
                                              label.Alignment()));
        label.SetRichTextEnabled(Bool(fields, "richText", label.RichTextEnabled()));
        label.SetWordWrap(Bool(fields, "wordWrap", label.WordWrap()));
        label.SetFontStyle(Choice<FontStyle>(fields, "fontStyle",
                                             {{"Normal", FontStyle::Normal},
                                              {"Bold", FontStyle::Bold},
                                              {"Italic", FontStyle::Italic},
                                              {"BoldAndItalic", FontStyle::BoldAndItalic}},
                                             label.GetFontStyle()));
    });
}

// Registers the interactive types. A template can set only whether the button responds; naming a
// target graphic is an unknown field.
void RegisterControls(AssetComponentRegistry& registry) {
    // Its target graphic is the graphic on its own object, found when it awakes.
    registry.Register<Button>("Button", [](Button& button, const Json& fields, const AssetResolver&) {
        OnlyFields(fields, {"interactable"});
        button.SetInteractable(Bool(fields, "interactable", button.Interactable()));
    });
}

} // namespace

// Adds all the types above to the given registry. No type name occurs in two groups, so the order
// of the four calls does not matter. A registry has to be filled before templates that name these
// types are read with it.
void RegisterInto(AssetComponentRegistry& registry) {
    RegisterSpriteRenderer(registry);
    RegisterCanvasTypes(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
}

} // namespace Engine::EngineAssetComponents
