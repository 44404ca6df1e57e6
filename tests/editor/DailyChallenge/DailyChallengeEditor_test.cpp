/*
 * Drives the daily-challenge panel of the editor scene and checks the outcome in up to three
 * places: the rows the view holds, the JSON files in the challenge folder and the configurations
 * the service holds. Tests mostly act by taps and typing, while two start a command's Execute
 * directly to watch its task. A test that begins with a stored challenge writes the file and calls
 * Load on the service first. A save writes its file at once, but the service holds the challenge
 * only after a wait and a reload, so WaitOut must come before asking the service for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/Cell/CellInputHandler.h"
#include "editor/DailyChallenge/DailyChallengeEditorPanel.h"
#include "editor/DailyChallenge/LoadDailyChallengeToEditorCommand.h"
#include "editor/DailyChallenge/SaveDailyChallengeFromEditorCommand.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/CancellationToken.h"
#include "tests/editor/DailyChallenge/DailyChallengeRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Panel = DailyChallengeEditorPanel;
using DailyChallengeEditor = DailyChallengeRun;

// The ids of the levels a challenge file holds, in order.
std::vector<std::string> FileLevelIds(const std::filesystem::path& file) {
    std::vector<std::string> ids;
    const Engine::Json json = Engine::Json::parse(LevelDialogsRun::Read(file));
    // Ids are collected in file order with duplicates kept, so comparing the result with a list
    // also checks the order of the saved rows.
    for (const auto& level : json.at("LevelsConfiguration").at("Levels")) ids.push_back(level.at("Id").get<std::string>());
    return ids;
}

// A challenge file of `id` holding the given levels (full records).
std::string ChallengeText(const std::string& id, std::initializer_list<std::string> levels) {
    // The id is placed between the quotes unescaped, so callers must pass one without quotes or
    // backslashes; "June 2024!" goes in as it is.
    return "{\"Id\":\"" + id + "\",\"LevelsConfiguration\":" + LevelsText(levels) + "}";
}

TEST_F(DailyChallengeEditor, OpensAndClosesByItsButtonsLeavingTheBoardUsable) {
    EXPECT_FALSE(eye.Shows(Panel::Title));
    ASSERT_TRUE(OpenPanel());
    // Opening the panel must not switch off cell input: the same flag is checked again after
    // closing, and the toggle below proves that the board really reacts.
    EXPECT_TRUE(CellInputHandler::AllowRaycast());
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    // The board right of the panel still takes cells.
    Toggle(3, 0);
    EXPECT_TRUE(Board().IsCellOnGameField(Cell(3, 0)));
    // One row is added before closing, so that reopening can show that closing hides the rows and
    // does not destroy them.
    ASSERT_TRUE(AddRows({"dc_b"}));
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    ASSERT_TRUE(Press(Panel::CloseCaption));
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(eye.TextsReading(Panel::Title).empty());
    EXPECT_TRUE(eye.TextsReading(Panel::AddCaption).empty());
    EXPECT_TRUE(CellInputHandler::AllowRaycast());
    // Reopened, it shows the rows as they were.
    ASSERT_TRUE(OpenPanel());
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_b"}));
}

// A row's number is the count of rows at its making plus one, and removing another row renumbers
// nothing. Here rows 1, 2, 3 lose the middle one and leave 1, 3; the next row is made while two
// exist, gets 2 + 1 = 3, and so the number 3 appears twice. Numbers therefore can't serve as keys
// for rows.
TEST_F(DailyChallengeEditor, ARowIsNumberedByTheRowsThereWhenItIsMade) {
    ASSERT_TRUE(OpenPanel());
    // The same level may stand in several rows, since nothing refuses a duplicate.
    ASSERT_TRUE(AddRows({"dc_a", "dc_a", "dc_a"}));
    EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(eye.TapObject(Rows()[1]->m_removeButton->GetGameObject()));
    eye.Wait();
    EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1", "3"}));
    ASSERT_TRUE(AddRows({"dc_c"}));
    EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1", "3", "3"}));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_a", "dc_a", "dc_c"}));
    // Every row offers the store's levels in store order and starts on the first.
    const auto& options = Rows()[0]->m_dropdown->Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].text, "dc_a");
    EXPECT_EQ(options[2].text, "dc_c");
    EXPECT_TRUE(eye.ShowsAt("Caption", "dc_c"));
}

TEST_F(DailyChallengeEditor, RowsBeyondThePanelScrollIntoViewAndStayUsable) {
    ASSERT_TRUE(OpenPanel());
    // The button is pressed without picking a level, because a new row already starts on the
    // store's first one; only the number of rows matters here.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(Press(Panel::AddCaption));
    eye.Wait();
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    // The row is kept by reference before the drag, so the button tapped afterwards is that of the
    // very row that was out of sight.
    const auto last = Rows().back();
    EXPECT_FALSE(eye.DrawnArea(last->m_removeButton->GetGameObject())) << "the last row lies below the list's end";
    // The first row is still drawn, so its centre gives an x that surely lies over the list for
    // the drag to start on.
    const std::optional<Engine::Rect> list = eye.DrawnArea(Rows().front()->GetGameObject());
    ASSERT_TRUE(list);
    // Dragged up, the list shows its last row, whose remove button works where drawn.
    eye.Drag({list->center().x, 60}, {list->center().x, 700}, 12);
    eye.Wait();
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    ASSERT_TRUE(eye.TapObject(last->m_removeButton->GetGameObject()));
    eye.Wait();
    EXPECT_EQ(Rows().size(), 15u);
}

TEST_F(DailyChallengeEditor, WithAnEmptyStoreARowOffersNothingAndHoldsNoLevel) {
    // This replaces the three levels put there by the fixture, and Load must follow before a row
    // is made, or the row would still offer the old levels.
    LevelFilesRun::Put(LevelEditorConst::DailyChallengesLevelsConfigurationPath, "{\"Levels\":[]}");
    Service().Load();
    ASSERT_TRUE(OpenPanel());
    // AddRows can't be used here: it picks a level after each press, and this list has none to
    // pick. The row is made and numbered all the same, with no id in it.
    ASSERT_TRUE(Press(Panel::AddCaption));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows()[0]->m_dropdown->Options().empty());
    EXPECT_EQ(Rows()[0]->Id, std::nullopt);
    EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1"}));
}

TEST_F(DailyChallengeEditor, SavesANewChallengeAtOnceAndOverwritesItOnlyAfterAsking) {
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("june"));
    // The levels are chosen against store order, so the file check below shows that a save follows
    // the rows and not the store.
    ASSERT_TRUE(AddRows({"dc_c", "dc_a"}));
    const std::string saved = "Daily Challenge 'june' save successfully!";
    ASSERT_TRUE(Press(Panel::SaveCaption));
    EXPECT_TRUE(eye.Shows(saved));
    ASSERT_TRUE(std::filesystem::exists(ChallengeFile("june")));
    EXPECT_EQ(FileLevelIds(ChallengeFile("june")), (std::vector<std::string>{"dc_c", "dc_a"}));
    // Complete records as the store holds them, in one compact line.
    const Engine::Json json = Engine::Json::parse(Read(ChallengeFile("june")));
    EXPECT_EQ(json.at("Id"), "june");
    EXPECT_EQ(json.at("LevelsConfiguration").at("Levels")[0].at("TargetCoins"), 3);
    EXPECT_EQ(json.at("LevelsConfiguration").at("Levels")[0].at("Field").at("CellsString")[0], "pos:0.0;stack:0c");
    // A line break anywhere in the text would mean indented output or a trailing newline, and both
    // fail here.
    EXPECT_EQ(Read(ChallengeFile("june")).find('\n'), std::string::npos);
    // Held only once the reload after the wait has read it.
    EXPECT_EQ(Service().GetDailyChallengeConfiguration("june"), nullptr);
    WaitOut();
    ASSERT_NE(Service().GetDailyChallengeConfiguration("june"), nullptr);
    ASSERT_TRUE(CloseWith("OK", saved));

    // The second row is changed so that the two answers leave different files: after "No" the file
    // still reads dc_c, dc_a, and after "Yes" it reads dc_c, dc_b.
    ASSERT_TRUE(Pick(Rows()[1], "dc_b"));
    const std::string overwrite = "Daily Challenge with Id 'june' already exist.Do you want overwrite level?";
    ASSERT_TRUE(AnswerDialog(Panel::SaveCaption, overwrite, "No"));
    EXPECT_EQ(FileLevelIds(ChallengeFile("june")), (std::vector<std::string>{"dc_c", "dc_a"}));
    ASSERT_TRUE(Press(Panel::SaveCaption));
    ASSERT_TRUE(HoldsDialog(overwrite));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(eye.Shows(saved));
    EXPECT_EQ(FileLevelIds(ChallengeFile("june")), (std::vector<std::string>{"dc_c", "dc_b"}));
    // The overwrite reuses the one file and leaves no temporary or second file beside it.
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"june.json"}));
    ASSERT_TRUE(CloseWith("OK", saved));
}

TEST_F(DailyChallengeEditor, AHeldChallengeIsSavedToTheFileItWasReadFrom) {
    // File name and id differ on purpose, and the id has a space, which IsValidNewId refuses for a
    // new challenge. It can be saved here because a held challenge goes back to its recorded file,
    // so its id need not form a file name.
    LevelFilesRun::Put(std::string(Folder) + "/2024 june.json", ChallengeText("June 2024!", {LevelText("dc_a", "\"pos:0.0;stack:0a\"", 1)}));
    Service().Load();
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("June 2024!"));
    ASSERT_TRUE(AddRows({"dc_b"}));
    ASSERT_TRUE(Press(Panel::SaveCaption));
    ASSERT_TRUE(HoldsDialog("Daily Challenge with Id 'June 2024!' already exist.Do you want overwrite level?"));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(eye.Shows("Daily Challenge 'June 2024!' save successfully!"));
    EXPECT_EQ(FileLevelIds(LevelEditorConst::FullPath(std::string(Folder) + "/2024 june.json")), (std::vector<std::string>{"dc_b"}));
    // A save that built the path from the id would have left a second file here.
    EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"2024 june.json"}));
}

TEST_F(DailyChallengeEditor, ASaveWithoutRowsOrAUsableIdAsksForThemAndWritesNothing) {
    ASSERT_TRUE(OpenPanel());
    // With neither rows nor an id, a single dialog names both gaps, levels first. The later steps
    // fill one gap at a time and expect only the remaining line.
    ASSERT_TRUE(AnswerDialog(Panel::SaveCaption,
                             "Please fill required fields:\n\nNo Levels in Daily Challenge!\nDaily Challenge Id!", "OK"));
    ASSERT_TRUE(AddRows({"dc_a"}));
    ASSERT_TRUE(AnswerDialog(Panel::SaveCaption, "Please fill required fields:\n\nDaily Challenge Id!", "OK"));
    // These ids would leave the folder, name no proper file, or be too long: 65 characters is one
    // more than the longest id accepted. The dialog is the same for each as for an empty field.
    for (const std::string& id : std::vector<std::string>{"../x", "a/b", ".", "", "/tmp/dc", std::string(65, 'd')}) {
        ASSERT_TRUE(TypeId(id));
        EXPECT_TRUE(AnswerDialog(Panel::SaveCaption, "Please fill required fields:\n\nDaily Challenge Id!", "OK")) << id;
    }
    ASSERT_TRUE(TypeId("july"));
    // The reset takes the rows but leaves "july" in the field, so the next save misses only the
    // levels.
    ASSERT_TRUE(Press(Panel::ResetCaption));
    ASSERT_TRUE(Press("Yes"));
    eye.Wait();
    ASSERT_TRUE(AnswerDialog(Panel::SaveCaption, "Please fill required fields:\n\nNo Levels in Daily Challenge!", "OK"));
    WaitOut();
    EXPECT_TRUE(FolderFiles().empty());
    // From the challenge folder, "../x" would land one level up as LevelEditor/x.json, and
    // "/tmp/dc" would ignore the folder altogether. Both places are checked because an empty
    // folder alone would not reveal such a write.
    EXPECT_FALSE(std::filesystem::exists(LevelEditorConst::FullPath("Project/Assets/LevelEditor/x.json")));
    EXPECT_FALSE(std::filesystem::exists("/tmp/dc.json"));
}

TEST_F(DailyChallengeEditor, LoadingRebuildsTheRowsInStoredOrderKeepingALevelTheStoreLacks) {
    LevelFilesRun::Put(std::string(Folder) + "/july.json",
                       ChallengeText("july", {LevelText("dc_c"), LevelText("dc_gone"), LevelText("dc_a")}));
    Service().Load();
    ASSERT_TRUE(OpenPanel());
    // The load checks in turn for an empty id, for an id nobody holds, and only then asks whether
    // the present rows may go.
    ASSERT_TRUE(AnswerDialog(Panel::LoadCaption, "Please set Daily Challenge Id!", "OK"));
    ASSERT_TRUE(TypeId("august"));
    ASSERT_TRUE(AnswerDialog(Panel::LoadCaption, "No DailyChallenge with Id 'august'", "OK"));
    ASSERT_TRUE(TypeId("july"));
    // These two rows are there to be replaced: they must outlast the "No" and be gone after the
    // "Yes".
    ASSERT_TRUE(AddRows({"dc_b", "dc_b"}));
    const std::string question = "Do you want to load Daily Challenge with Id 'july'?Current Daily Challenge settings will be reset!";
    ASSERT_TRUE(AnswerDialog(Panel::LoadCaption, question, "No"));
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_b", "dc_b"}));
    ASSERT_TRUE(AnswerDialog(Panel::LoadCaption, question, "Yes"));
    WaitOut();
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_c", "dc_gone", "dc_a"}));
    // The old rows are gone before the new ones are made. Had the two still counted, the numbering
    // would have run 3, 4, 5.
    EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(log->Contains("dc_gone"));
    // The row of the missing level keeps its dropdown as made; a save leaves that level out.
    EXPECT_EQ(Rows()[1]->m_dropdown->Value(), 0);
    // Index 2 is dc_c in the store order dc_a, dc_b, dc_c, so the dropdown was set to the loaded
    // level and not left on the first.
    EXPECT_EQ(Rows()[0]->m_dropdown->Value(), 2);
    ASSERT_TRUE(Press(Panel::SaveCaption));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_EQ(FileLevelIds(ChallengeFile("july")), (std::vector<std::string>{"dc_c", "dc_a"}));
}

TEST_F(DailyChallengeEditor, ALoadEndsWithItsCancellationBeforeAnyRow) {
    LevelFilesRun::Put(std::string(Folder) + "/july.json", ChallengeText("july", {LevelText("dc_c")}));
    Service().Load();
    // The id is set on the view directly and the panel stays closed, as the command is started
    // here without its button and question.
    view->Id = "july";
    const auto load = runtime.Scenes().FindObjectOfType<LoadDailyChallengeToEditorCommand>();
    Engine::CancellationTokenSource cancellation;
    const Engine::Task<> loading = load->Execute(cancellation.Token());
    // Execute has returned at its wait with no row made yet, which is the moment the cancellation
    // must catch.
    EXPECT_FALSE(loading.IsCompleted());
    cancellation.Cancel();
    // The full wait is let pass before looking, so that a load which ignored the token would have
    // had time to build its row and fail the test.
    WaitOut();
    EXPECT_TRUE(loading.IsCanceled());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DailyChallengeEditor, TheSceneEndingEndsASavesWaitBeforeTheReload) {
    view->Id = "june";
    const auto save = runtime.Scenes().FindObjectOfType<SaveDailyChallengeFromEditorCommand>();
    ASSERT_TRUE(Press(Panel::OpenCaption));
    ASSERT_TRUE(AddRows({"dc_b"}));
    // The token given is None and can't be cancelled, so the cancellation seen at the end can come
    // only from the unloaded scene.
    const Engine::Task<> saving = save->Execute(Engine::CancellationToken::None());
    EXPECT_TRUE(std::filesystem::exists(ChallengeFile("june"))) << "written before the wait";
    EXPECT_FALSE(saving.IsCompleted());
    runtime.Scenes().UnloadSceneAsync(LevelEditorScene::Name);
    driver.Step(2);
    EXPECT_TRUE(saving.IsCanceled());
}

TEST_F(DailyChallengeEditor, DeletingRemovesTheFileAndClearsTheRowsButKeepsTheId) {
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(AnswerDialog(Panel::DeleteCaption, "No Challenge with Id ''!", "OK"));
    ASSERT_TRUE(TypeId("june"));
    ASSERT_TRUE(AddRows({"dc_a", "dc_b"}));
    ASSERT_TRUE(Press(Panel::SaveCaption));
    ASSERT_TRUE(CloseWith("OK", "Daily Challenge 'june' save successfully!"));
    ASSERT_TRUE(AnswerDialog(Panel::DeleteCaption, "No Challenge with Id 'june'!", "OK")); // not held before the reload
    WaitOut();

    const std::string question = "Do you want to DELETE Daily Challenge 'june' ?";
    ASSERT_TRUE(AnswerDialog(Panel::DeleteCaption, question, "No"));
    EXPECT_TRUE(std::filesystem::exists(ChallengeFile("june")));
    ASSERT_TRUE(Press(Panel::DeleteCaption));
    ASSERT_TRUE(HoldsDialog(question));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(CloseWith("Yes", question));
    // The capture starts just before the confirming tap and ends here, so the text holds only what
    // the delete printed. It has to end before another capture can begin.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("File deleted successfully!\n"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(ChallengeFile("june")));
    eye.Wait();
    EXPECT_TRUE(Rows().empty());
    // The id stays both in the view and in the drawn field, so the same challenge can be rebuilt
    // and saved under it.
    EXPECT_EQ(view->Id, "june");
    EXPECT_TRUE(eye.Shows("june"));
    WaitOut();
    EXPECT_EQ(Service().GetDailyChallengeConfiguration("june"), nullptr);
}

TEST_F(DailyChallengeEditor, DeletingAFileGoneMeanwhileSaysSoAndStillClears) {
    LevelFilesRun::Put(std::string(Folder) + "/july.json", ChallengeText("july", {LevelText("dc_c")}));
    Service().Load();
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("july"));
    ASSERT_TRUE(AddRows({"dc_a"}));
    ASSERT_TRUE(Press(Panel::DeleteCaption));
    // The file goes while the question is open, after the challenge was found but before the
    // answer. The delete then meets a missing file and treats it as done: it clears the rows as
    // for a successful one.
    std::filesystem::remove(ChallengeFile("july"));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(Press("Yes"));
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("File does not exist.\n"), std::string::npos) << printed;
    eye.Wait();
    EXPECT_TRUE(Rows().empty());
}

// The daily-challenge folder swapped for a plain file: no write or delete there succeeds, for any user.
TEST_F(DailyChallengeEditor, ASaveThatCannotWriteSaysSoAndKeepsTheRows) {
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("june"));
    ASSERT_TRUE(AddRows({"dc_a", "dc_c"}));
    std::filesystem::remove_all(LevelEditorConst::FullPath(Folder));
    // The temporary stream closes at the end of this statement, so the plain file is in place
    // before the save is pressed.
    std::ofstream(LevelEditorConst::FullPath(Folder)) << "not a folder";
    ASSERT_TRUE(Press(Panel::SaveCaption));
    std::string shown;
    for (const auto& text : eye.Texts())
        if (text.text.rfind("Daily Challenge 'june' was not saved: ", 0) == 0) shown = text.text;
    EXPECT_FALSE(shown.empty()) << eye.TextsDrawn();
    EXPECT_TRUE(eye.TextsReading("Daily Challenge 'june' save successfully!").empty());
    EXPECT_TRUE(HoldsDialog(shown));
    ASSERT_TRUE(CloseWith("OK", shown));
    WaitOut();
    // Checked after the wait, so that nothing the save might do later can have cleared the rows
    // unseen.
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_a", "dc_c"}));
}

TEST_F(DailyChallengeEditor, ADeleteThatCannotRemoveTheFileSaysSoAndKeepsTheRows) {
    LevelFilesRun::Put(std::string(Folder) + "/july.json", ChallengeText("july", {LevelText("dc_c")}));
    Service().Load();
    // The recorded file replaced by a folder that is not empty: it can't be removed.
    std::filesystem::remove(ChallengeFile("july"));
    std::filesystem::create_directories(ChallengeFile("july") / "inside");
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("july"));
    ASSERT_TRUE(AddRows({"dc_a"}));
    ASSERT_TRUE(Press(Panel::DeleteCaption));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(Press("Yes"));
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("File deleted successfully!"), std::string::npos) << printed;
    std::string shown;
    for (const auto& text : eye.Texts())
        if (text.text.rfind("Daily Challenge 'july' was not deleted: ", 0) == 0) shown = text.text;
    EXPECT_FALSE(shown.empty()) << eye.TextsDrawn();
    EXPECT_TRUE(HoldsDialog(shown));
    ASSERT_TRUE(CloseWith("OK", shown));
    WaitOut();
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"dc_a"}));
    // The failed delete leaves the service holding the challenge as well as the rows on screen, so
    // it can be tried again.
    EXPECT_NE(Service().GetDailyChallengeConfiguration("july"), nullptr);
}

TEST_F(DailyChallengeEditor, ResetAsksThenClearsTheRows) {
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(TypeId("june"));
    ASSERT_TRUE(AddRows({"dc_a", "dc_b"}));
    const std::string question = "Do you want to reset Level 'june' ?";
    ASSERT_TRUE(AnswerDialog(Panel::ResetCaption, question, "No"));
    eye.Wait();
    // "No" must leave both rows. After "Yes" the list is empty, yet the id remains, since a reset
    // concerns the rows only.
    EXPECT_EQ(Rows().size(), 2u);
    ASSERT_TRUE(AnswerDialog(Panel::ResetCaption, question, "Yes"));
    eye.Wait();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(view->Id, "june");
}

} // namespace
} // namespace Client::LevelEditor::Testing
