#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"

namespace Client::LevelEditor {

// What a save or delete did to its store and its file.
struct LevelFileResult {
    bool Written = false; // the file was replaced by the store
    bool Removed = false; // delete only: a level was taken out
    // Why nothing was written ("" when written, and when a delete found nothing to remove).
    std::string Reason;
};

// One list of level records and the file it is written to. The list in memory and the file
// stay in step: a change whose write fails is undone, so a failed save or delete leaves the
// store as it was, and the file as it was (written through Engine::AtomicFile, creating the
// file's folders). A store whose file existed but could not be read refuses every write, so
// the unread file is never replaced by a partial list.
class EditorLevelStore final {
public:
    EditorLevelStore() = default;
    explicit EditorLevelStore(std::filesystem::path file) : m_file(std::move(file)) {}

    const Runtime::LevelsConfiguration& Levels() const noexcept { return m_levels; }
    const std::filesystem::path& File() const noexcept { return m_file; }

    // Replaces the list; `unreadable` (the reason) makes the store refuse writes.
    void Assign(Runtime::LevelsConfiguration levels, std::string unreadable = {});

    // The first level whose Id is `id` (exact, case-sensitive), or null.
    std::shared_ptr<Runtime::LevelConfiguration> Find(std::string_view id) const;
    bool Holds(std::string_view id) const { return Find(id) != nullptr; }

    // Replaces the first level of the same Id in its place, or appends; then writes the file.
    LevelFileResult Save(std::shared_ptr<Runtime::LevelConfiguration> level);
    // Removes the first level of Id `id` and writes the file; none: nothing written.
    LevelFileResult Remove(std::string_view id);

    // The compact JSON text written to the file.
    std::string Text() const;

private:
    LevelFileResult Write(Runtime::LevelsConfiguration changed);

    std::filesystem::path m_file;
    Runtime::LevelsConfiguration m_levels;
    std::string m_unreadable;
};

} // namespace Client::LevelEditor
