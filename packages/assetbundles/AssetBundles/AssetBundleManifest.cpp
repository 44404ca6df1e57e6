/*
 * Turns a bundle's text manifest into a CRC and a hash, and writes such a text from a bundle's
 * bytes. Reading goes by line position: the text is cut into at most six lines, index 1 gives the
 * CRC and index 5 the hash, and the other lines are not checked. The writer has to keep those two
 * positions for its text to be read back.
 */
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"

#include <charconv>
#include <vector>

#include "engine/Assets/Hash128.h"
#include "engine/Crypto/Crypto.h"

namespace SolVendar::AssetBundles {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The first `count` lines (fewer when the text has fewer).
std::vector<std::string_view> Lines(std::string_view text, std::size_t count) {
    // The views point into the caller's text and copy nothing. A closing line break counts as one
    // more, empty line: "a\n" gives "a" and "".
    std::vector<std::string_view> lines;
    while (lines.size() < count) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::optional<ManifestData> ParseManifestText(std::string_view text, std::string& error) {
    error.clear();
    const std::vector<std::string_view> lines = Lines(text, 6);
    if (lines.size() < 6) {
        error = "the manifest has " + std::to_string(lines.size()) + " lines, fewer than six";
        return std::nullopt;
    }
    const std::string_view crcLine = lines[1];
    const std::string_view hashLine = lines[5];
    if (crcLine.find("CRC:") == std::string_view::npos || hashLine.find("Hash:") == std::string_view::npos) return std::nullopt;

    const std::string_view crcText = Trimmed(crcLine.size() > 5 ? crcLine.substr(5) : std::string_view());
    ManifestData data;
    const auto [end, code] = std::from_chars(crcText.data(), crcText.data() + crcText.size(), data.CRC);
    // from_chars stops at the first character that is no digit, so the end test refuses "12x",
    // while 4294967296 is refused through the out-of-range code.
    if (crcText.empty() || crcText.front() == '-' || code != std::errc() || end != crcText.data() + crcText.size()) {
        error = "the CRC is not an unsigned 32-bit number";
        return std::nullopt;
    }
    // The test above found "Hash:", so this search for the colon cannot miss.
    const auto hash = Engine::Hash128::Parse(Trimmed(hashLine.substr(hashLine.find(':') + 1)));
    if (!hash) {
        error = "the hash is not 32 hexadecimal digits";
        return std::nullopt;
    }
    data.Hash = hash->ToString();
    return data;
}

std::string ManifestTextFor(std::string_view bundleName, std::string_view bundleBytes) {
    std::string text = "ManifestFileVersion: 0\n";
    text += "CRC: " + std::to_string(Engine::Crypto::Crc32(bundleBytes)) + "\n";
    // The name must hold no line break, which would push the hash line past index 5.
    text += "Bundle: " + std::string(bundleName) + "\n";
    text += "Hashes:\n";
    text += "  AssetFileHash:\n";
    text += "    Hash: " + Engine::Hash128::Of(bundleBytes).ToString() + "\n";
    return text;
}

} // namespace SolVendar::AssetBundles
