/*
 * Holds the pixel textures and the size of render textures. A Texture2D keeps an editable image,
 * m_pending, and a shared read-only copy, m_applied; decoding and SetPixel change the first, and
 * Apply publishes it as the second. m_width and m_height must match m_pending, since the pixel
 * access computes rows from them.
 */
#include "engine/Render/Texture.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine {

Texture::Texture(std::string name, int width, int height) : Object(std::move(name)), m_width(width), m_height(height) {}
Texture::~Texture() = default;

// The base is initialised first, so m_pending is built from the clamped size; a negative width
// becomes 0.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(std::move(name), std::max(0, width), std::max(0, height)),
      m_pending(m_width, m_height, {205, 205, 205, 255}) {
    Apply();
}

// The base reads the image's size before m_pending takes the image over, as bases are initialised
// before members.
Texture2D::Texture2D(PixelImage image, std::string name)
    : Texture(std::move(name), image.width, image.height), m_pending(std::move(image)) {
    Apply();
}

const std::shared_ptr<Texture2D>& Texture2D::WhiteTexture() {
    // Built once, on the first call. All callers share this object, so a change to it shows
    // everywhere.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(PixelImage(4, 4, {255, 255, 255, 255}), "WhiteTexture");
        return t;
    }();
    return white;
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    auto image = ImageCodec::Decode(bytes);
    if (!image) return nullptr;
    return std::make_shared<Texture2D>(std::move(*image), std::move(name));
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    auto image = ImageCodec::DecodeFile(path);
    if (!image) return nullptr;
    return std::make_shared<Texture2D>(std::move(*image), path);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    auto image = ImageCodec::Decode(bytes);
    // Nothing has been modified yet, so a failed decode keeps the old size and pixels.
    if (!image) return false;
    m_width = image->width;
    m_height = image->height;
    m_pending = std::move(*image);
    Apply();
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    // This also protects the clamps below, whose upper limit would be -1 for an empty image.
    if (m_pending.empty()) return Color::clear;
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    // Rows are stored from the top: with height 4, y = 0 reads row 3. The value comes from
    // m_pending, so it includes writes not yet applied.
    return m_pending.At(x, m_height - 1 - y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pending.At(x, m_height - 1 - y) = color;
}

// Each call makes a new image, so whoever still holds the previous one keeps its pixels unchanged.
void Texture2D::Apply() { m_applied = std::make_shared<const PixelImage>(m_pending); }

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePng(m_pending); }

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Texture(std::move(name), std::max(0, width), std::max(0, height)), m_depth(depth) {}

} // namespace Engine
