/*
 * Converts payloads between nested JSON objects and their text, for both tree documents and the
 * in-place and direct-text forms. ReadJson and WriteJson hold the rules for null, objects and
 * errors; the member functions add the key handling and take shortcuts where the text can be
 * passed on without building a tree.
 */
#include "packages/liveops/Json/ToStringConverter.h"

#include "engine/Core/Errors.h"
#include "engine/Json/FastJsonText.h"
#include "engine/Json/JsonObjectText.h"

namespace SolVendar::LiveOpsSdk {

std::string ToStringConverter::ReadJson(const Engine::Json& value) {
    if (value.is_null()) return {};
    // Asked before the type check, so a payload already held as text is returned as it is and not
    // dumped again.
    if (const auto text = Engine::ObjectTextOf(value)) return std::string(*text);
    if (!value.is_object()) throw Engine::FormatError(std::string("A payload must be a JSON object, found ") + value.type_name() + ".");
    return Engine::DumpJson(value);
}

Engine::Json ToStringConverter::WriteJson(std::string_view value) {
    if (value.empty()) return nullptr;
    Engine::JsonParseResult parsed = Engine::TryParseJson(value);
    if (!parsed.Value) throw Engine::FormatError("A payload text is not JSON: " + parsed.Error);
    // Valid JSON is not enough: the text [1] parses but is refused here, just as ReadJson refuses
    // an array.
    if (!parsed.Value->is_object())
        throw Engine::FormatError(std::string("A payload text must hold a JSON object, found ") + parsed.Value->type_name() + ".");
    return std::move(*parsed.Value);
}

void ToStringConverter::ReadMember(const Engine::Json& object, const char* key, std::string& target) {
    const auto it = object.find(key);
    // A present null does overwrite the target, with the empty text; only a missing key leaves it
    // alone.
    if (it != object.end()) target = ReadJson(*it);
}

void ToStringConverter::ReadMember(const Engine::JsonView& object, const char* key, std::string& target) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    // Object text goes straight into the target. Anything else takes the tree route, so null and
    // wrong types get the same result and errors as in ReadJson.
    if (it->IsObjectText())
        it->ObjectText(target);
    else
        target = ReadJson(it->ToJson());
}

void ToStringConverter::WriteMember(Engine::Json& object, const char* key, std::string_view value) { object[key] = WriteJson(value); }

void ToStringConverter::WriteMember(Engine::JsonTextWriter& object, const char* key, std::string_view value) {
    // The cases must keep this order: the empty text is no JSON and has to become null before any
    // of the parsing below sees it.
    if (value.empty()) {
        object.RawMember(key, "null");
    } else if (Engine::JsonDetail::IsCompactObjectText(value)) {
        object.RawMember(key, value);
    } else if (const std::optional<Engine::Json> text = Engine::CompactObjectText(value)) {
        // For an object that is not compact, such as { "a": 1 }, the compacted text is written in
        // place of the original.
        object.RawMember(key, *Engine::ObjectTextOf(*text));
    } else {
        object[key] = WriteJson(value); // its errors, or the object nlohmann reads
    }
}

} // namespace SolVendar::LiveOpsSdk
