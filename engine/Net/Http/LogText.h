#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a log line shows of outside text: a service's answer, or a name or address taken from
// one. Such text may hold control characters that cut or forge lines, and may be megabytes
// long; a line shows it escaped and, past a few KiB, cut.
namespace Engine::LogText {

// The longest body a line shows whole.
inline constexpr std::size_t kBodyBytes = 2048;

// `text` fit for one line: every control character (U+0000-U+001F, U+007F-U+009F) as an
// escape ("\0", "\t", "\n", "\r", "\xNN", "\u00NN"), invalid UTF-8 as U+FFFD; the rest as it
// is.
std::string Escaped(std::string_view text);

// A request or answer body (or any outside text of any length) for a line: its tokens
// redacted (RedactTokens), then escaped. A body longer than `maxBytes` shows its
// first `maxBytes` at most (cut before a character, never inside one; a token cut short is
// still redacted), then "... (<size> bytes, sha256 <16 hex digits>)": its whole size and the
// start of its SHA-256, so that two logged answers can be told apart. Apart from that hash
// (one pass over the body) the work is bounded by `maxBytes`.
std::string Excerpt(std::string_view body, std::size_t maxBytes = kBodyBytes);

} // namespace Engine::LogText
