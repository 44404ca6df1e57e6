#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "editor/Cell/CellInputHandler.h"
#include "editor/Level/LevelEditorConst.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {

// The editor's toolbar and its dialogs through the player's eye: buttons and panel buttons
// tapped where their captions are drawn, panel texts read from the frame.
struct LevelDialogsRun : LevelEditorRun {
    // The toolbar or panel button reading `caption`, tapped where drawn, and a frame after it.
    ::testing::AssertionResult Press(const std::string& caption) {
        ::testing::AssertionResult tapped = eye.TapText(caption);
        eye.Wait();
        return tapped;
    }

    // A dialog showing `text` is open and holds the board: board input is off, a cell tapped
    // (placed with the secondary button, selected with the primary) under it stays as it was,
    // and every control drawn is usable where drawn.
    ::testing::AssertionResult HoldsDialog(const std::string& text) {
        if (::testing::AssertionResult shown = eye.Shows(text); !shown) return shown;
        if (CellInputHandler::AllowRaycast()) return ::testing::AssertionFailure() << "board input is on under '" << text << "'";
        const auto probe = Cell(-5, 0);
        const bool placed = Board().IsCellOnGameField(probe);
        const auto selected = Selected();
        Toggle(-5, 0);
        if (Board().IsCellOnGameField(probe) != placed)
            return ::testing::AssertionFailure() << "a cell tapped under '" << text << "' changed";
        if (!Board().Cells().empty()) {
            Select(Board().Cells().back()->Position()[0], Board().Cells().back()->Position()[1]);
            if (Selected() != selected) return ::testing::AssertionFailure() << "a cell was selected under '" << text << "'";
        }
        if (::testing::AssertionResult usable = eye.AuditControls(runtime.Scenes()); !usable) return usable;
        return eye.Shows(text);
    }

    // The dialog showing `text` closed by its button `caption`: the text gone, board input on.
    ::testing::AssertionResult CloseWith(const std::string& caption, const std::string& text) {
        if (::testing::AssertionResult pressed = Press(caption); !pressed) return pressed;
        if (!eye.TextsReading(text).empty()) return ::testing::AssertionFailure() << "'" << text << "' is still drawn";
        if (!CellInputHandler::AllowRaycast()) return ::testing::AssertionFailure() << "board input stays off after " << caption;
        return ::testing::AssertionSuccess();
    }

    // `button` pressed opens a dialog showing `text` that holds the board (HoldsDialog), and its
    // button `answer` closes it (CloseWith).
    ::testing::AssertionResult AnswerDialog(const std::string& button, const std::string& text, const std::string& answer) {
        if (::testing::AssertionResult pressed = Press(button); !pressed) return pressed;
        if (::testing::AssertionResult held = HoldsDialog(text); !held) return held;
        return CloseWith(answer, text);
    }

    // A level a save accepts, typed in: one cell at (0, 0) with `stack` (a '0' makes it a
    // coins level, kept in the daily-challenge store), the Id, colours "ab" and a win score.
    ::testing::AssertionResult TypeLevel(const std::string& id, const std::string& stack = "ab") {
        if (!Board().IsCellOnGameField(Cell(0, 0))) Toggle(0, 0);
        Select(0, 0);
        for (const auto& [label, text] :
             {std::pair<std::string, std::string>{"Stack", stack}, {"Id", id}, {"Colors", "ab"}, {"Win score", "100"}})
            if (::testing::AssertionResult typed = Type(label, text); !typed) return typed;
        return ::testing::AssertionSuccess();
    }

    // A level typed in (TypeLevel) and saved through the save dialog, its success panel closed.
    ::testing::AssertionResult SaveLevel(const std::string& id, const std::string& stack = "ab") {
        if (::testing::AssertionResult typed = TypeLevel(id, stack); !typed) return typed;
        if (::testing::AssertionResult pressed = Press("Save"); !pressed) return pressed;
        return CloseWith("OK", "Level '" + id + "' save successfully!");
    }

    // The journey file's folder swapped for a plain file while it lives, so that no write
    // there succeeds for any user; the folder is put back when it ends.
    class UnwritableJourneyFolder {
    public:
        explicit UnwritableJourneyFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
            std::error_code ignored;
            std::filesystem::rename(m_folder, Moved(), ignored);
            std::ofstream(m_folder) << "not a folder";
        }
        ~UnwritableJourneyFolder() {
            std::error_code ignored;
            std::filesystem::remove(m_folder, ignored);
            std::filesystem::rename(Moved(), m_folder, ignored);
        }
        UnwritableJourneyFolder(const UnwritableJourneyFolder&) = delete;
        UnwritableJourneyFolder& operator=(const UnwritableJourneyFolder&) = delete;

    private:
        std::filesystem::path Moved() const { return m_folder.string() + ".moved"; }
        std::filesystem::path m_folder;
    };

    std::filesystem::path FilePath(std::string_view relative) const { return dataFolder.path / std::string(relative); }
    std::filesystem::path JourneyFile() const { return FilePath(LevelEditorConst::LevelsConfigurationPath); }
    std::filesystem::path DailyChallengeFile() const {
        return FilePath(LevelEditorConst::DailyChallengesLevelsConfigurationPath);
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace Client::LevelEditor::Testing
