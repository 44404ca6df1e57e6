#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/PixelImage.h"

namespace Engine {

class GameObject;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// One thing to draw, in screen pixels with y growing upwards from the bottom-left corner.
struct DrawCommand {
    enum class Kind { Polygon, Line, Text };

    Kind kind = Kind::Polygon;
    // Polygon: a convex outline (a quad is bottom-left, top-left, top-right, bottom-right).
    // Line: the polyline's points. Text: the quad of the text's rectangle.
    std::vector<Vector2> points;
    // Texture coordinates per point (0..1, v upwards), when `image` is set.
    std::vector<Vector2> uvs;
    Color color = Color::white;
    std::shared_ptr<const PixelImage> image;
    float lineWidth = 1.0f;
    std::string text;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Pixels outside this rectangle are not drawn.
    std::optional<Rect> clip;
    // Name of the object that asked for the drawing (for tests and diagnostics).
    std::string source;
    // The object itself, to tell apart objects of one name: an identity to compare with,
    // never to dereference (the object may be gone once the frame is drawn).
    const GameObject* object = nullptr;
    // Name of the object of the camera that drew it; empty for overlay canvases.
    std::string camera;

    // The axis-aligned box around the points.
    Rect Bounds() const;
};

// What one frame draws, back to front.
struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color clearColor = Color::black;
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }
    DrawCommand& AddQuad(const Rect& rect, Color color, std::string source = {});
    DrawCommand& AddPolygon(std::vector<Vector2> points, Color color, std::string source = {});
    DrawCommand& AddText(const Rect& rect, std::string text, float fontSize, Color color, TextAnchor alignment,
                         std::string source = {});

    // The first command drawn by `source`, or null.
    const DrawCommand* Find(const std::string& source) const;
};

} // namespace Engine
