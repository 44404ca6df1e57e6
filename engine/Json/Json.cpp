/*
 * Turns JSON text into Json values and back, with nlohmann behind a quicker path in both
 * directions. Parsing tries ParseQuickly first; when that declines, the nesting is checked and
 * nlohmann then either reads the text or supplies the error, which is given a line and column.
 * Dumping compact text works the same way, falling back to nlohmann's writer. The excerpt code
 * writes a bounded, possibly cut rendering for log messages.
 */
#include "engine/Json/Json.h"

#include "engine/Json/FastJsonText.h"

#include <cmath>
#include <limits>
#include <string>

namespace Engine {

namespace {

// The offset of the first '[' or '{' that opens a level deeper than maxDepth, outside
// strings; npos when there is none. Malformed text is left to the parser.
std::size_t FindTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in "a\"[" does not end the string and
            // expose its bracket.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" returns offset 2, the third bracket.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closer from wrapping the unsigned count.
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string AtPosition(std::string_view text, std::size_t offset, std::string_view reason) {
    const TextPosition at = PositionInText(text, offset);
    std::string message = "line ";
    message.append(std::to_string(at.Line)).append(", column ").append(std::to_string(at.Column)).append(": ");
    message.append(reason);
    return message;
}

// nlohmann's message without its own "[json.exception...] parse error at line L, column C: ".
std::string_view ParseErrorReason(std::string_view what) {
    // The result is a view into what, so it must be used while the exception still lives.
    const std::size_t column = what.find("column ");
    if (column == std::string_view::npos) return what;
    const std::size_t colon = what.find(": ", column);
    return colon == std::string_view::npos ? what : what.substr(colon + 2);
}

// Levels 0 to 2 are opened and a non-empty container at level 3 is abbreviated: [[[[1]]]] becomes
// [[[[...]]]].
constexpr std::size_t ExcerptDepth = 3;

void AppendExcerpt(const Json& value, std::size_t depth, std::size_t maxLength, std::string& out) {
    // Output longer than maxLength is how JsonExcerpt knows to cut, so stopping early here never
    // passes for a complete value.
    if (out.size() > maxLength) return;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        if (value.empty()) {
            out += array ? "[]" : "{}";
            return;
        }
        if (depth >= ExcerptDepth) {
            out += array ? "[...]" : "{...}";
            return;
        }
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= maxLength; ++it) {
            if (!first) out += ',';
            first = false;
            if (!array) {
                // One byte more than maxLength is enough to push the output past the limit, so a
                // huge key is not escaped whole.
                out += Json(it.key().substr(0, maxLength + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ':';
            }
            AppendExcerpt(*it, depth + 1, maxLength, out);
        }
        out += array ? ']' : '}';
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Only the part that can show; a cut inside a character is replaced when dumped.
        out += Json(text.substr(0, maxLength + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}

} // namespace

JsonParseResult TryParseJson(std::string_view text, std::size_t maxDepth) {
    JsonParseResult result;
    // The quick parser; nlohmann's gives the errors, and reads what the quick one declines.
    if ((result.Value = JsonDetail::ParseQuickly(text, maxDepth))) return result;
    // Must come before Json::parse, which is given no depth limit here.
    if (const std::size_t deep = FindTooDeep(text, maxDepth); deep != std::string_view::npos) {
        std::string reason = "arrays and objects nest deeper than ";
        reason.append(std::to_string(maxDepth)).append(" levels");
        result.Error = AtPosition(text, deep, reason);
        return result;
    }
    try {
        result.Value = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // error.byte counts from 1 and names the last character read.
        result.Error = AtPosition(text, error.byte > 0 ? error.byte - 1 : 0, ParseErrorReason(error.what()));
    } catch (const std::exception& error) {
        // Errors of other kinds land here without a position, such as nlohmann's out_of_range for
        // 1e999.
        result.Error = error.what();
    }
    return result;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    JsonParseResult result = TryParseJson(text);
    if (!result.Value) Log::Error("Json: {} is not valid JSON: {}", context, result.Error);
    // A member is not moved implicitly on return; without std::move the whole tree would be
    // copied.
    return std::move(result.Value);
}

TextPosition PositionInText(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    TextPosition at;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++at.Line;
            lineStart = i + 1;
        }
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++at.Column;
    return at;
}

std::optional<float> JsonToFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(number);
}

std::string JsonExcerpt(const Json& value, std::size_t maxLength) {
    std::string out;
    AppendExcerpt(value, 0, maxLength, out);
    if (out.size() > maxLength) {
        // For [1,2,3] and maxLength 4 the text arrives as "[1,2,]" and leaves as "[1,2...": the
        // dots come on top of maxLength.
        std::size_t cut = maxLength;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut; // not inside a character
        out.resize(cut);
        out += "...";
    }
    return out;
}

std::string DumpJson(const Json& value, int indent) {
    if (indent < 0) {
        // A separate string, because a failed quick dump may leave partial text that must be
        // dropped before nlohmann starts over.
        std::string text;
        if (JsonDetail::DumpCompactQuickly(value, text)) return text;
    }
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace JsonDetail {

// ParseJsonAs calls this when the text parsed but its conversion threw, so the log tells the two
// failures apart.
void LogConversionFailure(std::string_view context, const std::exception& error) {
    Log::Error("Json: {} could not be read: {}", context, error.what());
}

Decimal DecimalFromNumber(double value) { return Decimal::FromDouble(value); }

} // namespace JsonDetail

} // namespace Engine
