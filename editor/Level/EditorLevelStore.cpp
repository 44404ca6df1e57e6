/*
 * Keeps a list of level records in step with one JSON file. Save and Remove work on a copy of the
 * list and pass it to Write, the one place where a changed list replaces the current one. Write
 * first checks that writing is allowed and possible, then swaps the lists, writes, and swaps back
 * on failure.
 */
#include "editor/Level/EditorLevelStore.h"

#include <exception>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/Io/AtomicFile.h"

namespace Client::LevelEditor {

namespace {

using Levels = std::vector<std::shared_ptr<Runtime::LevelConfiguration>>;

// Records that are null or have no Id never match, and with duplicate Ids the first one wins, the
// same rule Find follows.
Levels::iterator FindIn(Levels& levels, std::string_view id) {
    for (auto it = levels.begin(); it != levels.end(); ++it)
        if (*it && (*it)->Id() && *(*it)->Id() == id) return it;
    return levels.end();
}

} // namespace

void EditorLevelStore::Assign(Runtime::LevelsConfiguration levels, std::string unreadable) {
    m_levels = std::move(levels);
    m_unreadable = std::move(unreadable);
}

std::shared_ptr<Runtime::LevelConfiguration> EditorLevelStore::Find(std::string_view id) const {
    if (!m_levels.Levels) return nullptr;
    for (const auto& level : *m_levels.Levels)
        if (level && level->Id() && *level->Id() == id) return level;
    return nullptr;
}

LevelFileResult EditorLevelStore::Save(std::shared_ptr<Runtime::LevelConfiguration> level) {
    // This copies the list but shares the records behind its pointers. Replacing or appending a
    // pointer here therefore leaves m_levels as it was until Write succeeds.
    Runtime::LevelsConfiguration changed = m_levels;
    if (!changed.Levels) changed.Levels.emplace();
    const auto found = FindIn(*changed.Levels, level->Id().value_or(""));
    if (found != changed.Levels->end()) *found = std::move(level);
    else changed.Levels->push_back(std::move(level));
    return Write(std::move(changed));
}

LevelFileResult EditorLevelStore::Remove(std::string_view id) {
    Runtime::LevelsConfiguration changed = m_levels;
    if (!changed.Levels) return {};
    const auto found = FindIn(*changed.Levels, id);
    if (found == changed.Levels->end()) return {};
    changed.Levels->erase(found);
    LevelFileResult result = Write(std::move(changed));
    // Removed follows the write: when the write fails, the list is restored and the level is still
    // there.
    result.Removed = result.Written;
    return result;
}

std::string EditorLevelStore::Text() const {
    nlohmann::ordered_json json = m_levels;
    return json.dump();
}

LevelFileResult EditorLevelStore::Write(Runtime::LevelsConfiguration changed) {
    LevelFileResult result;
    if (!m_unreadable.empty()) {
        result.Reason = fmt::format("{} could not be read when the editor started ({}); it is left as it is",
                                    m_file.string(), m_unreadable);
        return result;
    }
    if (m_file.empty()) {
        result.Reason = "the store has no file";
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        result.Reason = fmt::format("the folder {} can't be made: {}", m_file.parent_path().string(), error.message());
        return result;
    }
    // Text() serialises m_levels, so the new list has to be in place before writing. Meanwhile
    // `changed` holds the old list, which the second swap below puts back on failure. Exceptions
    // are turned into an error text so that they reach that undo too.
    std::swap(m_levels, changed);
    Engine::FileWriteResult written;
    try {
        written = Engine::AtomicFile::Write(m_file, Text());
    } catch (const std::exception& error) { // a text the JSON writer refuses (not UTF-8)
        written.error = error.what();
    }
    if (!written) {
        std::swap(m_levels, changed);
        result.Reason = fmt::format("{} can't be written: {}", m_file.string(), written.error);
        return result;
    }
    result.Written = true;
    return result;
}

} // namespace Client::LevelEditor
