/*
 * Turns outside text into something a single log line can hold. Excerpt cuts a long body, redacts
 * the part it keeps and passes that to Escaped. Redaction has to come first, because escaping the
 * line breaks between JSON members would leave text that no longer parses.
 */
#include "engine/Net/Http/LogText.h"

#include <fmt/format.h>

#include "engine/Core/Text.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Net/Http/LogRedaction.h"

namespace Engine::LogText {

std::string Escaped(std::string_view text) {
    const std::string valid = Engine::Strings::SanitizeUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto byte = static_cast<unsigned char>(valid[i]);
        if (byte == 0xC2 && i + 1 < valid.size() && static_cast<unsigned char>(valid[i + 1]) <= 0x9F) {
            // U+0080-U+009F (valid UTF-8: the next byte is a continuation byte from 0x80).
            out += fmt::format("\\u{:04X}", static_cast<unsigned char>(valid[++i]));
        } else if (byte >= 0x20 && byte != 0x7F) {
            // Bytes from 0x80 up pass unchanged as parts of longer characters.
            out += valid[i];
        } else if (byte == 0) {
            out += "\\0";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else {
            out += fmt::format("\\x{:02X}", byte);
        }
    }
    return out;
}

std::string Excerpt(std::string_view body, std::size_t maxBytes) {
    // Past this return the body is longer than `maxBytes`, so body[maxBytes] can be read below.
    if (body.size() <= maxBytes) return Escaped(Engine::RedactTokens(body));
    // A continuation byte at the cut belongs to a character begun before it (at most three back).
    std::size_t cut = maxBytes;
    while (cut > 0 && maxBytes - cut < 3 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    // Taken over the whole body, so answers that differ behind the cut still get different hashes.
    const std::string hash = Engine::Crypto::ToHex(Engine::Crypto::Sha256(body)).substr(0, 16);
    return fmt::format("{}... ({} bytes, sha256 {})", Escaped(Engine::RedactTokens(body.substr(0, cut))), body.size(), hash);
}

} // namespace Engine::LogText
