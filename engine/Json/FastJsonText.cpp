#include "engine/Json/FastJsonText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <simdjson.h>

#include "engine/Json/JsonObjectText.h"
#include "engine/Json/JsonView.h"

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

// Members named key whose values are objects are built as ObjectTextValues.
struct TextMembers {
    std::string_view key;
    const dom::document& doc;
    dom::element root;
};

void Build(dom::element element, Json& out, const TextMembers* texts);
Json ObjectTextFromDom(dom::element object, const dom::document& doc, dom::element root);
bool AppendCompact(dom::element element, std::string& out);
bool DumpCompact(const Json& value, std::string& out);

// nlohmann's reading keeps the first key's place and the last key's value. A later key is
// looked for among the earlier ones by a scan (its length and first byte first), past
// HashedFrom members through a hash of the keys.
constexpr std::size_t HashedFrom = 24;

Json* Earlier(Json::object_t& members, std::string_view key) {
    for (auto& [existing, value] : members)
        if (existing.size() == key.size() && (key.empty() || existing[0] == key[0]) && std::string_view(existing) == key) return &value;
    return nullptr;
}

void BuildMember(dom::key_value_pair member, Json& target, const TextMembers* texts) {
    if (texts && member.key == texts->key && member.value.type() == dom::element_type::OBJECT)
        target = ObjectTextFromDom(member.value, texts->doc, texts->root);
    else
        Build(member.value, target, texts);
}

void BuildObject(dom::object object, Json& out, const TextMembers* texts) {
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    const std::size_t count = object.size();
    members.reserve(count);
    if (count < HashedFrom) {
        for (const dom::key_value_pair member : object) {
            Json* target = Earlier(members, member.key);
            if (!target) target = &members.emplace_back(std::string(member.key), nullptr).second;
            BuildMember(member, *target, texts);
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
        BuildMember(member, *target, texts);
    }
}

void Build(dom::element element, Json& out, const TextMembers* texts) {
    switch (element.type()) {
    case dom::element_type::ARRAY: {
        const dom::array array = element.get_array().value_unsafe();
        out = Json::array();
        auto& values = out.get_ref<Json::array_t&>();
        values.reserve(array.size());
        for (const dom::element value : array) Build(value, values.emplace_back(), texts);
        break;
    }
    case dom::element_type::OBJECT:
        BuildObject(element.get_object().value_unsafe(), out, texts);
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

static_assert(std::endian::native == std::endian::little, "EscapeMask reads bytes in little-endian order");

// The high bit of each of the 8 bytes (in memory order) that is below 0x20, a quote or a
// backslash; the lowest bit set marks the first such byte exactly.
inline std::uint64_t EscapeMask(std::uint64_t bytes) noexcept {
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    const auto zeroIn = [](std::uint64_t x) { return (x - Ones) & ~x & Highs; };
    return (((bytes - Ones * 0x20) & ~bytes) | zeroIn(bytes ^ (Ones * '"')) | zeroIn(bytes ^ (Ones * '\\'))) & Highs;
}

// The index of the first byte of text below 0x20, a quote or a backslash; text.size() if none.
inline std::size_t FirstEscape(std::string_view text) noexcept {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + i, 8);
        if (const std::uint64_t mask = EscapeMask(bytes)) return i + static_cast<std::size_t>(std::countr_zero(mask)) / 8;
    }
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"' || c == '\\') break;
    }
    return i;
}

// nlohmann's string escaping without ensure_ascii, for valid UTF-8.
void AppendEscaped(std::string_view text, std::string& out) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::size_t plain = FirstEscape(text);
    if (plain == text.size()) {
        out.append(text);
        return;
    }
    std::size_t run = 0;
    for (std::size_t i = plain; i < text.size(); ++i) {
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

bool AppendString(std::string_view text, std::string& out) {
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

// A key a second time in one object: Build merges it (the first place, the last value).
bool HasRepeatedKey(dom::object object) {
    const std::size_t count = object.size();
    if (count < 2) return false;
    if (count < HashedFrom) {
        std::array<std::string_view, HashedFrom> keys{};
        std::size_t seen = 0;
        for (const dom::key_value_pair member : object) {
            for (std::size_t i = 0; i < seen; ++i)
                if (keys[i].size() == member.key.size() && keys[i] == member.key) return true;
            keys[seen++] = member.key;
        }
        return false;
    }
    std::unordered_set<std::string_view> keys;
    keys.reserve(count);
    for (const dom::key_value_pair member : object)
        if (!keys.insert(member.key).second) return true;
    return false;
}

// Appends the text DumpCompactQuickly writes for the value Build makes of element (parsed
// strings are valid UTF-8); false, with out unspecified, for an object with a key twice.
bool AppendCompact(dom::element element, std::string& out) {
    switch (element.type()) {
    case dom::element_type::ARRAY: {
        const dom::array array = element.get_array().value_unsafe();
        out += '[';
        bool first = true;
        for (const dom::element value : array) {
            if (!first) out += ',';
            first = false;
            if (!AppendCompact(value, out)) return false;
        }
        out += ']';
        return true;
    }
    case dom::element_type::OBJECT: {
        const dom::object object = element.get_object().value_unsafe();
        if (HasRepeatedKey(object)) return false;
        out += '{';
        bool first = true;
        for (const dom::key_value_pair member : object) {
            if (!first) out += ',';
            first = false;
            out += '"';
            AppendEscaped(member.key, out);
            out += "\":";
            if (!AppendCompact(member.value, out)) return false;
        }
        out += '}';
        return true;
    }
    case dom::element_type::INT64:
        AppendInteger(element.get_int64().value_unsafe(), out);
        return true;
    case dom::element_type::UINT64:
        AppendInteger(element.get_uint64().value_unsafe(), out);
        return true;
    case dom::element_type::DOUBLE:
        AppendFloat(element.get_double().value_unsafe(), out);
        return true;
    case dom::element_type::STRING:
        out += '"';
        AppendEscaped(element.get_string().value_unsafe(), out);
        out += '"';
        return true;
    case dom::element_type::BOOL:
        out += element.get_bool().value_unsafe() ? "true" : "false";
        return true;
    case dom::element_type::NULL_VALUE:
        out += "null";
        return true;
    }
    return false;
}

// The tape simdjson's DOM keeps (its "tape.md"): one word per value, the kind in the top byte;
// a number's value in the next word; a string's offset into the string buffer, which holds a
// 4-byte length and the bytes; a container's start and end words, the start with its size.
// Walked in one loop, this writes a value several times faster than through dom::element.
struct TapePlace {
    const dom::document* doc;
    std::size_t index;
};

// Where element lies on its document's tape, when its representation is that pair and
// names a word of doc (checked on the root: the document's first value is its word 1).
std::optional<TapePlace> PlaceOf(dom::element element, const dom::document& doc, dom::element root) {
    static_assert(sizeof(dom::element) == sizeof(TapePlace) && std::is_trivially_copyable_v<dom::element>);
    TapePlace rootPlace{};
    std::memcpy(&rootPlace, &root, sizeof rootPlace);
    if (rootPlace.doc != &doc || rootPlace.index != 1) return std::nullopt;
    TapePlace place{};
    std::memcpy(&place, &element, sizeof place);
    if (place.doc != &doc) return std::nullopt;
    return place;
}

// Bytes written at a cursor into a string (or a binary value's bytes) sized ahead, with no
// check per byte; Finish cuts it.
template <typename Bytes>
class TextCursor {
public:
    explicit TextCursor(Bytes& out) : m_out(out), m_at(out.size()) {}

    // Room for n more bytes.
    char* Room(std::size_t n) {
        if (m_at + n > m_out.size()) [[unlikely]]
            Grow(n);
        return reinterpret_cast<char*>(m_out.data()) + m_at;
    }
    void Advance(std::size_t n) { m_at += n; }
    void Put(char c) {
        *Room(1) = c;
        ++m_at;
    }
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_at += text.size();
    }
    void Finish() { m_out.resize(m_at); }

private:
    [[gnu::noinline]] void Grow(std::size_t n) { m_out.resize(std::max(m_out.size() * 2, m_at + n + 256)); }

    Bytes& m_out;
    std::size_t m_at;
};

// '"', the text escaped as AppendEscaped does, '"'.
template <typename Bytes>
void PutString(std::string_view text, TextCursor<Bytes>& out) {
    char* to = out.Room(text.size() + 2);
    *to = '"';
    if (FirstEscape(text) == text.size()) {
        std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        out.Advance(text.size() + 2);
        return;
    }
    std::string escaped;
    AppendEscaped(text, escaped);
    out.Put('"');
    out.Put(escaped);
    out.Put('"');
}

// Appends the text AppendCompact writes for the value at tape[index]; false, with out
// unspecified, for an object with a key twice or with HashedFrom members or more (left to
// AppendCompact).
template <typename Bytes>
bool AppendCompactFromTape(const dom::document& doc, std::size_t index, Bytes& text) {
    const std::uint64_t* tape = doc.tape.get();
    const std::uint8_t* strings = doc.string_buf.get();
    struct Open {
        bool object;
        bool first; // no value written yet
        std::size_t keysFrom;
    };
    thread_local std::vector<Open> open;
    thread_local std::vector<std::string_view> keys; // of the objects open
    open.clear();
    keys.clear();
    TextCursor<Bytes> out(text);
    do {
        std::uint64_t word = tape[index];
        char kind = static_cast<char>(word >> 56);
        if (kind != '}' && kind != ']' && !open.empty()) {
            Open& top = open.back();
            if (!top.first) out.Put(',');
            top.first = false;
            if (top.object) {
                // A member: its key, then its value in this same step.
                const std::string_view key = TapeString(strings, word);
                for (std::size_t i = top.keysFrom; i < keys.size(); ++i)
                    if (keys[i].size() == key.size() && keys[i] == key) return false;
                keys.push_back(key);
                PutString(key, out);
                out.Put(':');
                word = tape[++index];
                kind = static_cast<char>(word >> 56);
            }
        }
        switch (kind) {
        case '{':
            if (((word >> 32) & 0xFFFFFF) >= HashedFrom) return false;
            out.Put('{');
            open.push_back({true, true, keys.size()});
            break;
        case '[':
            out.Put('[');
            open.push_back({false, true, 0});
            break;
        case '}':
            out.Put('}');
            keys.resize(open.back().keysFrom);
            open.pop_back();
            break;
        case ']':
            out.Put(']');
            open.pop_back();
            break;
        case '"':
            PutString(TapeString(strings, word), out);
            break;
        case 'l': {
            std::int64_t value = 0;
            std::memcpy(&value, &tape[++index], sizeof value);
            char* to = out.Room(24);
            out.Advance(static_cast<std::size_t>(std::to_chars(to, to + 24, value).ptr - to));
            break;
        }
        case 'u': {
            char* to = out.Room(24);
            out.Advance(static_cast<std::size_t>(std::to_chars(to, to + 24, tape[++index]).ptr - to));
            break;
        }
        case 'd': {
            double value = 0;
            std::memcpy(&value, &tape[++index], sizeof value);
            std::string number;
            AppendFloat(value, number);
            out.Put(number);
            break;
        }
        case 't': out.Put("true"); break;
        case 'f': out.Put("false"); break;
        case 'n': out.Put("null"); break;
        default: return false;
        }
        ++index;
    } while (!open.empty());
    out.Finish();
    return true;
}

// An object's compact text (out cleared first): from the tape, else through dom::element,
// else (a key twice) the merged value Build makes written out.
void WriteObjectText(dom::element object, const dom::document& doc, dom::element root, std::string& out) {
    out.clear();
    const std::optional<TapePlace> place = PlaceOf(object, doc, root);
    if (place && AppendCompactFromTape(doc, place->index, out)) return;
    out.clear();
    if (!AppendCompact(object, out)) {
        Json merged;
        Build(object, merged, nullptr);
        out.clear();
        DumpCompact(merged, out); // a parsed text is valid UTF-8
    }
}

// use(text) on the object's text, written into the thread's buffer (copied once by use); the
// buffer is kept between texts unless a rare large one grew it.
template <typename Use>
void WithObjectText(dom::element object, const dom::document& doc, dom::element root, Use&& use) {
    constexpr std::size_t KeptCapacity = 256 * 1024;
    thread_local std::string written;
    WriteObjectText(object, doc, root, written);
    use(std::as_const(written));
    if (written.capacity() > KeptCapacity) std::string().swap(written);
}

// The text as an ObjectTextValue.
Json ObjectTextFromDom(dom::element object, const dom::document& doc, dom::element root) {
    Json value;
    WithObjectText(object, doc, root, [&value](const std::string& text) { value = ObjectTextValue(text); });
    return value;
}

bool DumpCompact(const Json& value, std::string& out) {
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
            if (!DumpCompact(member, out)) return false;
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
            if (!DumpCompact(element, out)) return false;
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

// Whether text is, byte for byte, what DumpCompactQuickly writes for the object ParseQuickly
// reads from it: no blanks; strings escaped only as AppendEscaped escapes; integers within
// 64 bits and no "-0"; fractions as AppendFloat writes their double; no key twice in an
// object. Deeper nesting than CanonicalDepth, or an object of HashedFrom members, is left to
// the parser (false). Reads the text once, building nothing.
constexpr std::size_t CanonicalDepth = 64;

class CanonicalText {
public:
    explicit CanonicalText(std::string_view text) : m_text(text) {}

    bool IsObject() {
        if (m_text.empty() || m_text[0] != '{') return false;
        if (!IsAscii(m_text) && !simdjson::validate_utf8(m_text.data(), m_text.size())) return false;
        return Value(0) && m_at == m_text.size();
    }

private:
    bool Value(std::size_t depth) {
        if (m_at >= m_text.size()) return false;
        switch (m_text[m_at]) {
        case '{': return depth < CanonicalDepth && Object(depth + 1);
        case '[': return depth < CanonicalDepth && Array(depth + 1);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    bool Object(std::size_t depth) {
        ++m_at; // '{'
        if (Next('}')) return true;
        const std::size_t keysFrom = m_keys.size();
        for (;;) {
            const std::size_t keyAt = m_at;
            if (m_at >= m_text.size() || m_text[m_at] != '"' || !String()) return false;
            const std::string_view key = m_text.substr(keyAt, m_at - keyAt); // one spelling per key here
            if (m_keys.size() - keysFrom + 1 >= HashedFrom) return false;
            for (std::size_t i = keysFrom; i < m_keys.size(); ++i)
                if (m_keys[i] == key) return false;
            m_keys.push_back(key);
            if (!Next(':') || !Value(depth)) return false;
            if (Next('}')) break;
            if (!Next(',')) return false;
        }
        m_keys.resize(keysFrom);
        return true;
    }

    bool Array(std::size_t depth) {
        ++m_at; // '['
        if (Next(']')) return true;
        for (;;) {
            if (!Value(depth)) return false;
            if (Next(']')) return true;
            if (!Next(',')) return false;
        }
    }

    bool String() {
        // Plain bytes: what AppendEscaped copies as they are.
        static constexpr auto Plain = [] {
            std::array<bool, 256> plain{};
            for (std::size_t c = 0x20; c < 256; ++c) plain[c] = c != '"' && c != '\\';
            return plain;
        }();
        const char* const begin = m_text.data();
        const char* const end = begin + m_text.size();
        const char* at = begin + m_at + 1; // after '"'
        for (;;) {
            while (end - at >= 8) {
                std::uint64_t bytes = 0;
                std::memcpy(&bytes, at, 8);
                if (const std::uint64_t mask = EscapeMask(bytes)) {
                    at += std::countr_zero(mask) / 8;
                    break;
                }
                at += 8;
            }
            while (at < end && Plain[static_cast<unsigned char>(*at)]) ++at;
            if (at >= end) return false;
            if (*at == '"') {
                m_at = static_cast<std::size_t>(at + 1 - begin);
                return true;
            }
            if (*at != '\\' || end - at < 2) return false; // a raw control character, which JSON refuses
            switch (at[1]) {
            case '"': case '\\': case 'b': case 'f': case 'n': case 'r': case 't':
                at += 2;
                continue;
            case 'u': {
                // Only the other control characters, as "\u00" and two lower-case digits.
                static constexpr std::string_view Hex = "0123456789abcdef";
                if (end - at < 6 || at[2] != '0' || at[3] != '0') return false;
                const std::size_t high = Hex.find(at[4]);
                const std::size_t low = Hex.find(at[5]);
                if (high > 1 || low == std::string_view::npos) return false;
                const std::size_t code = high * 16 + low;
                if (code == '\b' || code == '\t' || code == '\n' || code == '\f' || code == '\r') return false;
                at += 6;
                continue;
            }
            default:
                return false;
            }
        }
    }

    bool Number() {
        const std::size_t start = m_at;
        const auto digit = [this] { return m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; };
        const bool negative = Next('-');
        if (!digit()) return false;
        if (m_text[m_at] == '0')
            ++m_at;
        else
            while (digit()) ++m_at;
        bool fraction = false;
        if (Next('.')) {
            fraction = true;
            if (!digit()) return false;
            while (digit()) ++m_at;
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            fraction = true;
            ++m_at;
            if (!Next('+')) Next('-');
            if (!digit()) return false;
            while (digit()) ++m_at;
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        // Up to 18 digits fit either integer; a lone 0 after '-' is the "-0" refused.
        const std::size_t digits = static_cast<std::size_t>(last - first) - (negative ? 1 : 0);
        if (!fraction && digits <= 18) return !negative || digits > 1 || last[-1] != '0';
        if (!fraction) {
            if (negative) {
                std::int64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                return read.ec == std::errc() && read.ptr == last && value != 0;
            }
            std::uint64_t value = 0;
            const auto read = std::from_chars(first, last, value);
            return read.ec == std::errc() && read.ptr == last;
        }
        double value = 0;
        const auto read = std::from_chars(first, last, value);
        if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return false;
        std::string written;
        AppendFloat(value, written);
        return written == std::string_view(first, static_cast<std::size_t>(last - first));
    }

    bool Word(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }

    bool Next(char c) {
        if (m_at >= m_text.size() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<std::string_view> m_keys; // of the objects open
};

constexpr std::size_t ReusedCapacity = 2 * 1024 * 1024;

// While a read in place holds the thread's parser's document.
thread_local bool t_reusedInUse = false;

// The parser for text, allocated for it: the thread's own (kept) or fresh.
dom::parser* ParserFor(std::string_view text, std::size_t maxDepth, dom::parser& fresh) {
    // A thread keeps its parser's buffers (several times the largest text's size) for texts
    // up to ReusedCapacity: fresh ones cost more than the parse on large texts.
    thread_local dom::parser reused;
    dom::parser& parser = text.size() <= ReusedCapacity && !t_reusedInUse ? reused : fresh;
    // simdjson refuses a nesting of maxDepth objects already: whatever it reads nests no
    // deeper than maxDepth.
    if (parser.max_depth() != maxDepth || parser.capacity() < text.size())
        if (parser.allocate(std::max(parser.capacity(), text.size()), maxDepth) != simdjson::SUCCESS) return nullptr;
    return &parser;
}

} // namespace

std::optional<Json> ParseQuickly(std::string_view text, std::size_t maxDepth, std::string_view textKey) {
    if (HasNegativeZeroInteger(text)) return std::nullopt;
    dom::parser fresh;
    dom::parser* parser = ParserFor(text, maxDepth, fresh);
    dom::element root;
    if (!parser || parser->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    Json value;
    if (textKey.empty()) {
        Build(root, value, nullptr);
    } else {
        const TextMembers texts{textKey, parser->doc, root};
        Build(root, value, &texts);
    }
    return value;
}

bool IsCompactObjectText(std::string_view text) { return CanonicalText(text).IsObject(); }

namespace {

const TextMembers& TextsOf(const InPlaceDocument& document) { return *static_cast<const TextMembers*>(document.texts); }

dom::element ElementAt(const InPlaceDocument& document, std::size_t index) {
    const TapePlace place{&TextsOf(document).doc, index};
    dom::element element;
    std::memcpy(static_cast<void*>(&element), &place, sizeof element);
    return element;
}

} // namespace

bool ReadQuicklyInPlace(std::string_view text, std::size_t maxDepth, std::string_view textKey,
                        void (*read)(const JsonView& root, void* state), void* state) {
    if (HasNegativeZeroInteger(text)) return false;
    dom::parser fresh;
    dom::parser* parser = ParserFor(text, maxDepth, fresh);
    dom::element root;
    if (!parser || parser->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
    const TextMembers texts{textKey, parser->doc, root};
    const InPlaceDocument document{parser->doc.tape.get(), parser->doc.string_buf.get(), textKey, &texts};
    if (!PlaceOf(root, parser->doc, root)) return false;
    struct InUse {
        bool before = t_reusedInUse;
        InUse() { t_reusedInUse = true; }
        ~InUse() { t_reusedInUse = before; }
    } inUse;
    read(JsonView(document, 1), state);
    return true;
}

} // namespace Engine::JsonDetail

namespace Engine {

const char* JsonView::type_name() const noexcept {
    switch (Kind()) {
    case 'n': return "null";
    case '{': return "object";
    case '[': return "array";
    case '"': return "string";
    case 't':
    case 'f': return "boolean";
    case 'b': return "binary";
    default: return "number";
    }
}

std::size_t JsonView::size() const noexcept {
    if (is_null()) return 0;
    if (!IsContainer()) return 1;
    // The tape's count stops at 0xFFFFFF.
    const std::size_t count = (m_document->tape[m_index] >> 32) & 0xFFFFFF;
    if (count < 0xFFFFFF) return count;
    std::size_t counted = 0;
    const std::size_t last = After(*m_document, m_index) - 1;
    for (std::size_t at = m_index + 1; at < last; at = After(*m_document, is_object() ? at + 1 : at)) ++counted;
    return counted;
}

Json JsonView::ToJson() const {
    const JsonDetail::TextMembers& texts = JsonDetail::TextsOf(*m_document);
    if (m_text) {
        std::string text;
        ObjectText(text);
        return ObjectTextValue(text);
    }
    Json value;
    JsonDetail::Build(JsonDetail::ElementAt(*m_document, m_index), value, &texts);
    return value;
}

void JsonView::ObjectText(std::string& out) const {
    const JsonDetail::TextMembers& texts = JsonDetail::TextsOf(*m_document);
    JsonDetail::WithObjectText(JsonDetail::ElementAt(*m_document, m_index), texts.doc, texts.root,
                               [&out](const std::string& text) { out.assign(text); });
}

bool JsonView::UniqueKeys(std::size_t last) const noexcept {
    // Keys are told apart by a hash of their size and end bytes first; only a key whose
    // hash came before is compared with the earlier keys.
    std::uint64_t seen[2] = {0, 0};
    for (std::size_t at = m_index + 1; at < last; at = After(*m_document, at + 1)) {
        const std::string_view key = StringAt(at);
        const unsigned char front = key.empty() ? 0 : static_cast<unsigned char>(key.front());
        const unsigned char back = key.empty() ? 0 : static_cast<unsigned char>(key.back());
        const std::size_t hash = (key.size() * 7 + front * 3 + back) & 127;
        const std::uint64_t bit = std::uint64_t{1} << (hash & 63);
        if (seen[hash >> 6] & bit)
            for (std::size_t earlier = m_index + 1; earlier < at; earlier = After(*m_document, earlier + 1))
                if (StringAt(earlier) == key) return false;
        seen[hash >> 6] |= bit;
    }
    return true;
}

JsonView::Iterator JsonView::find(std::string_view key) const noexcept {
    if (!is_object()) return end();
    const std::size_t first = m_index + 1;
    const std::size_t last = After(*m_document, m_index) - 1;
    std::size_t found = last;
    if (m_uniqueKeys < 0) m_uniqueKeys = UniqueKeys(last) ? 1 : 0;
    if (m_uniqueKeys) {
        // The only member of that name: looked for from the one after the last found, round.
        const std::size_t from = m_nextMember ? m_nextMember : first;
        for (std::size_t at = from; at < last && found == last; at = After(*m_document, at + 1))
            if (StringAt(at) == key) found = at + 1;
        for (std::size_t at = first; at < from && found == last; at = After(*m_document, at + 1))
            if (StringAt(at) == key) found = at + 1;
        if (found != last) m_nextMember = After(*m_document, found);
    } else {
        for (std::size_t at = first; at < last; at = After(*m_document, at + 1))
            if (StringAt(at) == key) found = at + 1;
    }
    const bool text = found != last && key == m_document->textKey && Tape(found) == '{';
    return {*m_document, found, text};
}

std::optional<float> JsonToFloat(const JsonView& value) {
    if (!value.is_number()) return std::nullopt;
    return JsonToFloat(value.ToJson());
}

} // namespace Engine

namespace Engine::JsonDetail {

std::optional<Json> CompactObjectTextQuickly(std::string_view text, std::size_t maxDepth) {
    if (maxDepth > CanonicalDepth && IsCompactObjectText(text)) return ObjectTextValue(text);
    if (HasNegativeZeroInteger(text)) return std::nullopt;
    dom::parser fresh;
    dom::parser* parser = ParserFor(text, maxDepth, fresh);
    dom::element root;
    if (!parser || parser->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    if (root.type() != dom::element_type::OBJECT) return std::nullopt;
    return ObjectTextFromDom(root, parser->doc, root);
}

bool DumpCompactQuickly(const Json& value, std::string& out) { return DumpCompact(value, out); }

bool AppendStringQuickly(std::string_view text, std::string& out) { return AppendString(text, out); }

void AppendFloatQuickly(double value, std::string& out) { AppendFloat(value, out); }

} // namespace Engine::JsonDetail
