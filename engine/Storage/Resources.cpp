/*
 * Finds resource texts by name, first in a per-thread chain of in-memory catalogues, then as files
 * under the current runtime's resources folder. A catalogue puts itself at the head of the chain
 * when built and restores the previous head when destroyed, so scopes must end in reverse order on
 * the thread that created them.
 */
#include "engine/Storage/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/App/Runtime.h"

namespace Engine {

namespace {

thread_local ScopedResourceCatalogue* t_catalogue = nullptr;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets failbit on `text` only, so the result is an empty text rather
    // than a missing one.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

} // namespace

ScopedResourceCatalogue::ScopedResourceCatalogue() : m_outer(t_catalogue) { t_catalogue = this; }

ScopedResourceCatalogue::ScopedResourceCatalogue(std::map<std::string, std::string, std::less<>> entries)
    : m_entries(std::move(entries)), m_outer(t_catalogue) {
    t_catalogue = this;
}

ScopedResourceCatalogue::~ScopedResourceCatalogue() { t_catalogue = m_outer; }

bool Resources::IsValidName(std::string_view name) noexcept {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A trailing slash leaves an empty last segment, so `a/` is refused just like `a//b`.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsValidName(name)) return std::nullopt;
    // Goes from the innermost scope outwards, so the nearest entry wins, even when its text is
    // empty.
    for (const ScopedResourceCatalogue* catalogue = t_catalogue; catalogue; catalogue = catalogue->m_outer) {
        auto it = catalogue->m_entries.find(name);
        if (it != catalogue->m_entries.end()) return it->second;
    }
    const Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return std::nullopt;
    const std::filesystem::path base = const_cast<Runtime*>(runtime)->App().ResourcesPath() / std::string(name);
    // The suffix is appended to the string because replace_extension would turn `map.v2` into
    // `map.json`.
    if (auto text = ReadFile(std::filesystem::path(base.string() + ".json"))) return text;
    return ReadFile(std::filesystem::path(base.string() + ".txt"));
}

} // namespace Engine
