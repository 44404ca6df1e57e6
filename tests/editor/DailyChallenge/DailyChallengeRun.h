#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/DailyChallenge/DailyChallengeEditorAddLevelCommand.h"
#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "editor/DailyChallenge/DailyChallengeEditorPanel.h"
#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/SetEditorDailyChallengeIdCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/LevelEditorConst.h"
#include "tests/editor/Level/LevelFilesRun.h"
#include "tests/editor/LevelDialogsRun.h"

namespace Client::LevelEditor::Testing {

// The editor scene with three daily-challenge levels ("dc_a", "dc_b", "dc_c", coins targets
// 1 to 3) in its store, and its daily-challenge panel used through the player's eye.
struct DailyChallengeRun : LevelDialogsRun {
    static constexpr const char* Folder = "Project/Assets/LevelEditor/DailyChallenges";

    DailyChallengeRun() {
        LevelFilesRun::Put(LevelEditorConst::DailyChallengesLevelsConfigurationPath,
                           LevelsText({LevelText("dc_a", "\"pos:0.0;stack:0a\"", 1), LevelText("dc_b", "\"pos:0.0;stack:0b\"", 2),
                                       LevelText("dc_c", "\"pos:0.0;stack:0c\"", 3)}));
        Service().Load();
        view = runtime.Scenes().FindObjectOfType<DailyChallengeEditorView>();
    }

    EditorDailyChallengeConfigurationService& Service() const { return *root->DailyChallengeService; }
    std::vector<Engine::Ref<DailyChallengeEditorLevelObjectView>> Rows() const { return view->Rows(); }
    std::vector<std::string> RowNumbers() const {
        std::vector<std::string> numbers;
        for (const auto& row : Rows()) numbers.push_back(row->m_numberLabel->GetText());
        return numbers;
    }
    std::vector<std::string> RowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : Rows()) ids.push_back(row->Id.value_or("<none>"));
        return ids;
    }
    static std::filesystem::path ChallengeFile(const std::string& id) {
        return LevelEditorConst::FullPath(std::string(Folder) + "/" + id + ".json");
    }
    static std::vector<std::string> FolderFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(LevelEditorConst::FullPath(Folder)))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The panel opened by its button, tapped where drawn.
    ::testing::AssertionResult OpenPanel() {
        if (::testing::AssertionResult pressed = Press(DailyChallengeEditorPanel::OpenCaption); !pressed) return pressed;
        if (!view->IsOpen()) return ::testing::AssertionFailure() << "the daily-challenge panel did not open";
        return eye.Shows(DailyChallengeEditorPanel::Title);
    }
    // The challenge's id field tapped where drawn, emptied and `text` typed into it.
    ::testing::AssertionResult TypeId(const std::string& text) {
        const auto command = runtime.Scenes().FindObjectOfType<SetEditorDailyChallengeIdCommand>();
        return TypeIn(*command->m_idField, text);
    }
    // Rows added with "Add level", each then set to its level by tapping its dropdown where
    // drawn and the option's text in the opened list.
    ::testing::AssertionResult AddRows(const std::vector<std::string>& levels) {
        for (const std::string& level : levels) {
            if (::testing::AssertionResult pressed = Press(DailyChallengeEditorPanel::AddCaption); !pressed) return pressed;
            const auto rows = Rows();
            if (rows.empty()) return ::testing::AssertionFailure() << "no row was added";
            if (::testing::AssertionResult picked = Pick(rows.back(), level); !picked) return picked;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Pick(const Engine::Ref<DailyChallengeEditorLevelObjectView>& row, const std::string& level) {
        if (row->Id == level) return ::testing::AssertionSuccess();
        if (::testing::AssertionResult tapped = eye.TapObject(row->m_dropdown->GetGameObject()); !tapped) return tapped;
        if (!row->m_dropdown->IsExpanded()) return ::testing::AssertionFailure() << "the row's dropdown did not open";
        // The option's text where it is drawn once (only in the list), else the list's item of that option.
        ::testing::AssertionResult tapped = ::testing::AssertionFailure() << "the row's list offers no '" << level << "'";
        if (eye.TextsReading(level).size() == 1) {
            tapped = eye.TapText(level);
        } else {
            const auto& options = row->m_dropdown->Options();
            const auto& items = row->m_dropdown->Items();
            for (std::size_t i = 0; i < options.size() && i < items.size(); ++i)
                if (options[i].text == level && items[i]) {
                    tapped = eye.TapObject(*items[i]);
                    break;
                }
        }
        if (!tapped) return tapped;
        eye.Wait();
        if (row->Id != level) return ::testing::AssertionFailure() << "the row holds " << row->Id.value_or("<none>");
        return ::testing::AssertionSuccess();
    }
    // The commands' waits over.
    void WaitOut() { driver.StepFor(std::chrono::milliseconds(250)); }

    Engine::Ref<DailyChallengeEditorView> view;
};

} // namespace Client::LevelEditor::Testing
