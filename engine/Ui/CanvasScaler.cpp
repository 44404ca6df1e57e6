/*
 * Computes a scale factor from the screen size and writes it to the canvas, leaving canvases that
 * are not root untouched.
 */
#include "engine/Ui/CanvasScaler.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Canvas.h"

namespace Engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f) return 1.0f;
    float logWidth = std::log2(static_cast<float>(Screen::Width()) / m_referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::Height()) / m_referenceResolution.y);
    // For a 1600x600 screen, an 800x600 reference and match 0.5, the logs 1 and 0 blend to 0.5,
    // giving about 1.41.
    float logScale = Mathf::Lerp(logWidth, logHeight, m_match);
    return std::pow(2.0f, logScale);
}

void CanvasScaler::Apply() {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
}

} // namespace Engine
