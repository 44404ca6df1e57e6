#pragma once

#include <memory>

#include "engine/Render/Texture.h"
#include "engine/Ui/Graphic.h"

namespace Engine {

// A UI graphic that draws a texture's UvRect over its rectangle.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& GetTexture() const noexcept { return m_texture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { m_texture = std::move(texture); }
    Rect UvRect() const noexcept { return m_uvRect; }
    void SetUvRect(Rect uv) noexcept { m_uvRect = uv; }

    std::shared_ptr<Engine::Texture> MainTexture() const override;
    // The texture's size times the uv rectangle's size.
    void SetNativeSize() override;
    void Populate(const UiDrawContext& context) const override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<RawImage>(*this); }

private:
    std::shared_ptr<Engine::Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace Engine
