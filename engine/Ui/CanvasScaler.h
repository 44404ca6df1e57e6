#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

// Sets the scale factor of the canvas on its object from the screen size.
// - ConstantPixelSize: the configured ScaleFactor.
// - ScaleWithScreenSize: the screen against ReferenceResolution, blending the width and
//   height ratios logarithmically by MatchWidthOrHeight (0 width, 1 height).
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode UiScaleMode() const noexcept { return m_mode; }
    void SetUiScaleMode(ScaleMode mode) noexcept { m_mode = mode; }
    float ScaleFactor() const noexcept { return m_scaleFactor; }
    void SetScaleFactor(float factor) noexcept { m_scaleFactor = factor; }
    Vector2 ReferenceResolution() const noexcept { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) noexcept { m_referenceResolution = resolution; }
    float MatchWidthOrHeight() const noexcept { return m_match; }
    void SetMatchWidthOrHeight(float match) noexcept { m_match = match; }

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Writes it to the canvas; called before the canvas is laid out.
    void Apply();

    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasScaler>(*this); }

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    float m_match = 0.0f;
};

} // namespace Engine
