/*
 * Appends draw commands in call order, which is the order they are drawn in, and finds them again
 * by source name. The Add methods return the stored command so that the caller can fill in the
 * rest, such as its clip or image. That reference, like the pointer from Find, holds only until
 * the list next grows or is cleared, because the vector may move its elements.
 */
#include "engine/Render/DrawList.h"

#include <algorithm>

namespace Engine {

Rect DrawCommand::Bounds() const {
    // Without points there is no first one to start from, so the box is a default Rect.
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

DrawCommand& DrawList::AddQuad(const Rect& rect, Color color, std::string source) {
    return AddPolygon({{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                       {rect.xMax(), rect.yMin()}},
                      color, std::move(source));
}

DrawCommand& DrawList::AddPolygon(std::vector<Vector2> points, Color color, std::string source) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawCommand::Kind::Polygon;
    c.points = std::move(points);
    c.color = color;
    c.source = std::move(source);
    return c;
}

DrawCommand& DrawList::AddText(const Rect& rect, std::string text, float fontSize, Color color,
                               TextAnchor alignment, std::string source) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.points = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                {rect.xMax(), rect.yMin()}};
    c.text = std::move(text);
    c.fontSize = fontSize;
    c.color = color;
    c.alignment = alignment;
    c.source = std::move(source);
    return c;
}

const DrawCommand* DrawList::Find(const std::string& source) const {
    // Scans from the back of the picture to the front, so of several commands with one source the
    // earliest added is found.
    auto it = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) { return c.source == source; });
    return it == commands.end() ? nullptr : &*it;
}

} // namespace Engine
