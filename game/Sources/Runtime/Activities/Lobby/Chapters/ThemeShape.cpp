/*
 * Turns template fields into a drawn shape on a canvas. Read checks the JSON and fills the
 * component's settings; Awake later applies them once, first laying out the rectangle and then
 * adding the look's sprite. Settings must therefore be in place before the object wakes, as later
 * changes are not drawn. Both steps use the same shape table, so a name that Read accepts is one
 * that Awake can draw.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeShape.h"

#include <functional>
#include <map>

#include "engine/Assets/TemplateFields.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

namespace {

using ShapeFactory = std::shared_ptr<Engine::Sprite> (*)();

// Built on the first call and shared afterwards. It stores factories, so a sprite is requested
// only when a shape is drawn.
const std::map<std::string, ShapeFactory, std::less<>>& Shapes() {
    static const std::map<std::string, ShapeFactory, std::less<>> shapes{
        {"Hexagon", &Look::Shapes::Hexagon}, {"RoundedBox", &Look::Shapes::RoundedBox}, {"Circle", &Look::Shapes::Circle},
        {"Diamond", &Look::Shapes::Diamond}, {"Star", &Look::Shapes::Star},             {"Heart", &Look::Shapes::Heart},
        {"Triangle", &Look::Shapes::Triangle}, {"Box", &Look::Shapes::Box}};
    return shapes;
}

// A missing key gives the fallback, while a present but malformed one throws: [40, 60] is
// accepted, [40] and [40, "60"] are not.
Engine::Vector2 Pair(const Engine::Json& fields, const char* key, Engine::Vector2 fallback) {
    const auto found = fields.find(key);
    if (found == fields.end()) return fallback;
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number())
        throw Engine::FormatError(std::string("\"") + key + "\" must be two numbers");
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

} // namespace

void ThemeShape::Read(ThemeShape& shape, const Engine::Json& fields, const Engine::AssetResolver&) {
    // Absent fields keep the component's current values. Fields are applied one after another, so
    // a bad size throws after the shape and colour have already been set.
    if (const auto name = fields.find("shape"); name != fields.end()) {
        if (!name->is_string() || !Shapes().contains(name->get<std::string>())) throw Engine::FormatError("\"shape\" must name a shape of the look");
        shape.m_shape = name->get<std::string>();
    }
    shape.m_color = Engine::TemplateFields::ColorOf(fields, "color", shape.m_color);
    shape.m_size = Pair(fields, "size", shape.m_size);
    shape.m_position = Pair(fields, "position", shape.m_position);
    shape.m_stretch = Engine::TemplateFields::Bool(fields, "stretch", shape.m_stretch);
}

void ThemeShape::Awake() {
    // Clone copies m_drawn as well, so a copy of a drawn shape keeps the flag and does not draw
    // itself again.
    if (m_drawn) return;
    m_drawn = true;
    Engine::GameObject& object = GetGameObject();
    // The transform is fetched again after the component is added, since a reference taken earlier
    // would not be the RectTransform. The cast below throws if there still is none.
    if (!dynamic_cast<Engine::RectTransform*>(&object.GetTransform())) object.AddComponent<Engine::RectTransform>();
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    // With stretch the anchors span the parent's corners and a zero size delta adds nothing, so
    // the piece follows the parent's size. Otherwise both anchors sit at the middle, and the size
    // delta is the size itself: 100 by 100 by default.
    rect.SetAnchorMin(m_stretch ? Engine::Vector2{0, 0} : Engine::Vector2{0.5f, 0.5f});
    rect.SetAnchorMax(m_stretch ? Engine::Vector2{1, 1} : Engine::Vector2{0.5f, 0.5f});
    rect.SetSizeDelta(m_stretch ? Engine::Vector2{0, 0} : m_size);
    rect.SetAnchoredPosition(m_stretch ? Engine::Vector2{0, 0} : m_position);
    const auto found = Shapes().find(m_shape);
    // Read rejects unknown names, but m_shape is public and can be set in code; an unknown name is
    // then drawn as a box.
    Look::Shape(object, found != Shapes().end() ? found->second() : Look::Shapes::Box(), m_color);
}

} // namespace Client::Runtime
