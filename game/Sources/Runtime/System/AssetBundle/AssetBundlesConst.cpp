/*
 * Decides whether a text may serve as a bundle key.
 */
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"

#include <algorithm>

namespace Client::Runtime::AssetBundleKeys {

bool IsValid(std::string_view key) noexcept {
    if (key.empty() || key.size() > MaxLength || key.find("..") != std::string_view::npos) return false;
    // Explicit ASCII ranges keep the result independent of the locale, and bytes outside ASCII
    // fail. "a.b" passes, "a..b" was already refused above.
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    });
}

} // namespace Client::Runtime::AssetBundleKeys
