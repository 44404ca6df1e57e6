/*
 * Builds the game's visuals in code, from generated outlines instead of picture files. Shapes
 * makes each sprite once and shares it; the layout helpers create child rectangles, and Shape and
 * Label put an image or a text on an object. Panels, buttons, icons, badges and bars are put
 * together from these pieces, while the World functions do similar work for objects outside a
 * canvas. Most builders add components to the object they are given and return the one the caller
 * is likely to adjust.
 */
#include "game/Sources/Runtime/System/Look/Look.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime::Look {
namespace {

using Engine::Vector2;

constexpr float Pi = std::numbers::pi_v<float>;

// Degrees run counter-clockwise from the positive x axis, so Polar(0.5, 90) is the point (0, 0.5),
// straight up.
Vector2 Polar(float radius, float degrees) {
    const float a = degrees * Pi / 180.0f;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// A star-shaped outline drawn as a fan from its centre: the centre first, the rim, the rim's
// first point again.
std::shared_ptr<Engine::Sprite> Fan(std::vector<Vector2> rim, const char* name) {
    std::vector<Vector2> outline{{0, 0}};
    outline.insert(outline.end(), rim.begin(), rim.end());
    // Repeating the first rim point closes the fan: the star's 10 rim points give an outline of
    // 12. The rim must not be empty, since front() needs an element.
    outline.push_back(rim.front());
    return Engine::Sprite::CreateShape(std::move(outline), name);
}

// The cast is to a reference, so an object whose transform is not a RectTransform throws
// std::bad_cast here.
Engine::RectTransform& RectOf(Engine::GameObject& object) { return dynamic_cast<Engine::RectTransform&>(object.GetTransform()); }

Engine::GameObject& Part(const std::string& name, Engine::GameObject& parent, Vector2 min, Vector2 max) {
    return Stretched(name, parent.GetTransform(), min, max);
}

} // namespace

// Several ids share one icon, and an id not listed, the empty one included, is shown as a coin.
Icon IconOfReward(const std::string& id) {
    if (id == "powerup_hammer" || id == "powerup_erase") return Icon::Hammer;
    if (id == "powerup_shuffle") return Icon::Shuffle;
    if (id == "powerup_hand" || id == "powerup_move") return Icon::Hand;
    if (id == "infinite_life" || id == "infinite_lives") return Icon::Life;
    return Icon::Coin;
}

namespace Shapes {

// The sprite is built on the first call and then shared by all users, as with the other shapes
// here; a change made to it would show everywhere. The outlines stay within -0.5 to 0.5 on both
// axes, so they can be swapped for one another.
std::shared_ptr<Engine::Sprite> Hexagon() {
    static const auto sprite = Engine::Sprite::CreateRegularPolygon(6, 0.5f, 0.0f, "LookHexagon");
    return sprite;
}

std::shared_ptr<Engine::Sprite> RoundedBox() {
    static const auto sprite = [] {
        // A square with its corners cut round: four quarter circles of 0.12.
        std::vector<Vector2> outline;
        // The arc centres lie at h = 0.38 from the middle, so that adding the radius of 0.12
        // reaches the edge at 0.5.
        const float r = 0.12f, h = 0.5f - r;
        // The order must match the angles below. Corner 0 is the lower right and sweeps from -90
        // to 0 degrees, from (0.38, -0.5) to (0.5, -0.38); each next corner starts 90 degrees
        // further on. The straight sides arise between the end of one arc and the start of the
        // next.
        const Vector2 centres[] = {{h, -h}, {h, h}, {-h, h}, {-h, -h}};
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= 3; ++step) outline.push_back(centres[corner] + Polar(r, -90.0f + 90.0f * corner + 30.0f * step));
        return Engine::Sprite::CreateShape(std::move(outline), "LookRoundedBox");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> Circle() {
    // A polygon of 24 sides stands in for the curve.
    static const auto sprite = Engine::Sprite::CreateRegularPolygon(24, 0.5f, 0.0f, "LookCircle");
    return sprite;
}

std::shared_ptr<Engine::Sprite> Diamond() {
    // The tip points down, and the flat top ends at 0.3, so the shape does not fill the upper part
    // of its square.
    static const auto sprite = Engine::Sprite::CreateShape({{0, -0.5f}, {0.36f, 0.08f}, {0.2f, 0.3f}, {-0.2f, 0.3f}, {-0.36f, 0.08f}},
                                                           "LookDiamond");
    return sprite;
}

std::shared_ptr<Engine::Sprite> Star() {
    static const auto sprite = [] {
        std::vector<Vector2> rim;
        // Even steps are the five tips at radius 0.5, odd steps the notches at 0.22. Starting at
        // 90 degrees puts the first tip at the top.
        for (int i = 0; i < 10; ++i) rim.push_back(Polar(i % 2 == 0 ? 0.5f : 0.22f, 90.0f + 36.0f * i));
        return Fan(std::move(rim), "LookStar");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> Heart() {
    static const auto sprite = [] {
        std::vector<Vector2> rim;
        for (int i = 0; i < 32; ++i) {
            const float t = 2.0f * Pi * static_cast<float>(i) / 32.0f;
            // The exponent has to stay a whole odd number: it keeps the sign of the sine, which
            // gives the left half, and a fractional power of a negative number would be NaN.
            const float x = 16.0f * std::pow(std::sin(t), 3.0f);
            const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
            // The curve spans -16 to 16 across and about -17 to 12 in height. Adding 2.5 centres
            // it vertically, and dividing by 34 brings it to about 0.47 sideways and 0.43 up and
            // down, inside the unit square.
            rim.push_back({x / 34.0f, (y + 2.5f) / 34.0f});
        }
        return Fan(std::move(rim), "LookHeart");
    }();
    return sprite;
}

std::shared_ptr<Engine::Sprite> Triangle() {
    // A height of 0.86 on a base of 1 makes the triangle nearly equilateral.
    static const auto sprite = Engine::Sprite::CreateShape({{-0.5f, -0.43f}, {0, 0.43f}, {0.5f, -0.43f}}, "LookTriangle");
    return sprite;
}

std::shared_ptr<Engine::Sprite> Box() {
    static const auto sprite = Engine::Sprite::CreateShape({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, "LookBox");
    return sprite;
}

} // namespace Shapes

Engine::GameObject& Canvas(const std::string& name, Engine::Transform* parent, int order) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(order);
    auto& scaler = object.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Halfway between following the screen's width and following its height, so neither alone
    // decides the scale.
    scaler.SetMatchWidthOrHeight(0.5f);
    object.AddComponent<Engine::GraphicRaycaster>(); // what a player presses on it is hit-tested
    return object;
}

// The new object covers the fractions `min` to `max` of its parent and follows the parent's size.
// In a parent 200 wide, 0.1 to 0.9 gives a width of 160.
Engine::GameObject& Stretched(const std::string& name, Engine::Transform& parent, Vector2 min, Vector2 max) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    // The size delta is added to the anchored area, so it must be zero for the edges to lie
    // exactly on the fractions.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

// Both anchors sit on one point, so `size` is absolute and does not follow the parent; `position`
// is the offset of the box's centre from that point.
Engine::GameObject& Box(const std::string& name, Engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                        bool active) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    object.SetActive(active);
    return object;
}

// Does for an existing object what Stretched does for a new one, covering the whole parent. The
// object must already have a RectTransform.
void Fill(Engine::GameObject& object) {
    Engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

// `hit` decides whether the image catches presses; a decorative image that caught them would block
// what lies beneath it.
Engine::Image& Shape(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color, bool hit) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(hit);
    return image;
}

// The returned image is the edge, so recolouring it leaves the face as it was. The edge is a hit
// target, which keeps presses on the panel from reaching what is behind it.
Engine::Image& Panel(Engine::GameObject& object, Engine::Color color) {
    // The edge is the object's own shape; the face a slightly smaller child.
    Engine::Image& edge = Shape(object, Shapes::RoundedBox(), Palette::PanelEdge, true);
    // The inset is a fraction of each side, so the border grows with the panel: on one 1000 wide
    // and 500 high it is 12 units at the sides and 6 above and below.
    Engine::GameObject& face = Part("Face", object, {0.012f, 0.012f}, {0.988f, 0.988f});
    Shape(face, Shapes::RoundedBox(), color);
    // Siblings are drawn in order, so index 0 puts the face behind children the object already
    // has, and a panel can be added after its contents.
    face.GetTransform().SetSiblingIndex(0);
    return edge;
}

Engine::TextLabel& Label(Engine::GameObject& object, float fontSize, Engine::Color color, Engine::TextAnchor alignment) {
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text must not take the press meant for the button or panel under it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::TextLabel& LabelOver(Engine::GameObject& parent, const std::string& name, float fontSize, Engine::Color color,
                             Engine::TextAnchor alignment) {
    return Label(Part(name, parent, {0, 0}, {1, 1}), fontSize, color, alignment);
}

// The rounded box is what receives the press, as the label over it is not a hit target.
Engine::Button& Button(Engine::GameObject& object, const std::string& text, Engine::Color color, float fontSize) {
    Shape(object, Shapes::RoundedBox(), color, true);
    auto& button = object.AddComponent<Engine::Button>();
    // PlaceButtonText finds this child by the name "Text"; under another name it would quietly
    // move nothing.
    LabelOver(object, "Text", fontSize).SetText(text);
    return button;
}

// Places the icon's parts as children at fractions of `object`, so the icon scales with it. Parts
// added later are drawn over earlier ones, which makes the order within a case matter. Existing
// children are not removed: a second call adds another set on top. An icon value without a case
// draws nothing.
void IconShape(Engine::GameObject& object, Icon icon) {
    const auto part = [&](const char* name, Vector2 min, Vector2 max, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
        Shape(Part(name, object, min, max), std::move(sprite), color);
    };
    switch (icon) {
    case Icon::Coin:
        part("Rim", {0.05f, 0.05f}, {0.95f, 0.95f}, Shapes::Circle(), Palette::CoinDark);
        // The face starts 0.12 further in than the rim and leaves a dark ring of that width.
        part("Face", {0.17f, 0.17f}, {0.83f, 0.83f}, Shapes::Circle(), Palette::Coin);
        break;
    case Icon::Gem: part("Gem", {0.1f, 0.1f}, {0.9f, 0.9f}, Shapes::Diamond(), Palette::Gem); break;
    case Icon::StarGem: part("Star", {0.05f, 0.05f}, {0.95f, 0.95f}, Shapes::Star(), Palette::StarGem); break;
    case Icon::HeartGem: part("Heart", {0.08f, 0.08f}, {0.92f, 0.92f}, Shapes::Heart(), Palette::HeartGem); break;
    case Icon::Life: part("Heart", {0.08f, 0.08f}, {0.92f, 0.92f}, Shapes::Heart(), Palette::Life); break;
    case Icon::SleepingTile:
        part("Tile", {0.05f, 0.1f}, {0.95f, 0.9f}, Shapes::Hexagon(), Palette::Sleeping);
        part("Eye", {0.25f, 0.42f}, {0.75f, 0.52f}, Shapes::Box(), Palette::TextDark);
        break;
    case Icon::Wood:
        part("Plank1", {0.05f, 0.2f}, {0.95f, 0.42f}, Shapes::Box(), Palette::Wood);
        part("Plank2", {0.05f, 0.58f}, {0.95f, 0.8f}, Shapes::Box(), Palette::Wood);
        break;
    // An area 0.6 wide and 0.9 high stretches the circle into an oval.
    case Icon::Egg: part("Egg", {0.2f, 0.05f}, {0.8f, 0.95f}, Shapes::Circle(), Palette::Nest); break;
    case Icon::EggBrown: part("Egg", {0.2f, 0.05f}, {0.8f, 0.95f}, Shapes::Circle(), Palette::NestBrown); break;
    case Icon::Bomb:
        part("Body", {0.1f, 0.05f}, {0.85f, 0.8f}, Shapes::Circle(), Palette::Bomb);
        // The stem begins at 0.7, below the body's top at 0.8, so the two overlap and leave no
        // gap.
        part("Stem", {0.55f, 0.7f}, {0.75f, 0.95f}, Shapes::Box(), Palette::Tile);
        break;
    case Icon::Score: part("Hex", {0.05f, 0.1f}, {0.95f, 0.9f}, Shapes::Hexagon(), Palette::Accent); break;
    case Icon::Hammer:
        part("Handle", {0.42f, 0.05f}, {0.58f, 0.75f}, Shapes::Box(), Palette::Wood);
        part("Head", {0.1f, 0.65f}, {0.9f, 0.95f}, Shapes::RoundedBox(), Palette::Hammer);
        break;
    case Icon::Shuffle:
        part("Left", {0.05f, 0.15f}, {0.55f, 0.65f}, Shapes::Triangle(), Palette::Shuffle);
        part("Right", {0.45f, 0.35f}, {0.95f, 0.85f}, Shapes::Triangle(), Palette::Shuffle);
        break;
    case Icon::Hand:
        part("Palm", {0.2f, 0.05f}, {0.8f, 0.55f}, Shapes::RoundedBox(), Palette::Hand);
        // Fingers, palm and thumb overlap and share one colour, so they read as a single outline.
        part("Fingers", {0.2f, 0.45f}, {0.8f, 0.9f}, Shapes::RoundedBox(), Palette::Hand);
        part("Thumb", {0.02f, 0.2f}, {0.3f, 0.5f}, Shapes::RoundedBox(), Palette::Hand);
        break;
    case Icon::Trophy:
        part("Cup", {0.15f, 0.35f}, {0.85f, 0.95f}, Shapes::Circle(), Palette::Accent);
        part("Foot", {0.3f, 0.05f}, {0.7f, 0.3f}, Shapes::Box(), Palette::Accent);
        break;
    case Icon::Piggy:
        part("Body", {0.05f, 0.1f}, {0.95f, 0.85f}, Shapes::Circle(), Palette::HeartGem);
        part("Coin", {0.38f, 0.75f}, {0.62f, 0.98f}, Shapes::Circle(), Palette::Coin);
        break;
    }
}

Engine::TextLabel& CountBadge(Engine::GameObject& owner, const std::string& name) {
    // Anchors above 1 let the badge stick out past the owner's upper right corner. On an owner 100
    // units wide it runs from 62 to 106.
    Engine::GameObject& badge = Part(name, owner, {0.62f, 0.62f}, {1.06f, 1.06f});
    Shape(badge, Shapes::Circle(), Palette::Badge);
    return LabelOver(badge, "Count", FontSize::Small);
}

// A display-only bar: the slider is used for its fill, starts at 0 and takes no input.
Engine::Slider& Bar(Engine::GameObject& object, Engine::Color fill) {
    Shape(object, Shapes::RoundedBox(), Palette::Bar);
    // The fill area leaves a margin inside the background: 6 units at each end and 7 above and
    // below for a bar of 400 by 50.
    Engine::GameObject& area = Part("FillArea", object, {0.015f, 0.14f}, {0.985f, 0.86f});
    // The fill starts with no width at the left edge; the slider widens it within FillArea as its
    // value grows.
    Engine::GameObject& fillObject = Part("Fill", area, {0, 0}, {0, 1});
    Shape(fillObject, Shapes::Box(), fill);
    auto& slider = object.AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(Engine::Ref<Engine::RectTransform>(&RectOf(fillObject)));
    // Set after the fill rectangle is attached, and without notifying listeners, since this is
    // setup and not a change of value.
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

Engine::SpriteRenderer& WorldShape(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                                   float scale, int order) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    // Replaces any scale the object had, and its children are scaled too. As the shapes are at
    // most one unit across, `scale` is in effect the size.
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return renderer;
}

// Sets the look only, equal at both ends; the caller still has to give the line its points.
Engine::LineRenderer& WorldLine(Engine::GameObject& object, float width, Engine::Color color, int order) {
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    line.SetStartColor(color);
    line.SetEndColor(color);
    line.SetSortingOrder(order);
    return line;
}

// The text is left for the caller to set, as is the sorting order, which the other two World
// functions take as an argument.
Engine::TextRenderer& WorldText(Engine::GameObject& object, float height, Vector2 size, Engine::Color color) {
    auto& text = object.AddComponent<Engine::TextRenderer>();
    text.SetFontSize(height);
    text.SetSize(size);
    text.SetColor(color);
    return text;
}

} // namespace Client::Runtime::Look
