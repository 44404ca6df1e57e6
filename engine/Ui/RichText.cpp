/*
 * Removes rich-text markup, escapes and trims UTF-8 strings, and measures text. Strip relies on
 * two checks: StartsWithTag finds the noparse pair, and KnownTag decides whether another bracketed
 * piece is dropped. Escape writes that same noparse pair, so Strip turns its result back into the
 * given text. The built-in estimate in Size counts tags like other characters, so markup should go
 * through Strip first.
 */
#include "engine/Ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace RichText {

namespace {

constexpr std::array<std::string_view, 34> kTags = {
    "b", "i", "u", "s", "color", "size", "alpha", "mark", "sup", "sub", "font", "align", "sprite", "br",
    "nobr", "noparse", "material", "cspace", "mspace", "voffset", "width", "indent", "line-height",
    "lowercase", "uppercase", "smallcaps", "style", "link", "pos", "margin", "rotate", "strikethrough",
    "underline", "gradient",
};

// The name is the leading run of letters and hyphens, lower-cased; only the end, '=' or a space
// may follow it. So "b" and "size=20" pass, while "bold" and "b<i" do not.
bool KnownTag(std::string_view inside) {
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    if (!inside.empty() && inside.front() == '#') return true; // <#ff0000>
    std::size_t end = 0;
    while (end < inside.size() && (std::isalpha(static_cast<unsigned char>(inside[end])) || inside[end] == '-')) ++end;
    std::string name(inside.substr(0, end));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.empty()) return false;
    if (end < inside.size() && inside[end] != '=' && inside[end] != ' ') return false;
    return std::find(kTags.begin(), kTags.end(), name) != kTags.end();
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

// `at` must not lie past the end, or the unsigned subtraction wraps; `tag` must be lower case,
// since only the text is folded.
bool StartsWithTag(std::string_view text, std::size_t at, std::string_view tag) {
    if (text.size() - at < tag.size()) return false;
    for (std::size_t k = 0; k < tag.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[at + k])) != tag[k]) return false;
    return true;
}

} // namespace

std::string Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && StartsWithTag(text, i, kNoParse)) {
            const std::size_t start = i + kNoParse.size();
            std::size_t end = start;
            while (end < text.size() && !StartsWithTag(text, end, kNoParseEnd)) ++end;
            out.append(text.substr(start, end - start));
            // Stops on the end tag's last character because the loop's ++i steps past it. With no
            // end tag, the rest is copied and the loop ends.
            i = end < text.size() ? end + kNoParseEnd.size() - 1 : end;
            continue;
        }
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inside = text.substr(i + 1, close - i - 1);
                if (KnownTag(inside)) {
                    if (inside == "br" || inside == "BR") out.push_back('\n');
                    i = close;
                    continue;
                }
            }
        }
        // A '<' that opens no known tag is copied alone and scanning resumes right after it, so
        // "<x<b>" gives "<x".
        out.push_back(text[i]);
    }
    return out;
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            out.append("<noparse><</noparse>");
        else
            out.push_back(c);
    }
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool PopCodePoint(std::string& text) {
    if (text.empty()) return false;
    // Walks back over continuation bytes to the lead byte; i > 0 ends the walk on malformed text.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    return true;
}

} // namespace RichText

namespace {
TextMetrics::Measure& Installed() {
    static TextMetrics::Measure measure;
    return measure;
}
} // namespace

Vector2 TextMetrics::Size(const std::string& text, float fontSize) {
    if (const auto& measure = Installed()) return measure(text, fontSize);
    std::size_t lines = 1, longest = 0, current = 0;
    std::size_t start = 0;
    // Runs one step past the last character so the final line is measured too. "ab\nc" at size 10
    // gives 10 by 24; empty text counts as one line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            current = RichText::CodePointCount(std::string_view(text).substr(start, i - start));
            longest = std::max(longest, current);
            if (i < text.size()) ++lines;
            start = i + 1;
        }
    }
    return {0.5f * fontSize * static_cast<float>(longest), 1.2f * fontSize * static_cast<float>(lines)};
}

// An empty function brings back the built-in estimate.
void TextMetrics::SetMeasure(Measure measure) { Installed() = std::move(measure); }

} // namespace Engine
