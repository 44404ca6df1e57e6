/*
 * Derives the cache file name of a URL: the hash of the whole URL, plus the extension found in its
 * path. FileName first asks HasExtension, a cheap look at the raw text, and parses the URL
 * strictly only when that says yes, so a FormatError can come only from URLs with a dot near their
 * end. LegacyFileName builds another name for the same URL, which the downloader uses to find
 * files to move.
 */
#include <cctype>

#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "packages/platform/Downloader/FileDownloader.h"

namespace SolVendar::CacheNames {

namespace {

std::string_view AfterLastSlash(std::string_view text) {
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes percent escapes byte by byte: "a%2Eb" becomes "a.b". An incomplete or non-hex escape, as
// in "50%" or "%zz", is copied unchanged.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

[[noreturn]] void NotAnAbsoluteUri(std::string_view url, const char* why) {
    std::string message = "The URL \"";
    message.append(url).append("\" is not an absolute URI (").append(why).append(").");
    throw Engine::FormatError(message);
}

// The path of an absolute URI: scheme ":" ["//" authority] path ["?" query] ["#" fragment].
std::string_view UriPath(std::string_view url) {
    for (char c : url)
        if (IsControl(c)) NotAnAbsoluteUri(url, "a control character");
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) NotAnAbsoluteUri(url, "no scheme");
    const std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) NotAnAbsoluteUri(url, "no scheme");
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            NotAnAbsoluteUri(url, "no scheme");
    std::string_view rest = url.substr(colon + 1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t end = rest.find_first_of("/?#");
        const std::string_view authority = rest.substr(0, end);
        std::string lowerScheme(scheme);
        for (char& c : lowerScheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (authority.empty() && lowerScheme != "file") NotAnAbsoluteUri(url, "no host");
        if (authority.find(' ') != std::string_view::npos) NotAnAbsoluteUri(url, "a blank in the host");
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return rest.substr(0, rest.find_first_of("?#"));
}

} // namespace

std::string HashName(std::string_view url) { return Engine::Crypto::ToHex(Engine::Crypto::Sha256(url), true); }

bool HasExtension(std::string_view url) {
    const std::string_view name = AfterLastSlash(url);
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && dot + 1 < name.size();
}

// Returns the extension with its dot, from the last dot of the unescaped path: "/x/a.tar.gz" gives
// ".gz". The result is empty when the last path segment has no dot.
std::string UriPathExtension(std::string_view url) {
    const std::string path = Unescape(UriPath(url));
    const std::string_view name = AfterLastSlash(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(name.substr(dot));
    // UriPath checked the raw URL, but an escape such as "%0A" turns into a control character only
    // after unescaping, so the extension is checked again.
    for (char c : extension)
        if (IsControl(c)) NotAnAbsoluteUri(url, "a control character in the path");
    return extension;
}

std::string FileName(std::string_view url) { return FileName(url, HashName(url)); }

std::string FileName(std::string_view url, std::string hashName) {
    std::string name = std::move(hashName);
    if (!HasExtension(url)) return name;
    const std::string extension = UriPathExtension(url);
    name.push_back('.');
    if (!extension.empty()) name.append(extension, 1, std::string::npos);
    return name;
}

std::string LegacyFileName(std::string_view url) {
    std::string name;
    name.reserve(url.size() + 8);
    for (char c : url) {
        if (IsControl(c)) return {};
        name.push_back(c == '.' || c == ':' || c == '?' || c == '/' ? '_' : c);
    }
    const std::string_view last = AfterLastSlash(url);
    const std::size_t dot = last.rfind('.');
    if (dot != std::string_view::npos && dot + 1 < last.size()) name.append(last.substr(dot));
    return name;
}

} // namespace SolVendar::CacheNames
