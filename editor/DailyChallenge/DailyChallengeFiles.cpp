/*
 * Holds the file rules shared by the daily-challenge commands and views: which ids can become a
 * file name, where that file goes, and how a task's early failure turns into text for a panel.
 */
#include "editor/DailyChallenge/DailyChallengeFiles.h"

#include <exception>

#include "editor/Level/LevelEditorConst.h"

namespace Client::LevelEditor::DailyChallengeFiles {

bool IsValidNewId(std::string_view id) {
    // "." and ".." would pass the character test below, so they are refused here by name.
    if (id.empty() || id.size() > MaxIdLength || id == "." || id == "..") return false;
    for (const char c : id) {
        // ASCII ranges are spelled out, so the locale has no say; "day-1.v2" passes, "a/b" fails
        // at '/'.
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

std::filesystem::path NewFilePath(std::string_view id) {
    return LevelEditorConst::FullPath(std::string(LevelEditorConst::DailyChallengeConfigurationsFolderPath) + "/" +
                                      std::string(id) + ".json");
}

std::optional<std::string> FailureOf(const Engine::Task<>& task) {
    if (task.IsCanceled()) return std::string("cancelled");
    if (!task.IsFaulted()) return std::nullopt;
    // The stored exception can only be read by throwing it again; one not derived from
    // std::exception has no message to give.
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

} // namespace Client::LevelEditor::DailyChallengeFiles
