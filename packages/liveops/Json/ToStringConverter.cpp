#include "packages/liveops/Json/ToStringConverter.h"

#include "engine/Core/Errors.h"
#include "engine/Json/JsonObjectText.h"

namespace SolVendar::LiveOpsSdk {
namespace {

thread_local int textWritings = 0;

} // namespace

ToStringConverter::TextWriting::TextWriting() noexcept { ++textWritings; }
ToStringConverter::TextWriting::~TextWriting() { --textWritings; }

std::string ToStringConverter::ReadJson(const Engine::Json& value) {
    if (value.is_null()) return {};
    if (const auto text = Engine::ObjectTextOf(value)) return std::string(*text);
    if (!value.is_object()) throw Engine::FormatError(std::string("A payload must be a JSON object, found ") + value.type_name() + ".");
    return Engine::DumpJson(value);
}

Engine::Json ToStringConverter::WriteJson(std::string_view value) {
    if (value.empty()) return nullptr;
    if (textWritings > 0)
        if (std::optional<Engine::Json> text = Engine::CompactObjectText(value)) return std::move(*text);
    Engine::JsonParseResult parsed = Engine::TryParseJson(value);
    if (!parsed.Value) throw Engine::FormatError("A payload text is not JSON: " + parsed.Error);
    if (!parsed.Value->is_object())
        throw Engine::FormatError(std::string("A payload text must hold a JSON object, found ") + parsed.Value->type_name() + ".");
    return std::move(*parsed.Value);
}

void ToStringConverter::ReadMember(const Engine::Json& object, const char* key, std::string& target) {
    const auto it = object.find(key);
    if (it != object.end()) target = ReadJson(*it);
}

void ToStringConverter::WriteMember(Engine::Json& object, const char* key, std::string_view value) { object[key] = WriteJson(value); }

} // namespace SolVendar::LiveOpsSdk
