/*
 * Draws and sizes an element from a texture and its uv rectangle, falling back to the base texture
 * and to no pixels when none is set.
 */
#include "engine/Ui/RawImage.h"

#include <cmath>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {

std::shared_ptr<Engine::Texture> RawImage::MainTexture() const {
    return m_texture ? m_texture : Graphic::MainTexture();
}

void RawImage::SetNativeSize() {
    if (!m_texture) return;
    RectTransform& rect = GetRectTransform();
    // Joined anchors take the parent's size out, making the size delta the full size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({std::round(m_texture->Width() * m_uvRect.width), std::round(m_texture->Height() * m_uvRect.height)});
}

void RawImage::Populate(const UiDrawContext& context) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return;
    context.Quad(rect->GetRect(), m_uvRect, GetColor(), m_texture ? m_texture->Pixels() : nullptr);
}

} // namespace Engine
