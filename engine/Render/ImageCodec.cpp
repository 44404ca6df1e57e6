// The one translation unit that holds the image decoder and PNG writer.
#include "engine/Render/PixelImage.h"

#include <cstring>
#include <string_view>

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
#include "engine/Io/AtomicFile.h"

namespace Engine::ImageCodec {
namespace {

// Tells a PNG from other input such as a JPEG, which the chunk walk below must leave alone.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores chunk lengths with the highest byte first: 00 00 01 02 reads as 258. Widening to
// unsigned before the shift keeps a high top byte out of a sign bit.
std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The decoder grows its pixel-data buffer on demand and copies each data chunk into it; an
// empty chunk before any data would be copied into no buffer at all. Such chunks hold nothing,
// so a PNG that has any is decoded from a copy without them. Empty when there is nothing to drop.
std::vector<std::uint8_t> WithoutEmptyDataChunks(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> kept;
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
        return kept;
    // Input before copiedUpTo has been either copied or dropped. Zero means that no empty chunk
    // was found, since a dropped chunk ends well past the signature.
    std::size_t at = sizeof kPngSignature, copiedUpTo = 0;
    // Twelve bytes is the smallest chunk: four each for length, type and checksum. The position
    // never passes the end, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 12) {
        const std::uint64_t length = ReadBigEndian32(bytes.data() + at);
        // Summed in 64 bits, because 12 plus a length near the 32-bit limit would wrap to a small
        // number and pass the check below.
        const std::uint64_t whole = 12 + length;
        if (whole > bytes.size() - at) break; // truncated: the decoder reports it
        if (length == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) {
            // Copies the run since the last dropped chunk. If an empty chunk follows the signature
            // (8 bytes) and the header chunk (25), bytes 0 to 32 are copied and copying resumes at
            // 45.
            kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedUpTo),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at));
            copiedUpTo = at + whole;
        }
        at += whole;
    }
    if (copiedUpTo != 0) kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copiedUpTo), bytes.end());
    return kept;
}

} // namespace

std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes) {
    // The decoder takes its length as an int, so a larger size must be turned away before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Error("Image decode: {} bytes is not an image.", bytes.size());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> withoutEmptyChunks = WithoutEmptyDataChunks(bytes);
    // From here on the span views the local copy, which therefore has to outlive both decoder
    // calls.
    if (!withoutEmptyChunks.empty()) bytes = withoutEmptyChunks;
    auto size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so that an image with refused dimensions is turned away before its
    // pixels are decoded.
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) {
        Log::Error("Image decode: not a PNG or JPEG image ({}).", stbi_failure_reason());
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension) {
        Log::Error("Image decode: refused an image of {}x{} pixels.", w, h);
        return std::nullopt;
    }
    // Asking for 4 channels makes the decoder expand grey or RGB input to RGBA, the layout copied
    // into the Color32 pixels below; `channels` still receives the file's own count.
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

// Works from the header alone and logs nothing. It does not apply kMaxDimension, so it can report
// a size that Decode refuses.
std::optional<ImageSize> ReadSize(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) || w <= 0 || h <= 0)
        return std::nullopt;
    return ImageSize{w, h};
}

std::optional<PixelImage> DecodeFile(const std::string& path) {
    FileReadResult file = AtomicFile::Read(path);
    if (!file) {
        Log::Error("Image decode: cannot read '{}'{}{}.", path, file.error.empty() ? "" : ": ", file.error);
        return std::nullopt;
    }
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(file.content.data()), file.content.size()));
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    std::vector<std::uint8_t> out;
    if (image.empty()) return out;
    // The writer takes a plain function pointer, so the lambda captures nothing and gets the
    // output vector through `context`. Each call appends its bytes.
    auto sink = [](void* context, void* data, int size) {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer->insert(buffer->end(), bytes, bytes + size);
    };
    // The last argument is the row stride in bytes: 400 for an image 100 pixels wide.
    stbi_write_png_to_func(sink, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return out;
}

// The whole PNG is encoded in memory first, so an empty image or a failed encoding returns false
// before the file is touched.
bool WritePngFile(const std::string& path, const PixelImage& image) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        Log::Error("Image write: nothing to write to '{}'.", path);
        return false;
    }
    FileWriteResult result =
        AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!result) Log::Error("Image write: cannot write '{}': {}", path, result.error);
    return result.ok;
}

} // namespace Engine::ImageCodec
