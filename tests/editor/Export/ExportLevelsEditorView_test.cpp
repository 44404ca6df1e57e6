/*
 * Drives the export panel as a user would, tapping captions where the frame shows them, then
 * checks the view, the CSV file and the log. The fixture writes its input files before a test body
 * starts, so the export finds them in the data folder. Each tap is followed by a wait before its
 * result is read. ShowsUsablePanel is more than a query: it toggles a board cell to prove that
 * input gets through.
 */
#include "editor/Export/ExportLevelsEditorView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/Cell/CellInputHandler.h"
#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"
#include "editor/Export/ExportLevelsPanel.h"
#include "editor/Export/LevelsCsv.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace fs = std::filesystem;

// The editor scene with the game's three level files of one level in its data folder.
struct ExportPanel : LevelEditorRun {
    ExportPanel() {
        // The lookup may find nothing, so each test asserts the view before using it.
        view = runtime.Scenes().FindObjectOfType<ExportLevelsEditorView>();
        Put("LevelsConfiguration.json", R"({"Levels": [{"Id": "only", "Colors": ["a", "b"],
            "Field": {"CellsString": ["pos:0.0;stack:ab"]}, "TargetScore": 40}]})");
        Put("LevelsOrderConfiguration.json", R"({"Levels": [{"Item1": "only", "Item2": null}]})");
        // The range may reach past the order: the one level stands at position 0, which 0 to 5
        // covers, and the export needs a chapter for it.
        Put("ChaptersConfiguration.json", R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 5}}})");
    }
    void Put(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next step. Binary mode keeps '\n' a single byte on Windows.
        std::ofstream(dataFolder.path / name, std::ios::binary) << text;
    }
    fs::path Csv() const { return dataFolder.path / "Levels.csv"; }
    std::string ReadCsv() const {
        // A missing file reads as empty text, so a comparison fails with a readable difference
        // instead of an exception.
        std::ifstream file(Csv(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The panel is open, drawn and usable, and the board still takes input under it.
    ::testing::AssertionResult ShowsUsablePanel() {
        if (!view->IsOpen()) return ::testing::AssertionFailure() << "the panel is not open";
        for (const char* text : {ExportLevelsPanel::Title, ExportLevelsPanel::ExportCaption, ExportLevelsPanel::CloseCaption})
            if (::testing::AssertionResult shown = eye.Shows(text); !shown) return shown;
        if (::testing::AssertionResult usable = eye.AuditControls(runtime.Scenes()); !usable) return usable;
        if (!CellInputHandler::AllowRaycast()) return ::testing::AssertionFailure() << "board input is off";
        // Compared with the state before the tap, not with a fixed one, because the cell is left
        // toggled and a test may call this twice.
        const bool placed = Board().IsCellOnGameField(Cell(0, 0));
        Toggle(0, 0);
        if (Board().IsCellOnGameField(Cell(0, 0)) == placed)
            return ::testing::AssertionFailure() << "a cell tapped with the panel open did not change";
        return ::testing::AssertionSuccess();
    }
    bool PanelDrawn() const {
        // Either text counts as drawn, so a hidden panel must show neither.
        return bool(eye.Shows(ExportLevelsPanel::ExportCaption)) || bool(eye.Shows(ExportLevelsPanel::Title));
    }

    Engine::Ref<ExportLevelsEditorView> view;
};

TEST_F(ExportPanel, ExportTappedWhereDrawnWritesTheFileAndHidesThePanel) {
    ASSERT_TRUE(view);
    EXPECT_FALSE(PanelDrawn()) << "hidden at start";
    ASSERT_TRUE(eye.TapText(ExportLevelsPanel::OpenCaption));
    eye.Wait();
    ASSERT_TRUE(ShowsUsablePanel());
    EXPECT_FALSE(fs::exists(Csv())) << "opening exports nothing";

    ASSERT_TRUE(eye.TapText(ExportLevelsPanel::ExportCaption));
    eye.Wait();
    // The level leaves out its hand and hash, which become empty fields. Its colours are quoted
    // because the list "a,b" holds a comma, while the id stands bare; a missing IsHard is written
    // as False.
    EXPECT_EQ(ReadCsv(), std::string(LevelsCsv::Header) + "\n" +
                             R"("pos:0.0;stack:ab",40,,0,,,"a,b",only,0,0,0,0,0,1,1,0,0,2,1,False)" + "\n");
    EXPECT_TRUE(log->Contains("CSV file saved: " + Csv().string()));
    // No close tap came before this: the export itself closes the panel.
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(PanelDrawn());
    EXPECT_TRUE(CellInputHandler::AllowRaycast());
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
}

TEST_F(ExportPanel, CloseHidesThePanelWithoutExporting) {
    ASSERT_TRUE(view);
    ASSERT_TRUE(eye.TapText(ExportLevelsPanel::OpenCaption));
    eye.Wait();
    ASSERT_TRUE(ShowsUsablePanel());
    ASSERT_TRUE(eye.TapText(ExportLevelsPanel::CloseCaption));
    eye.Wait();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_FALSE(PanelDrawn());
    EXPECT_FALSE(fs::exists(Csv()));
    EXPECT_TRUE(CellInputHandler::AllowRaycast());

    // Closing must leave the panel reusable, so the same button is tapped once more and the full
    // check repeated.
    ASSERT_TRUE(eye.TapText(ExportLevelsPanel::OpenCaption)) << "opens again";
    eye.Wait();
    EXPECT_TRUE(ShowsUsablePanel());
}

} // namespace
} // namespace Client::LevelEditor::Testing
