#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "packages/debugmenu/Core/Desktop/DesktopConfigEntry.h"

namespace Velostra::DebugMenu {

// The overlay's saved layout, kept in "debug_desktop_config" in the persistent-data folder as
// one line of JSON: {"m_version":"1.0","m_entries":[{"m_id":..,"m_pinned":..,"m_position":
// {"x":..,"y":..}},..]}. Coordinates are written so that they read back to the same floats.
// Reading is lenient: unknown keys are ignored, no "m_entries" means no entries, an entry
// without a text "m_id" is skipped, a missing "m_pinned" reads false, a missing, non-numeric
// or non-finite coordinate reads 0, and every coordinate is limited to [0, 1]. A file of another
// (or no) "m_version" is obsolete: logged, deleted, and a new layout used. A file that does not
// read is logged and kept until the next save replaces it.
class DesktopConfig final {
public:
    static constexpr const char* FileName = "debug_desktop_config";
    static constexpr const char* Version = "1.0";

    // A new layout, saved to the file in the current application's persistent-data folder.
    DesktopConfig();
    explicit DesktopConfig(std::filesystem::path filePath) : m_filePath(std::move(filePath)) {}

    // The layout of the current application's file, or a new one.
    static DesktopConfig Load();
    static DesktopConfig Load(const std::filesystem::path& filePath);
    // The layout a file's text holds; false, with why, when the text is no layout. `version`
    // gets the text's version ("" when it has none).
    static bool Parse(std::string_view text, DesktopConfig& layout, std::string& version, std::string& error);
    // The one-line JSON text of the layout.
    std::string ToText() const;

    // Writes the file atomically; a failed write is logged (path and reason) and the layout in
    // memory stays. True when written.
    bool Save() const;

    // The first entry with that id, or an empty one (no id, unpinned, (0, 0)).
    DesktopConfigEntry operator[](std::string_view id) const;
    // Replaces any entry of that id, at the end.
    void Add(std::string id, bool pinned, Engine::Vector2 position);
    void Remove(std::string_view id);
    bool Contains(std::string_view id) const noexcept;
    void Clear() noexcept { m_entries.clear(); }

    const std::string& FormatVersion() const noexcept { return m_version; }
    const std::filesystem::path& FilePath() const noexcept { return m_filePath; }
    std::size_t Count() const noexcept { return m_entries.size(); }
    auto begin() const noexcept { return m_entries.begin(); }
    auto end() const noexcept { return m_entries.end(); }

private:
    std::string m_version = Version;
    std::vector<DesktopConfigEntry> m_entries;
    std::filesystem::path m_filePath;
};

} // namespace Velostra::DebugMenu
