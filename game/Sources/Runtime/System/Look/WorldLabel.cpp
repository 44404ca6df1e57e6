/*
 * Puts a label, its world text and the mirror between them on one object, and hands back the label
 * for callers to write.
 */
#include "game/Sources/Runtime/System/Look/WorldLabel.h"

#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

Engine::TextLabel& WorldLabel::Add(Engine::GameObject& object, float height, Engine::Vector2 size, int order, Engine::Color color) {
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& mirror = object.AddComponent<WorldLabel>();
    Engine::TextRenderer& text = Look::WorldText(object, height, size, color);
    text.SetSortingOrder(order);
    // LateUpdate copies nothing until both references are set.
    mirror.m_label = label;
    mirror.m_text = text;
    return label;
}

} // namespace Client::Runtime
