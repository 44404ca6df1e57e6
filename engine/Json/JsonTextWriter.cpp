/*
 * Appends keys and scalar values to the caller's string as compact JSON, with two flags per writer
 * placing the brace and commas.
 */
#include "engine/Json/JsonTextWriter.h"

#include <array>
#include <charconv>

#include "engine/Json/FastJsonText.h"

namespace Engine {

void JsonTextWriter::Key(std::string_view key) {
    // Opens the object for a to_json that never assigned object(); if that did open it, m_members
    // is still false, so no comma follows the brace.
    if (!m_opened) {
        m_out += '{';
        m_opened = true;
    } else if (m_members) {
        m_out += ',';
    }
    m_members = true;
    String(m_out, key);
    m_out += ':';
}

void JsonTextWriter::String(std::string& out, std::string_view text) {
    // Text appended before the throw stays in out.
    if (!JsonDetail::AppendStringQuickly(text, out)) throw Declined{};
}

void JsonTextWriter::Float(std::string& out, double value) { JsonDetail::AppendFloatQuickly(value, out); }

namespace {

template <typename Number>
void AppendNumber(std::string& out, Number value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room.
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

} // namespace

void JsonTextWriter::Integer(std::string& out, std::int64_t value) { AppendNumber(out, value); }

void JsonTextWriter::Unsigned(std::string& out, std::uint64_t value) { AppendNumber(out, value); }

void JsonTextWriter::ThroughJson(std::string& out, const Json& value) {
    if (!JsonDetail::DumpCompactQuickly(value, out)) throw Declined{};
}

} // namespace Engine
