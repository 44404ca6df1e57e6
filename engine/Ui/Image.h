#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

// A UI graphic that draws a sprite (or a flat colour without one).
// - Simple: the sprite stretched over the rectangle (kept in aspect with PreserveAspect);
//   a shape sprite draws its outline fitted into the rectangle.
// - Sliced: nine parts; the borders keep their size, the middle stretches.
// - Tiled: drawn as Simple.
// - Filled: only FillAmount (0..1, clamped when set) of the sprite, cut by FillMethod from
//   FillOrigin, clockwise or not for the radial methods.
class Image : public Graphic {
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Origins: Horizontal Left 0 Right 1; Vertical Bottom 0 Top 1; Radial90 BottomLeft 0
    // TopLeft 1 TopRight 2 BottomRight 3; Radial180 and Radial360 Bottom 0 Left 1 Top 2 Right 3.

    Image();

    const std::shared_ptr<Engine::Sprite>& GetSprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_sprite = std::move(sprite); }
    const std::shared_ptr<Engine::Sprite>& OverrideSprite() const noexcept { return m_override; }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) { m_override = std::move(sprite); }
    // The override sprite when set, else the sprite.
    const std::shared_ptr<Engine::Sprite>& ActiveSprite() const noexcept { return m_override ? m_override : m_sprite; }

    Type GetType() const noexcept { return m_type; }
    void SetType(Type type) noexcept { m_type = type; }
    Engine::Image::FillMethod GetFillMethod() const noexcept { return m_fillMethod; }
    void SetFillMethod(Engine::Image::FillMethod method) noexcept { m_fillMethod = method; }
    float FillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float amount) noexcept;
    int FillOrigin() const noexcept { return m_fillOrigin; }
    void SetFillOrigin(int origin) noexcept { m_fillOrigin = origin; }
    bool FillClockwise() const noexcept { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) noexcept { m_fillClockwise = clockwise; }
    bool PreserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) noexcept { m_preserveAspect = preserve; }

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
    float PixelsPerUnit() const;
    // Layout sizes in canvas units.
    float MinWidth() const { return 0.0f; }
    float MinHeight() const { return 0.0f; }
    float PreferredWidth() const;
    float PreferredHeight() const;

    std::shared_ptr<Texture> MainTexture() const override;
    // The sprite's pixel size in canvas units; the anchors collapse onto the lower-left one.
    void SetNativeSize() override;
    void Populate(const UiDrawContext& context) const override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Image>(*this); }

private:
    Rect DrawRect() const;
    void PopulateSliced(const UiDrawContext& context, const Rect& rect, Color color) const;
    void PopulateFilled(const UiDrawContext& context, const Rect& rect, Color color) const;

    std::shared_ptr<Engine::Sprite> m_sprite;
    std::shared_ptr<Engine::Sprite> m_override;
    Type m_type = Type::Simple;
    Engine::Image::FillMethod m_fillMethod = Engine::Image::FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

} // namespace Engine
