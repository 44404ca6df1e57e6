/*
 * Converts a bundle between its byte layout and the BundleFile struct, and an audio clip between
 * float samples and a 16-bit payload. Reading goes through ByteCursor, whose reads report running
 * out of bytes as false, which Parse and DecodeClip turn into an error text. Writing goes through
 * the Put helpers, which append the same little-endian forms the cursor reads, so a change to one
 * side needs the same change to the other. Parse and Serialize treat payloads as plain bytes;
 * clips are encoded before they become an entry's payload and decoded after it has been read.
 */
#include "engine/Assets/BundleFile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Errors.h"

namespace Engine {
namespace {

// A forward-only reader over borrowed bytes, which must outlive it. A failed Take leaves the
// position where it was, but a failed Name may already have consumed its length, so callers give
// up at the first false.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t Left() const noexcept { return m_bytes.size() - m_at; }
    // Compares the count with what is left instead of adding it to the position, so a huge count
    // cannot wrap around. This also keeps m_at from passing the end, which the subtraction in Left
    // relies on.
    bool Take(std::size_t count, std::span<const std::uint8_t>& out) {
        if (Left() < count) return false;
        out = m_bytes.subspan(m_at, count);
        m_at += count;
        return true;
    }
    bool U8(std::uint8_t& value) {
        std::span<const std::uint8_t> part;
        if (!Take(1, part)) return false;
        value = part[0];
        return true;
    }
    bool U16(std::uint16_t& value) {
        std::span<const std::uint8_t> part;
        if (!Take(2, part)) return false;
        // The low byte comes first: 0x34 0x12 reads as 0x1234.
        value = static_cast<std::uint16_t>(part[0] | (part[1] << 8));
        return true;
    }
    bool U32(std::uint32_t& value) {
        std::span<const std::uint8_t> part;
        if (!Take(4, part)) return false;
        // Each byte is widened to 32 unsigned bits before its shift; otherwise a top byte of 0x80
        // or more would be shifted into the sign bit of an int.
        value = static_cast<std::uint32_t>(part[0]) | (static_cast<std::uint32_t>(part[1]) << 8) |
                (static_cast<std::uint32_t>(part[2]) << 16) | (static_cast<std::uint32_t>(part[3]) << 24);
        return true;
    }
    bool Name(std::string& name) {
        std::uint32_t length = 0;
        std::span<const std::uint8_t> part;
        // The limit is tested before the bytes are taken. A length of 0 passes here and yields an
        // empty name, which IsValidName refuses afterwards.
        if (!U32(length) || length > BundleFile::MaxNameLength || !Take(length, part)) return false;
        name.assign(part.begin(), part.end());
        return true;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
    PutU32(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

constexpr std::uint16_t MaxChannels = 8;
constexpr std::uint32_t MaxFrequency = 384000;

} // namespace

// Works on bytes, not characters, so the length limit counts the bytes of UTF-8 text. The unsigned
// cast matters where char is signed: bytes from 0x80 up would be negative there and be refused as
// control characters.
bool BundleFile::IsValidName(std::string_view name) noexcept {
    if (name.empty() || name.size() > MaxNameLength) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '/' || c == '\\';
    });
}

// Fills a local bundle and moves it to `out` only after the last check, so a failed parse leaves
// the caller's bundle as it was.
bool BundleFile::Parse(std::span<const std::uint8_t> bytes, BundleFile& out, std::string& error) {
    ByteCursor cursor(bytes);
    std::span<const std::uint8_t> magic;
    if (!cursor.Take(Magic.size(), magic) || !std::equal(magic.begin(), magic.end(), Magic.begin())) {
        error = "not a bundle file (no \"HEXBNDL1\" header)";
        return false;
    }
    BundleFile file;
    if (!cursor.Name(file.name) || !IsValidName(file.name)) {
        error = "the bundle's name is cut short or not valid";
        return false;
    }
    std::uint32_t count = 0;
    if (!cursor.U32(count)) {
        error = "the file ends before the entry count";
        return false;
    }
    if (count > MaxEntries) {
        error = "more than " + std::to_string(MaxEntries) + " entries";
        return false;
    }
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry entry;
        std::uint8_t kind = 0;
        std::uint32_t size = 0;
        std::span<const std::uint8_t> payload;
        const std::string where = "entry " + std::to_string(i);
        // The reads must stay in the layout's order. Take compares the size with the remaining
        // bytes before anything is copied, so a wrong size costs no allocation.
        if (!cursor.U8(kind) || !cursor.Name(entry.name) || !cursor.U32(size) || !cursor.Take(size, payload)) {
            error = where + " is cut short (the file is truncated)";
            return false;
        }
        if (!Enum::IsDefined(static_cast<BundleAssetKind>(kind))) {
            error = where + " has the unknown kind " + std::to_string(kind);
            return false;
        }
        if (!IsValidName(entry.name)) {
            error = where + " has no valid name";
            return false;
        }
        if (!names.insert(entry.name).second) {
            error = where + " repeats the name \"" + entry.name + "\"";
            return false;
        }
        entry.kind = static_cast<BundleAssetKind>(kind);
        // The payload is copied, so the parsed bundle does not depend on the input bytes
        // afterwards.
        entry.payload.assign(payload.begin(), payload.end());
        file.entries.push_back(std::move(entry));
    }
    if (cursor.Left() != 0) {
        error = std::to_string(cursor.Left()) + " bytes follow the last entry";
        return false;
    }
    out = std::move(file);
    return true;
}

std::vector<std::uint8_t> BundleFile::Serialize() const {
    if (!IsValidName(name)) throw InvalidOperationError("The bundle name \"" + name + "\" is not valid.");
    if (entries.size() > MaxEntries) throw InvalidOperationError("A bundle holds at most 4096 assets.");
    std::set<std::string, std::less<>> names;
    std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
    PutName(out, name);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        if (!IsValidName(entry.name) || !names.insert(entry.name).second)
            throw InvalidOperationError("The asset name \"" + entry.name + "\" is not valid or not unique.");
        // The size field has 32 bits; a longer payload would be written with a shortened length.
        if (entry.payload.size() > 0xffffffffu) throw InvalidOperationError("The asset \"" + entry.name + "\" is too large.");
        out.push_back(static_cast<std::uint8_t>(entry.kind));
        PutName(out, entry.name);
        PutU32(out, static_cast<std::uint32_t>(entry.payload.size()));
        out.insert(out.end(), entry.payload.begin(), entry.payload.end());
    }
    return out;
}

std::vector<std::uint8_t> BundleFile::EncodeClip(const AudioClip& clip) {
    std::vector<std::uint8_t> out;
    const auto& data = clip.Data();
    // The header takes 2 + 4 + 4 = 10 bytes and each sample 2, so six samples need 22 bytes.
    out.reserve(10 + data.size() * 2);
    PutU16(out, static_cast<std::uint16_t>(clip.Channels()));
    PutU32(out, static_cast<std::uint32_t>(clip.Frequency()));
    PutU32(out, static_cast<std::uint32_t>(clip.Samples()));
    for (float sample : data) {
        // NaN passes through clamp and has no usable integer value, so non-finite samples become
        // silence first. 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16383.5, rounded to
        // 16384.
        const float clamped = std::clamp(std::isfinite(sample) ? sample : 0.0f, -1.0f, 1.0f);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    return out;
}

std::shared_ptr<AudioClip> BundleFile::DecodeClip(std::string name, std::span<const std::uint8_t> payload, std::string& error) {
    ByteCursor cursor(payload);
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint32_t frames = 0;
    if (!cursor.U16(channels) || !cursor.U32(frequency) || !cursor.U32(frames)) {
        error = "the clip's header is cut short";
        return nullptr;
    }
    // The channel test comes first, so the division is never by zero. Dividing instead of
    // multiplying keeps the check itself from overflowing and ensures that frames times channels
    // fits an int: with 2 channels at most 1073741823 frames pass.
    if (channels < 1 || channels > MaxChannels || frequency < 1 || frequency > MaxFrequency || frames < 1 ||
        frames > 0x7fffffffu / channels) {
        error = "the clip's channels, frequency or length are out of range";
        return nullptr;
    }
    const std::size_t samples = static_cast<std::size_t>(frames) * channels;
    // An exact match refuses both missing and extra bytes, and is why the reads in the loop below
    // need no check of their own.
    if (cursor.Left() != samples * 2) {
        error = "the clip's samples do not match its length";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<int>(frames), channels, static_cast<int>(frequency));
    std::vector<float> data(samples);
    for (float& sample : data) {
        std::uint16_t raw = 0;
        cursor.U16(raw);
        // The cast to a signed 16-bit value restores the sign: 0x8001 is -32767 and gives -1.0,
        // mirroring EncodeClip's scale.
        sample = static_cast<float>(static_cast<std::int16_t>(raw)) / 32767.0f;
    }
    clip->SetData(data, 0);
    return clip;
}

} // namespace Engine
