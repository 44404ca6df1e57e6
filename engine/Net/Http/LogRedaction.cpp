#include "engine/Net/Http/LogRedaction.h"

#include <cctype>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/Json/Json.h"

namespace Engine {

namespace {

bool RedactMembers(nlohmann::ordered_json& value) {
    bool changed = false;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (IsTokenName(key)) {
                member = std::string(kRedacted);
                changed = true;
            } else {
                changed = RedactMembers(member) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = RedactMembers(element) || changed;
    }
    return changed;
}

// Quoted members ("x_token" : "...", escaped quotes included) and query parameters
// (x_token=...).
std::string RedactByPattern(std::string text) {
    static const std::regex member(R"re(("(?:[A-Za-z0-9_]*_)?token"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re",
                                   std::regex::ECMAScript | std::regex::icase);
    static const std::regex parameter(R"re((^|[?&;\s])((?:[A-Za-z0-9_.%-]*_)?token=)([^&#\s]*))re",
                                      std::regex::ECMAScript | std::regex::icase);
    std::string placeholder = "$1\"";
    placeholder.append(kRedacted).append("\"");
    text = std::regex_replace(text, member, placeholder);
    std::string parameterPlaceholder = "$1$2";
    parameterPlaceholder.append(kRedacted);
    return std::regex_replace(text, parameter, parameterPlaceholder);
}

} // namespace

bool IsTokenName(std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string result(text);
        for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return result;
    };
    const std::string text = lower(name);
    return text == "token" || (text.size() > 6 && text.ends_with("_token"));
}

std::string RedactTokens(std::string_view text) {
    // Nesting is bounded (the walk and the dump recurse); deeper text is scanned as text.
    JsonParseResult parsed = TryParseJson(text);
    if (parsed.Value && parsed.Value->is_structured()) {
        if (!RedactMembers(*parsed.Value)) return std::string(text);
        return parsed.Value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return RedactByPattern(std::string(text));
}

} // namespace Engine
