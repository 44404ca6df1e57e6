#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"

// An object held as its compact text in a document, for members that a reader takes only as
// text (a record's payload) and a writer only writes out: the object is never built as a tree.
// Such a value is a binary Json of its own subtype, which no JSON text parses to; only the
// functions below make it, and readers that know it take its text.
namespace Engine {

Json ObjectTextValue(std::string_view compactText);

// The text of an ObjectTextValue; nullopt for any other value.
std::optional<std::string_view> ObjectTextOf(const Json& value);

// TryParseJson's result (its value, or its error), except that every object that is the
// value of a member named key is an ObjectTextValue of the object's DumpJson text.
JsonParseResult TryParseJsonWithObjectTexts(std::string_view text, std::string_view key, std::size_t maxDepth = MaxJsonDepth);

// The ObjectTextValue of the object TryParseJson reads from text; nullopt when the text is
// not an object or is one the quick parser leaves to nlohmann (callers then take that way).
std::optional<Json> CompactObjectText(std::string_view text);

} // namespace Engine
