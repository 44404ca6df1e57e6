#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/Math/Color.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/Object.h"

namespace Engine {

enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// An image the renderers draw with. Assets are shared: whoever holds the pointer keeps it.
class Texture : public Object {
public:
    ~Texture() override;

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    FilterMode GetFilterMode() const noexcept { return m_filterMode; }
    void SetFilterMode(FilterMode mode) noexcept { m_filterMode = mode; }
    TextureWrapMode WrapMode() const noexcept { return m_wrapMode; }
    void SetWrapMode(TextureWrapMode mode) noexcept { m_wrapMode = mode; }

    // The pixels the back ends draw; empty for textures without CPU pixels.
    virtual std::shared_ptr<const PixelImage> Pixels() const { return nullptr; }

protected:
    Texture(std::string name, int width, int height);
    Texture(const Texture& other) = default;
    void DestroyNow() override { MarkDestroyed(); }

    int m_width = 0;
    int m_height = 0;

private:
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
};

// A texture with pixels in memory. Coordinates of GetPixel/SetPixel count rows from the
// bottom; writes show after Apply.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, std::string name = {});
    explicit Texture2D(PixelImage image, std::string name = {});

    // A 4x4 white texture, shared.
    static const std::shared_ptr<Texture2D>& WhiteTexture();
    // Decodes PNG or JPEG bytes; null (logged) when the bytes are no image.
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> bytes, std::string name = {});
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);

    // Replaces size and pixels with the decoded image; false (logged, texture unchanged) on bad bytes.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    Color GetPixel(int x, int y) const; // clamped to the edges
    void SetPixel(int x, int y, Color color);
    void Apply();
    std::vector<std::uint8_t> EncodeToPNG() const;

    std::shared_ptr<const PixelImage> Pixels() const override { return m_applied; }

private:
    PixelImage m_pending;
    std::shared_ptr<const PixelImage> m_applied;
};

// A texture that a camera or a video player renders into. No pixels are produced here.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24, std::string name = {});
    int Depth() const noexcept { return m_depth; }

private:
    int m_depth;
};

// Which surface of a render texture a material binds.
enum class RenderTextureSubElement : int { Color = 0, Depth = 1, Stencil = 2, Default = 3 };

} // namespace Engine
