/*
 * Refuses texts by plain substring search over a lower-cased word list. BuiltIn loads the
 * resource, ParseWords cuts it into words and the constructor lowers them once, so each check
 * lowers only the text it is given.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/BadWordFilter.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

namespace Client::Runtime {

namespace {

// Changes A to Z only; the bytes of other letters pass through, so accented capitals do not match
// their small forms.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::string_view Trim(std::string_view text) {
    // The '\r' removes what a CRLF line end leaves after the split at '\n'.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

BadWordFilter::BadWordFilter(std::vector<std::string> words) {
    // An empty word has to be dropped: find would match it at position 0 of any text and refuse
    // every name.
    for (const std::string& word : words)
        if (!word.empty()) m_words.push_back(Lower(word));
}

std::vector<std::string> BadWordFilter::ParseWords(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        if (!line.empty()) words.emplace_back(line);
        // The last line may lack a '\n'. Stopping here matters, because npos + 1 wraps to 0 and
        // the loop would never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return words;
}

std::shared_ptr<BadWordFilter> BadWordFilter::BuiltIn() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) Engine::Log::Error("The resource {} is missing; no name is refused for its words", ResourceName);
    return std::make_shared<BadWordFilter>(text ? ParseWords(*text) : std::vector<std::string>{});
}

bool BadWordFilter::ContainsBadWord(std::string_view text) const {
    const std::string lower = Lower(text);
    // Words match inside longer ones too: "bad" is found in "Badger".
    return std::any_of(m_words.begin(), m_words.end(), [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

} // namespace Client::Runtime
