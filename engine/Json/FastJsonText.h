#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"

// The quick paths behind TryParseJson and DumpJson. Each gives exactly what nlohmann's
// parser or compact writer gives, or declines (nullopt / false) and leaves the work to it:
// nlohmann stays the reference for errors and for the rare inputs handled here by deferral.
namespace Engine::JsonDetail {

// The text parsed by simdjson and built into a Json with nlohmann's value kinds (a
// non-negative integer unsigned, a negative one signed, a later duplicate key replacing the
// value in the first one's place). Nullopt for any text simdjson refuses (malformed,
// nesting deeper than maxDepth, integers beyond 64 bits, a leading byte-order mark) and for
// a "-0", which nlohmann reads as a signed integer and simdjson gives no sign for.
// With a textKey, every object that is the value of a member of that name is built as its
// compact text, an ObjectTextValue (JsonObjectText.h).
std::optional<Json> ParseQuickly(std::string_view text, std::size_t maxDepth, std::string_view textKey = {});

// Whether text is already, byte for byte, the text DumpCompactQuickly writes for the object
// ParseQuickly reads from it (checked without building it); false also for some such texts
// (nested deeper than 64 levels, an object of 24 members or more).
bool IsCompactObjectText(std::string_view text);

// The ObjectTextValue of the object ParseQuickly reads from text (text itself when
// IsCompactObjectText); nullopt where ParseQuickly
// declines and for a text of any other value.
std::optional<Json> CompactObjectTextQuickly(std::string_view text, std::size_t maxDepth);

// Appends nlohmann's compact text of value (dump(-1)); false, with out unspecified, for a
// string that is not valid UTF-8 or a binary or discarded value.
bool DumpCompactQuickly(const Json& value, std::string& out);

// DumpCompactQuickly's text of a string (false when it is not valid UTF-8) and of a double.
bool AppendStringQuickly(std::string_view text, std::string& out);
void AppendFloatQuickly(double value, std::string& out);

} // namespace Engine::JsonDetail
