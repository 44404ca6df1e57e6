#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Built-in resources read by name: "<name>.json", else "<name>.txt", under the current
// runtime's resources folder ("/" names a sub-folder). A name with an empty, "." or ".."
// segment, a leading "/" or a NUL byte reads as missing, so a name never leaves the folder.
// The in-memory catalogue of a ScopedResourceCatalogue is looked up first.
class Resources final {
public:
    static std::optional<std::string> LoadText(std::string_view name);
    // True for a name LoadText may look up.
    static bool IsValidName(std::string_view name) noexcept;
};

// Resource texts by name for its lifetime (tests, tools); looked up before the folder.
// Nested scopes see the entries of the outer ones unless they name them again.
class ScopedResourceCatalogue final {
public:
    ScopedResourceCatalogue();
    explicit ScopedResourceCatalogue(std::map<std::string, std::string, std::less<>> entries);
    ~ScopedResourceCatalogue();
    ScopedResourceCatalogue(const ScopedResourceCatalogue&) = delete;
    ScopedResourceCatalogue& operator=(const ScopedResourceCatalogue&) = delete;

    void Set(std::string name, std::string text) { m_entries[std::move(name)] = std::move(text); }

private:
    friend class Resources;
    std::map<std::string, std::string, std::less<>> m_entries;
    ScopedResourceCatalogue* m_outer;
};

} // namespace Engine
