#pragma once

#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Renderer.h"

namespace Engine {

// A text drawn in the scene's x-y plane of its transform: a box of Size units centred on the
// object, the text's line FontSize units high, aligned in the box. Cameras draw it among the
// sprites (sorting layer, order, distance); its pixel size follows the camera's zoom.
class TextRenderer final : public Renderer {
public:
    const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    float FontSize() const noexcept { return m_fontSize; }
    void SetFontSize(float units) noexcept { m_fontSize = units; }
    Vector2 Size() const noexcept { return m_size; }
    void SetSize(Vector2 size) noexcept { m_size = size; }
    Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color) noexcept { m_color = color; }
    TextAnchor Alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor alignment) noexcept { m_alignment = alignment; }

    Bounds GetBounds() const override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<TextRenderer>(*this); }

private:
    std::string m_text;
    float m_fontSize = 0.5f;
    Vector2 m_size{1.0f, 1.0f};
    Color m_color = Color::white;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
};

} // namespace Engine
