#pragma once

#include "engine/Math/Rect.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

class Camera;

// Clips the elements below it to its rectangle, for drawing and for pointer hits. A Mask
// also draws its own graphic unless ShowMaskGraphic is false; RectMask2D draws nothing.
// Both clip to the rectangle's screen-aligned bounds.
class MaskBase : public Behaviour {
public:
    // The screen rectangle the mask lets through.
    Rect ScreenRect(const Camera* camera) const;
    bool Contains(Vector2 screenPoint, const Camera* camera) const;

protected:
    void OnEnable() override { UiStructure::Changed(); }
    void OnDisable() override { UiStructure::Changed(); }
};

class Mask final : public MaskBase {
public:
    bool ShowMaskGraphic() const noexcept { return m_showGraphic; }
    void SetShowMaskGraphic(bool show) noexcept { m_showGraphic = show; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Mask>(*this); }

private:
    bool m_showGraphic = true;
};

class RectMask2D final : public MaskBase {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectMask2D>(*this); }
};

} // namespace Engine
