/*
 * Replaces token values in text bound for a log. RedactTokens first tries the text as JSON: an
 * object or array is walked as a tree and written out again if a value was replaced. Other text
 * goes through two scans in turn, one for quoted members and one for query parameters. Both routes
 * ask IsTokenName which names count, and no state is kept between calls.
 */
#include "engine/Net/Http/LogRedaction.h"

#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Json/Json.h"

namespace Engine {

namespace {

// Tells the caller whether a value was replaced, so that a tree without tokens need not be written
// out again.
bool RedactJsonMembers(nlohmann::ordered_json& value) {
    bool changed = false;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (IsTokenName(key)) {
                // The member is replaced whole, so an object or array under a token name is not
                // walked.
                member = std::string(kRedacted);
                changed = true;
            } else {
                // The recursive call stands left of the ||: on the right it would be skipped once
                // `changed` is true, and later siblings would keep their tokens.
                changed = RedactJsonMembers(member) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = RedactJsonMembers(element) || changed;
    }
    return changed;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsMemberNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsParameterNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '%' || c == '-';
}

// Quoted members ("x_token" : "...", escaped quotes included; an unquoted or unterminated value
// runs to the next ",", "}", "]" or blank). One linear pass: outside text may be long.
std::string RedactMembers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t name = i + 1;
        while (name < text.size() && IsMemberNameChar(text[name])) ++name;
        std::size_t at = name;
        if (at >= text.size() || text[at] != '"' || !IsTokenName(text.substr(i + 1, name - i - 1))) {
            // Just the opening quote is copied. The scan goes on right behind it, so a quote that
            // closed one string can still open the next candidate.
            out.push_back(text[i++]);
            continue;
        }
        ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != ':') {
            out.push_back(text[i++]);
            continue;
        }
        ++at;
        while (at < text.size() && IsSpace(text[at])) ++at;
        std::size_t valueEnd = std::string_view::npos;
        if (at < text.size() && text[at] == '"') {
            for (std::size_t k = at + 1; k < text.size(); ++k) {
                // Steps over the escaped character, so the \" in "a\"b" does not end the value.
                if (text[k] == '\\') {
                    ++k;
                } else if (text[k] == '"') {
                    valueEnd = k + 1;
                    break;
                }
            }
        }
        if (valueEnd == std::string_view::npos) {
            std::size_t k = at;
            while (k < text.size() && text[k] != ',' && text[k] != '}' && text[k] != ']' && !IsSpace(text[k])) ++k;
            if (k > at) valueEnd = k;
        }
        if (valueEnd == std::string_view::npos) {
            out.push_back(text[i++]);
            continue;
        }
        // Name, colon and blanks are kept as written, and the new value is quoted even where the
        // old one was not: "x_token": 12, becomes "x_token": "<redacted>", with the comma copied
        // by the next round.
        out.append(text.substr(i, at - i)).append("\"").append(kRedacted).append("\"");
        i = valueEnd;
    }
    return out;
}

// Query parameters (x_token=...) at the start or after "?", "&", ";" or a blank; the value runs
// to the next "&", "#" or blank.
std::string RedactParameters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const bool boundary = i == 0 || text[i - 1] == '?' || text[i - 1] == '&' || text[i - 1] == ';' || IsSpace(text[i - 1]);
        if (!boundary || !IsParameterNameChar(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t name = i;
        while (name < text.size() && IsParameterNameChar(text[name])) ++name;
        if (name >= text.size() || text[name] != '=' || !IsTokenName(text.substr(i, name - i))) {
            out.append(text.substr(i, name - i));
            i = name;
            continue;
        }
        std::size_t value = name + 1;
        while (value < text.size() && text[value] != '&' && text[value] != '#' && !IsSpace(text[value])) ++value;
        out.append(text.substr(i, name + 1 - i)).append(kRedacted);
        // The ending character stays in the input, so an "&" can serve as the boundary before the
        // next name: x_token=abc&b=1 becomes x_token=<redacted>&b=1.
        i = value;
    }
    return out;
}

// Members go first because a parameter's value may run over a closing quote; done the other way
// round, "x_token": "token=b" would lose its last quote before the member scan saw it.
std::string RedactByPattern(std::string_view text) { return RedactParameters(RedactMembers(text)); }

} // namespace

bool IsTokenName(std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string result(text);
        for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return result;
    };
    const std::string text = lower(name);
    // The length checks ask for at least one character before the suffix: "_token" has 6 and does
    // not match, "x_token" has 7 and does.
    return text == "token" || (text.size() > 6 && text.ends_with("_token")) || (text.size() > 4 && text.ends_with("_jwt"));
}

std::string RedactTokens(std::string_view text) {
    // Nesting is bounded (the walk and the dump recurse); deeper text is scanned as text.
    JsonParseResult parsed = TryParseJson(text);
    // A lone JSON string or number is scanned as text instead, since it may hold parameters.
    if (parsed.Value && parsed.Value->is_structured()) {
        // Without a token the input is returned byte for byte; the dump below would drop its
        // spacing.
        if (!RedactJsonMembers(*parsed.Value)) return std::string(text);
        // With the default handler, dump throws on invalid UTF-8; this one writes a replacement
        // character.
        return parsed.Value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return RedactByPattern(text);
}

} // namespace Engine
