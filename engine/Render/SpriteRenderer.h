#pragma once

#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode : int { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteTileMode : int { Continuous = 0, Adaptive = 1 };

// Draws a sprite in the scene's x-y plane of its transform, tinted by its colour. Shape
// sprites (no texture) draw as flat polygons of that colour. Size is the drawn size in units
// for the sliced and tiled modes; setting a sprite sets the size to the sprite's.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Engine::Sprite>& GetSprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color) noexcept { m_color = color; }
    bool FlipX() const noexcept { return m_flipX; }
    void SetFlipX(bool flip) noexcept { m_flipX = flip; }
    bool FlipY() const noexcept { return m_flipY; }
    void SetFlipY(bool flip) noexcept { m_flipY = flip; }
    Vector2 Size() const noexcept { return m_size; }
    void SetSize(Vector2 size) noexcept { m_size = size; }
    SpriteDrawMode DrawMode() const noexcept { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) noexcept { m_drawMode = mode; }
    SpriteTileMode TileMode() const noexcept { return m_tileMode; }
    void SetTileMode(SpriteTileMode mode) noexcept { m_tileMode = mode; }

    // The local outline or quad the sprite covers, in units (before the transform).
    std::vector<Vector2> LocalShape() const;
    Bounds GetBounds() const override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<SpriteRenderer>(*this); }

private:
    std::shared_ptr<Engine::Sprite> m_sprite;
    Color m_color = Color::white;
    bool m_flipX = false;
    bool m_flipY = false;
    Vector2 m_size{1.0f, 1.0f};
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    SpriteTileMode m_tileMode = SpriteTileMode::Continuous;
};

} // namespace Engine
