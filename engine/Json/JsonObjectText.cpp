/*
 * Carries an object's compact text as the bytes of a tagged binary Json, recognises it again by
 * that tag, and tries the quick parser before the full one.
 */
#include "engine/Json/JsonObjectText.h"

#include <cstdint>
#include <vector>

#include "engine/Json/FastJsonText.h"

namespace Engine {
namespace {

// "objtext": no binary format reader gives it either.
constexpr std::uint64_t ObjectTextSubtype = 0x6f626a74657874;

} // namespace

Json ObjectTextValue(std::string_view compactText) {
    return Json::binary(std::vector<std::uint8_t>(compactText.begin(), compactText.end()), ObjectTextSubtype);
}

std::optional<std::string_view> ObjectTextOf(const Json& value) {
    if (!value.is_binary()) return std::nullopt;
    const Json::binary_t& bytes = value.get_binary();
    if (!bytes.has_subtype() || bytes.subtype() != ObjectTextSubtype) return std::nullopt;
    // The view points into value's own bytes, so it holds only while value lives unchanged.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

JsonParseResult TryParseJsonWithObjectTexts(std::string_view text, std::string_view key, std::size_t maxDepth) {
    JsonParseResult result;
    // An empty result is not yet an error: malformed text and text the quick parser declines both
    // go on to the full parse.
    if ((result.Value = JsonDetail::ParseQuickly(text, maxDepth, key))) return result;
    return TryParseJson(text, maxDepth); // nlohmann's: the objects built, as DumpJson writes them
}

std::optional<Json> CompactObjectText(std::string_view text) { return JsonDetail::CompactObjectTextQuickly(text, MaxJsonDepth); }

} // namespace Engine
