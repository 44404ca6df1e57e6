/*
 * Reads and writes the little-endian binary form of queue records: fixed-width numbers,
 * length-prefixed strings and JSON values behind a type byte. The reads here go through Take,
 * which checks the bounds and moves the position. Plain numbers and strings carry no tag, so a
 * reader must make its calls in the order the writer did. ReadObject accepts more types than
 * WriteObject produces: Float, Decimal and Byte are only read.
 */
#include "packages/platform/Analytics/Queue/BinaryExtensions.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/Core/Decimal.h"
#include "engine/Core/Errors.h"

namespace SolVendar::Analytics {

namespace {

template <typename T>
T FromLittleEndian(const std::uint8_t* bytes) {
    // The raw copy matches the file's byte order only on a little-endian machine; elsewhere the
    // build stops instead of swapping bytes silently.
    static_assert(std::endian::native == std::endian::little, "queue files are little-endian");
    T value;
    // Copied rather than cast, since the bytes may not be aligned for T. The caller must supply
    // sizeof(T) bytes, which Take ensures.
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <typename T>
void AppendLittleEndian(BinaryWriter& writer, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    writer.WriteBytes(std::string_view(bytes, sizeof(T)));
}

} // namespace

const std::uint8_t* BinaryReader::Take(std::size_t count) {
    // Comparing with what remains, instead of adding to the position, can't overflow for a huge
    // count. On failure the position stays where it was.
    if (count > Remaining()) throw Engine::FormatError("queue record: read past the end of the element");
    const std::uint8_t* start = m_bytes.data() + m_position;
    m_position += count;
    return start;
}

std::uint8_t BinaryReader::ReadByte() { return *Take(1); }
std::int32_t BinaryReader::ReadInt32() { return FromLittleEndian<std::int32_t>(Take(4)); }
std::int64_t BinaryReader::ReadInt64() { return FromLittleEndian<std::int64_t>(Take(8)); }
float BinaryReader::ReadFloat() { return FromLittleEndian<float>(Take(4)); }
double BinaryReader::ReadDouble() { return FromLittleEndian<double>(Take(8)); }
// The view points into the reader's bytes and is valid only as long as they are; ReadString makes
// a copy.
std::string_view BinaryReader::ReadBytes(std::size_t count) {
    const std::uint8_t* start = Take(count);
    return std::string_view(reinterpret_cast<const char*>(start), count);
}

void BinaryWriter::WriteInt32(std::int32_t value) { AppendLittleEndian(*this, value); }
void BinaryWriter::WriteInt64(std::int64_t value) { AppendLittleEndian(*this, value); }
void BinaryWriter::WriteFloat(float value) { AppendLittleEndian(*this, value); }
void BinaryWriter::WriteDouble(double value) { AppendLittleEndian(*this, value); }

namespace BinaryExtensions {

// The length comes in 7-bit groups, lowest first, with the high bit set on all but the last byte.
// The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
std::string ReadString(BinaryReader& reader) {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five groups, 35 bits in all, which is why the length is gathered in
        // 64 bits and checked against the int32 maximum afterwards.
        if (shift > 28) throw Engine::FormatError("queue record: a string length has more than five 7-bit groups");
        const std::uint8_t byte = reader.ReadByte();
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw Engine::FormatError("queue record: a string length is negative");
    return std::string(reader.ReadBytes(static_cast<std::size_t>(length)));
}

void WriteString(BinaryWriter& writer, std::string_view value) {
    std::uint64_t length = value.size();
    // A do loop, so that an empty string still writes its one zero length byte. The length counts
    // bytes, not characters.
    do {
        std::uint8_t byte = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0) byte |= 0x80;
        writer.WriteByte(byte);
    } while (length != 0);
    writer.WriteBytes(value);
}

std::optional<std::string> ReadNullableString(BinaryReader& reader) {
    // A marker other than 1 means no value, and nothing after it is consumed.
    if (reader.ReadByte() != 1) return std::nullopt;
    return ReadString(reader);
}

// The marker keeps no value (0) apart from an empty string (1, then length 0).
void WriteNullableString(BinaryWriter& writer, const std::optional<std::string>& value) {
    if (!value) {
        writer.WriteByte(0);
        return;
    }
    writer.WriteByte(1);
    WriteString(writer, *value);
}

Engine::Json ReadObject(BinaryReader& reader) {
    switch (static_cast<ByteType>(reader.ReadByte())) {
    case ByteType::Null: return nullptr;
    case ByteType::Int: return reader.ReadInt32();
    // Widened to double, the form in which JSON holds its floating-point numbers.
    case ByteType::Float: return static_cast<double>(reader.ReadFloat());
    case ByteType::Double: return reader.ReadDouble();
    case ByteType::Decimal: {
        std::array<std::int32_t, 4> bits{};
        for (std::int32_t& word : bits) word = reader.ReadInt32();
        try {
            return Engine::Decimal::FromBits(bits);
        } catch (const std::exception&) {
            // Turns the failure into the FormatError that the other malformed input here raises,
            // so callers have one type to catch.
            throw Engine::FormatError("queue record: a decimal value has invalid flags");
        }
    }
    case ByteType::Long: return reader.ReadInt64();
    case ByteType::Byte: return reader.ReadByte();
    case ByteType::Bool: return reader.ReadByte() != 0;
    case ByteType::String:
    // An unknown type byte is read as a string too, so it fails only if no valid string follows.
    default: return ReadString(reader);
    }
}

void WriteObject(BinaryWriter& writer, const Engine::Json& value) {
    if (value.is_null()) {
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::Null));
    } else if (value.is_boolean()) {
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::Bool));
        writer.WriteByte(value.get<bool>() ? 1 : 0);
    } else if (value.is_number_integer()) {
        const bool isUnsigned = value.is_number_unsigned();
        // The cast can wrap for large unsigned values; the next test keeps such a result from
        // being used.
        const std::int64_t number = isUnsigned ? static_cast<std::int64_t>(value.get<std::uint64_t>()) : value.get<std::int64_t>();
        if (!isUnsigned || value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            // The smallest fitting type is chosen: 7 is written as Int, 5000000000 as Long.
            if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
                writer.WriteByte(static_cast<std::uint8_t>(ByteType::Int));
                writer.WriteInt32(static_cast<std::int32_t>(number));
            } else {
                writer.WriteByte(static_cast<std::uint8_t>(ByteType::Long));
                writer.WriteInt64(number);
            }
            return;
        }
        // An unsigned value above the int64 maximum, such as 9223372036854775808, is stored as its
        // digits and reads back as text.
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::String));
        WriteString(writer, value.dump());
    } else if (value.is_number_float()) {
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::Double));
        writer.WriteDouble(value.get<double>());
    } else if (value.is_string()) {
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::String));
        WriteString(writer, value.get_ref<const std::string&>());
    } else {
        // Arrays and objects are stored as JSON text, so ReadObject returns them as a string that
        // still has to be parsed.
        writer.WriteByte(static_cast<std::uint8_t>(ByteType::String));
        WriteString(writer, Engine::DumpJson(value));
    }
}

} // namespace BinaryExtensions

} // namespace SolVendar::Analytics
