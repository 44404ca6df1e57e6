#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace Engine {

// RGBA8 pixels, top row first (the order image files and screens use).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, Color32 fill = {0, 0, 0, 0})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Row y counted from the top.
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

namespace ImageCodec {

// Largest width or height accepted from a file; bigger images are refused.
inline constexpr int kMaxDimension = 16384;

// PNG or JPEG bytes to pixels; empty (and an error logged) for anything undecodable.
std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes);
std::optional<PixelImage> DecodeFile(const std::string& path);

struct ImageSize {
    int width = 0;
    int height = 0;
};
// The size a PNG or JPEG header gives, without decoding; none when the bytes are no image.
std::optional<ImageSize> ReadSize(std::span<const std::uint8_t> bytes);

// PNG bytes of the image; empty for an empty image.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// Writes a PNG file (through a temporary file renamed into place); false, logged, on failure.
bool WritePngFile(const std::string& path, const PixelImage& image);

} // namespace ImageCodec

} // namespace Engine
