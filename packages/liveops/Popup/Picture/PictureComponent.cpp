/*
 * Turns a downloaded texture into a sprite that this component owns: PopulateInternal creates it
 * and puts it on the image, OnDestroy takes it off and destroys it.
 */
#include "packages/liveops/Popup/Picture/PictureComponent.h"

#include "engine/Render/Texture.h"

namespace SolVendar::LiveOpsSdk {

void PictureComponent::PopulateInternal(const PictureLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                                        const std::shared_ptr<ITime>&) {
    Engine::Image* image = Image.Get();
    // Without a texture the image keeps what it already shows.
    if (!image || !value.PictureTexture) return;
    const auto& texture = value.PictureTexture;
    m_sprite = Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                                      Engine::Vector2(0.5f, 0.5f));
    image->SetSprite(m_sprite);
}

void PictureComponent::OnDestroy() {
    if (!m_sprite) return;
    // The image is cleared before the sprite is destroyed, and only if it still shows this one, so
    // a sprite set by other code stays.
    if (Engine::Image* image = Image.Get(); image && image->GetSprite() == m_sprite) image->SetSprite(nullptr);
    Engine::Object::DestroyImmediate(m_sprite.get());
    m_sprite.reset();
}

} // namespace SolVendar::LiveOpsSdk
