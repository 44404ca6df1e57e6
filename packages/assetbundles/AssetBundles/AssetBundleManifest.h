#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/JsonFields.h"

namespace SolVendar::AssetBundles {

// One bundle version as its manifest names it: the CRC-32 of the file and its 128-bit hash
// (32 hexadecimal digits).
struct ManifestData {
    std::uint32_t CRC = 0;
    std::string Hash;
};
HEX_JSON_FIELDS(ManifestData, (CRC, "CRC"), (Hash, "Hash"));

// Reads a bundle's text manifest: lines split on "\n"; line 1 holds "CRC: <unsigned 32-bit
// decimal>", line 5 "Hash:" and the 32-digit hash (text after the ":" trimmed).
// - Fewer than six lines: none, the reason in `error`.
// - Line 1 without "CRC:" or line 5 without "Hash:": none, `error` left empty.
// - A CRC that is not an unsigned 32-bit decimal or a hash Hash128 refuses: none, the reason.
// The hash comes back in Hash128's own spelling. Never throws.
std::optional<ManifestData> ParseManifestText(std::string_view text, std::string& error);

// The text manifest of a bundle file: what ParseManifestText reads, with descriptive lines
// between.
std::string ManifestTextFor(std::string_view bundleName, std::string_view bundleBytes);

} // namespace SolVendar::AssetBundles
