#pragma once

#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Json/JsonTextWriter.h"
#include "engine/Json/JsonView.h"

namespace SolVendar::LiveOpsSdk {

// A record member that carries a JSON object of the service's answers as its compact text
// (members in the order received), written back as the nested object. Used in a record's
// hand-written to_json / from_json:
//   ToStringConverter::ReadMember(j, "payload", value.payload);
//   ToStringConverter::WriteMember(j, "payload", value.payload);
// - Any value other than an object or null throws FormatError, whatever the reading mode:
//   the enclosing record fails.
// - The JSON null reads as the empty text, and the empty text is written as null, so a
//   record read from such an answer is written and read back the same.
// - Writing a text that is not a JSON object throws FormatError: the whole write fails.
// - A payload held as its text while parsing (Engine::ObjectTextValue, or the object in a
//   document read in place, Engine::JsonView) reads as that text;
//   written straight to text (Engine::JsonTextWriter), a payload already in compact form is
//   copied as it is, others as the object they parse to.
class ToStringConverter final {
public:
    static std::string ReadJson(const Engine::Json& value);
    static Engine::Json WriteJson(std::string_view value);
    static constexpr bool CanConvert() noexcept { return true; }

    // An absent key keeps `target`.
    static void ReadMember(const Engine::Json& object, const char* key, std::string& target);
    static void ReadMember(const Engine::JsonView& object, const char* key, std::string& target);
    static void WriteMember(Engine::Json& object, const char* key, std::string_view value);
    static void WriteMember(Engine::JsonTextWriter& object, const char* key, std::string_view value);

    ToStringConverter() = delete;
};

} // namespace SolVendar::LiveOpsSdk
