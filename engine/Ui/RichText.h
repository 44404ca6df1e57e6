#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Math/Vector2.h"

namespace Engine {

// Rich-text markup: <b>, <i>, <color=...>, <size=...> and the other tags of the label
// markup. Unknown tags and lone '<' stay as text; between <noparse> and </noparse> nothing is
// a tag.
namespace RichText {
// The text as shown: tags removed, <br> as a line break.
std::string Strip(std::string_view text);
// Text that a rich-text label shows exactly as given (a player's name): every '<' is kept
// from starting a tag.
std::string Escape(std::string_view text);
// Number of code points of UTF-8 text.
std::size_t CodePointCount(std::string_view text);
// Removes the last code point; false when the text was empty.
bool PopCodePoint(std::string& text);
} // namespace RichText

// Measures shown text in canvas units. The default estimate gives each code point half the
// font size and each line 1.2 times it; a window back end installs its font's measure.
class TextMetrics final {
public:
    using Measure = std::function<Vector2(const std::string& text, float fontSize)>;
    static Vector2 Size(const std::string& text, float fontSize);
    static void SetMeasure(Measure measure);

    TextMetrics() = delete;
};

} // namespace Engine
