#include "engine/Json/FastJsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <simdjson.h>

namespace Engine::JsonDetail {
namespace {

namespace dom = simdjson::dom;

// A "-0" integer token: "-0" after the text's start, a blank, ':', ',' or '[', with no
// fraction or exponent after it. Strings are not told apart: such text inside one only
// sends the whole text to nlohmann.
bool HasNegativeZeroInteger(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        const char before = at > 0 ? text[at - 1] : ' ';
        const char after = at + 2 < text.size() ? text[at + 2] : '\0';
        const bool tokenStart = before == ' ' || before == '\t' || before == '\n' || before == '\r' || before == ':' ||
                                before == ',' || before == '[';
        if (tokenStart && after != '.' && after != 'e' && after != 'E') return true;
    }
    return false;
}

void Build(dom::element element, Json& out);

// nlohmann's reading keeps the first key's place and the last key's value. A later key is
// looked for among the earlier ones by a scan (its length and first byte first), past
// HashedFrom members through a hash of the keys.
constexpr std::size_t HashedFrom = 24;

Json* Earlier(Json::object_t& members, std::string_view key) {
    for (auto& [existing, value] : members)
        if (existing.size() == key.size() && (key.empty() || existing[0] == key[0]) && std::string_view(existing) == key) return &value;
    return nullptr;
}

void BuildObject(dom::object object, Json& out) {
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    const std::size_t count = object.size();
    members.reserve(count);
    if (count < HashedFrom) {
        for (const dom::key_value_pair member : object) {
            Json* target = Earlier(members, member.key);
            if (!target) target = &members.emplace_back(std::string(member.key), nullptr).second;
            Build(member.value, *target);
        }
        return;
    }
    // The keys view the parser's string buffer, which outlives this build.
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(count);
    for (const dom::key_value_pair member : object) {
        const auto [found, added] = index.emplace(member.key, members.size());
        Json* target = added ? &members.emplace_back(std::string(member.key), nullptr).second
                             : &(members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
        Build(member.value, *target);
    }
}

void Build(dom::element element, Json& out) {
    switch (element.type()) {
    case dom::element_type::ARRAY: {
        const dom::array array = element.get_array().value_unsafe();
        out = Json::array();
        auto& values = out.get_ref<Json::array_t&>();
        values.reserve(array.size());
        for (const dom::element value : array) Build(value, values.emplace_back());
        break;
    }
    case dom::element_type::OBJECT:
        BuildObject(element.get_object().value_unsafe(), out);
        break;
    case dom::element_type::INT64: {
        const std::int64_t value = element.get_int64().value_unsafe();
        if (value >= 0)
            out = static_cast<std::uint64_t>(value);
        else
            out = value;
        break;
    }
    case dom::element_type::UINT64:
        out = element.get_uint64().value_unsafe();
        break;
    case dom::element_type::DOUBLE:
        out = element.get_double().value_unsafe();
        break;
    case dom::element_type::STRING:
        out = std::string(element.get_string().value_unsafe());
        break;
    case dom::element_type::BOOL:
        out = element.get_bool().value_unsafe();
        break;
    case dom::element_type::NULL_VALUE:
        out = nullptr;
        break;
    }
}

// nlohmann's string escaping without ensure_ascii, for valid UTF-8.
void AppendEscaped(std::string_view text, std::string& out) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    out.append(text.data() + run, text.size() - run);
}

bool IsAscii(std::string_view text) noexcept {
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool AppendString(const std::string& text, std::string& out) {
    if (!IsAscii(text) && !simdjson::validate_utf8(text.data(), text.size())) return false;
    out += '"';
    AppendEscaped(text, out);
    out += '"';
    return true;
}

template <typename Integer>
void AppendInteger(Integer value, std::string& out) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void AppendFloat(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

constexpr std::size_t ReusedCapacity = 2 * 1024 * 1024;

} // namespace

std::optional<Json> ParseQuickly(std::string_view text, std::size_t maxDepth) {
    if (HasNegativeZeroInteger(text)) return std::nullopt;
    // A thread keeps its parser's buffers (several times the largest text's size) for texts
    // up to ReusedCapacity: fresh ones cost more than the parse on large texts.
    thread_local dom::parser reused;
    dom::parser fresh;
    dom::parser& parser = text.size() <= ReusedCapacity ? reused : fresh;
    // simdjson refuses a nesting of maxDepth objects already: whatever it reads nests no
    // deeper than maxDepth.
    if (parser.max_depth() != maxDepth || parser.capacity() < text.size())
        if (parser.allocate(std::max(parser.capacity(), text.size()), maxDepth) != simdjson::SUCCESS) return std::nullopt;
    dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    Json value;
    Build(root, value);
    return value;
}

bool DumpCompactQuickly(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::object: {
        const auto& members = value.get_ref<const Json::object_t&>();
        out += '{';
        bool first = true;
        for (const auto& [key, member] : members) {
            if (!first) out += ',';
            first = false;
            if (!AppendString(key, out)) return false;
            out += ':';
            if (!DumpCompactQuickly(member, out)) return false;
        }
        out += '}';
        return true;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value.get_ref<const Json::array_t&>()) {
            if (!first) out += ',';
            first = false;
            if (!DumpCompactQuickly(element, out)) return false;
        }
        out += ']';
        return true;
    }
    case Json::value_t::string:
        return AppendString(value.get_ref<const std::string&>(), out);
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return true;
    case Json::value_t::number_integer:
        AppendInteger(value.get<std::int64_t>(), out);
        return true;
    case Json::value_t::number_unsigned:
        AppendInteger(value.get<std::uint64_t>(), out);
        return true;
    case Json::value_t::number_float:
        AppendFloat(value.get<double>(), out);
        return true;
    case Json::value_t::null:
        out += "null";
        return true;
    case Json::value_t::binary:
    case Json::value_t::discarded:
        return false;
    }
    return false;
}

} // namespace Engine::JsonDetail
