#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Json/JsonEnum.h"
#include "engine/Json/JsonTypeTraits.h"

// A record's to_json written straight to compact text, without building an Engine::Json: a
// record whose to_json is a template over its target (j = J::object(); j[key] = value; ...)
// gives the same bytes through this writer as DumpJson(Engine::Json(record)):
//
//   std::string text;
//   Engine::JsonTextWriter::Write(text, record);
//
// Values of types the writer does not know (no to_json of its own for JsonTextWriter) go
// through an Engine::Json. A string that is not valid UTF-8 (which DumpJson replaces through
// nlohmann's writer) throws JsonTextWriter::Declined: the caller takes DumpJson's way instead.
namespace Engine {

class JsonTextWriter final {
public:
    struct Declined {};
    struct ObjectStart {};
    static ObjectStart object() noexcept { return {}; }

    // A member of the object being written; assigning writes it.
    class Member final {
    public:
        template <typename T>
        void operator=(const T& value) {
            m_writer.Key(m_key);
            WriteValue(m_writer.m_out, value);
        }

    private:
        friend class JsonTextWriter;
        Member(JsonTextWriter& writer, std::string_view key) : m_writer(writer), m_key(key) {}
        JsonTextWriter& m_writer;
        std::string_view m_key;
    };

    template <typename T>
    static void Write(std::string& out, const T& value) {
        WriteValue(out, value);
    }

    // `j = J::object()` in a to_json: the object begins (writing it twice starts it once).
    JsonTextWriter& operator=(ObjectStart) {
        if (!m_opened) {
            m_out += '{';
            m_opened = true;
        }
        return *this;
    }

    Member operator[](std::string_view key) { return Member(*this, key); }

    // A member whose value is text already written as JSON (a payload object's text).
    void RawMember(std::string_view key, std::string_view json) {
        Key(key);
        m_out += json;
    }

private:
    explicit JsonTextWriter(std::string& out) : m_out(out) {}

    void Key(std::string_view key);
    void Close() { m_out += m_opened ? "}" : "{}"; }

    static void String(std::string& out, std::string_view text);
    static void Float(std::string& out, double value);
    static void Integer(std::string& out, std::int64_t value);
    static void Unsigned(std::string& out, std::uint64_t value);
    static void ThroughJson(std::string& out, const Json& value);

    template <typename T>
    static void WriteValue(std::string& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            Integer(out, value);
        } else if constexpr (std::is_integral_v<T>) {
            Unsigned(out, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Float(out, static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            String(out, value);
        } else if constexpr (JsonEnum<T>) {
            const std::string_view wire = JsonEnumText(value);
            if (!wire.empty())
                String(out, wire);
            else
                WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (JsonDetail::IsOptional<T>::value) {
            if (value)
                WriteValue(out, *value);
            else
                out += "null";
        } else if constexpr (JsonDetail::IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                WriteValue(out, element);
            }
            out += ']';
        } else if constexpr (requires(JsonTextWriter& writer, const T& record) { to_json(writer, record); }) {
            JsonTextWriter writer(out);
            to_json(writer, value);
            writer.Close();
        } else {
            ThroughJson(out, Json(value));
        }
    }

    std::string& m_out;
    bool m_opened = false;
    bool m_members = false;
};

// The targets a record's templated to_json writes to.
template <typename J>
concept JsonWriteTarget = std::is_same_v<J, Json> || std::is_same_v<J, JsonTextWriter>;

} // namespace Engine
