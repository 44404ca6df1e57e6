/*
 * Walks a typed name one UTF-8 code point at a time, so the cut never splits a character; Accepts
 * expects the result of Clean.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerNameRule.h"

namespace Client::Runtime::PlayerNameRule {

std::string Clean(std::string_view typed) {
    std::string out;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes left, which keeps
        // point inside typed.
        if (i + length > typed.size()) length = typed.size() - i;
        const std::string_view point = typed.substr(i, length);
        i += length;
        const bool c0OrDel = length == 1 && (lead < 0x20 || lead == 0x7F);
        // UTF-8 writes U+0080 to U+009F as C2 80 to C2 9F; C2 A0 is the first one kept.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(point[1]) < 0xA0;
        const bool stray = length == 1 && lead >= 0x80; // a continuation byte without its lead
        if (c0OrDel || c1 || stray) continue;
        // Tested after the skip above, so removed characters do not use up the limit.
        if (codePoints == MaxCodePoints) break;
        out.append(point);
        ++codePoints;
    }
    return out;
}

bool Accepts(std::string_view cleaned) { return cleaned.find_first_not_of(' ') != std::string_view::npos; }

} // namespace Client::Runtime::PlayerNameRule
