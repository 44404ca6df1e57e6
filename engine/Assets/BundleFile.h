#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Enum.h"

namespace Engine {

class AudioClip;

// What an entry of a bundle file holds.
HEX_ENUM(BundleAssetKind, std::uint8_t, (Template, 1), (Clip, 2), (Image, 3), (Record, 4));

// The bytes of a bundle file, without meaning: its name and its entries in order.
//
// Layout (little-endian): "HEXBNDL1"; u32 name length, name; u32 entry count; per entry: u8
// kind, u32 name length, name, u32 payload length, payload. Names are 1 to 128 bytes without
// control characters, "/" or "\\"; entry names are unique; at most 4096 entries; nothing may
// follow the last entry. Template and record payloads are JSON text, image payloads PNG or
// JPEG bytes, clip payloads EncodeClip's.
struct BundleFile {
    struct Entry {
        BundleAssetKind kind = BundleAssetKind::Template;
        std::string name;
        std::vector<std::uint8_t> payload;
    };

    static constexpr std::string_view Magic = "HEXBNDL1";
    static constexpr std::size_t MaxEntries = 4096;
    static constexpr std::size_t MaxNameLength = 128;

    std::string name;
    std::vector<Entry> entries;

    // False with the reason in `error` for anything but a whole, well-formed file.
    static bool Parse(std::span<const std::uint8_t> bytes, BundleFile& out, std::string& error);
    // InvalidOperationError for names or counts Parse would refuse.
    std::vector<std::uint8_t> Serialize() const;

    static bool IsValidName(std::string_view name) noexcept;

    // A clip as u16 channels (1..8), u32 frequency (1..384000), u32 frames, then the
    // interleaved samples as signed 16-bit.
    static std::vector<std::uint8_t> EncodeClip(const AudioClip& clip);
    // Null with the reason in `error` for a payload that is not exactly one such clip.
    static std::shared_ptr<AudioClip> DecodeClip(std::string name, std::span<const std::uint8_t> payload, std::string& error);
};

} // namespace Engine
