// The one translation unit that holds the image decoder and PNG writer.
#include "engine/Render/PixelImage.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/Core/Log.h"

namespace Engine::ImageCodec {

std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("Image decode: {} bytes is not an image.", bytes.size());
        return std::nullopt;
    }
    auto size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) {
        Log::Error("Image decode: not a PNG or JPEG image ({}).", stbi_failure_reason());
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension) {
        Log::Error("Image decode: refused an image of {}x{} pixels.", w, h);
        return std::nullopt;
    }
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Image decode: corrupt image data ({}).", stbi_failure_reason());
        return std::nullopt;
    }
    PixelImage image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    return image;
}

std::optional<PixelImage> DecodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Image decode: cannot open '{}'.", path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    std::vector<std::uint8_t> out;
    if (image.empty()) return out;
    auto sink = [](void* context, void* data, int size) {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer->insert(buffer->end(), bytes, bytes + size);
    };
    stbi_write_png_to_func(sink, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return out;
}

bool WritePngFile(const std::string& path, const PixelImage& image) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        Log::Error("Screenshot: nothing to write to '{}'.", path);
        return false;
    }
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) {
            Log::Error("Screenshot: cannot write '{}'.", temp.string());
            return false;
        }
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(::fileno(f)) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            Log::Error("Screenshot: failed writing '{}'.", temp.string());
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, target, error);
    if (error) {
        Log::Error("Screenshot: cannot move '{}' into place: {}.", temp.string(), error.message());
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace Engine::ImageCodec
