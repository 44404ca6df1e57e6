#pragma once

#include <algorithm>
#include <string_view>

namespace Tools::Layering {

// A relative path with no empty, "." or ".." names and no backslashes: one that can name a
// file or folder of the repository.
inline bool IsRepositoryPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t at = 0;
    while (at <= path.size()) {
        const auto end = std::min(path.find('/', at), path.size());
        const auto name = path.substr(at, end - at);
        if (name.empty() || name == "." || name == "..") return false;
        at = end + 1;
    }
    return true;
}

} // namespace Tools::Layering
