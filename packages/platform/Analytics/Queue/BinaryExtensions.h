#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"

namespace SolVendar::Analytics {

// Little-endian reads over a byte range. Every read is checked against the range's end and
// throws Engine::FormatError when the bytes run out, so damaged data never reads outside it.
class BinaryReader final {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string_view ReadBytes(std::size_t count);

    std::size_t Position() const noexcept { return m_position; }
    std::size_t Remaining() const noexcept { return m_bytes.size() - m_position; }

private:
    const std::uint8_t* Take(std::size_t count);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// Little-endian writes appended to a byte string.
class BinaryWriter final {
public:
    void WriteByte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }

    const std::string& Bytes() const noexcept { return m_bytes; }
    std::string Take() noexcept { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// The typed-value codec of the older queue records.
// - String: the UTF-8 byte count in 7-bit groups, lowest first (high bit: another group
//   follows), then the bytes. More than five groups or a count above 2^31-1 is FormatError.
// - Nullable string: byte 1 and a string, or byte 0 for none; a reader takes any byte but 1
//   as none.
// - Object: a ByteType tag and the value; an unknown tag reads as a string.
namespace BinaryExtensions {

enum class ByteType : std::uint8_t { Null = 0, Int = 1, Float = 2, Double = 3, Decimal = 4, String = 5, Long = 6, Byte = 7, Bool = 8 };

std::string ReadString(BinaryReader& reader);
void WriteString(BinaryWriter& writer, std::string_view value);
std::optional<std::string> ReadNullableString(BinaryReader& reader);
void WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value);

// The value in its JSON form (Decimal as a number, Null as null).
Engine::Json ReadObject(BinaryReader& reader);
// Chooses the tag from the JSON value's kind: null, bool, integers (Int when they fit in 32
// bits, else Long), floating point (Double), text; objects and arrays go as String with
// their JSON text.
void WriteObject(BinaryWriter& writer, const Engine::Json& value);

} // namespace BinaryExtensions

} // namespace SolVendar::Analytics
