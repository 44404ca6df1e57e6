#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Level/LevelEditorConst.h"
#include "editor/Level/SelectedEditorLevelState.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/TextInputField.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/support/PlayerEye.h"

namespace Client::LevelEditor::Testing {

// The "LevelEditor" scene loaded on a 1280 × 720 headless screen, seen and used through the
// player's eye: cells found where they are drawn and clicked there, controls by their labels.
// Its data folder starts as a new project: no journey file (the built-in levels), an empty
// daily-challenge levels file and an empty daily-challenge folder.
struct LevelEditorRun : Engine::Testing::EngineTest {
    LevelEditorRun() {
        NewProject(dataFolder.path);
        Engine::Screen::SetSize(1280, 720);
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        LevelEditorScene::Register(runtime.Scenes().Registry());
        runtime.Scenes().LoadSceneAsync(LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !root; ++i) {
            driver.Step();
            root = runtime.Scenes().FindObjectOfType<LevelEditorSceneRoot>();
        }
        driver.Step(2);
    }
    ~LevelEditorRun() override { Engine::Screen::SetSize(720, 1280); }

    static void NewProject(const std::filesystem::path& data) {
        const std::filesystem::path levels = data / std::string(LevelEditorConst::DailyChallengesLevelsConfigurationPath);
        std::filesystem::create_directories(levels.parent_path());
        std::ofstream(levels, std::ios::binary) << "{\"Levels\":[]}";
        std::filesystem::create_directories(data / std::string(LevelEditorConst::DailyChallengeConfigurationsFolderPath));
    }

    EditorGameFieldView& Board() const { return *root->GameField; }
    EditorLevelView& Level() const { return *root->Level; }
    Engine::Ref<EditorCellView> Cell(int x, int y) const { return root->GameField->GetEmptyCell({x, y}); }
    Engine::Ref<EditorCellView> Selected() const { return root->SelectedCell->Value(); }

    // The centre of what the cell draws; fails the test when it draws nothing.
    Engine::Vector2 Where(const Engine::Ref<EditorCellView>& cell) const {
        const std::optional<Engine::Rect> area = eye.DrawnArea(cell->GetGameObject());
        EXPECT_TRUE(area.has_value()) << "the cell draws nothing";
        if (!area) return {};
        return {area->x + area->width / 2, area->y + area->height / 2};
    }
    // A press and release of the secondary (right) button at `at`, a frame after each.
    void SecondaryClick(Engine::Vector2 at) {
        input->MovePointer(at);
        input->PressPointer(at, 1);
        driver.Step();
        input->ReleasePointer(at, 1);
        driver.Step();
    }
    void Toggle(int x, int y) { SecondaryClick(Where(Cell(x, y))); }
    void Select(int x, int y) { eye.Tap(Where(Cell(x, y))); }
    // Places the cell and selects it, with the mouse.
    void PlaceAndSelect(int x, int y) {
        Toggle(x, y);
        Select(x, y);
    }

    // The control labelled `label` tapped where drawn, its text replaced by `text` as typed
    // (added to it with `clear` false), and Enter pressed.
    ::testing::AssertionResult Type(const std::string& label, const std::string& text, bool clear = true) {
        const Engine::Ref<Engine::GameObject> control = root->Control(label);
        if (!control) return ::testing::AssertionFailure() << "no control labelled " << label;
        const auto field = control->GetComponent<Engine::TextInputField>();
        if (!field) return ::testing::AssertionFailure() << label << " is no text input";
        return TypeIn(*field, text, clear);
    }
    // `field` tapped where drawn, its text replaced by `text` as typed (added to it with `clear`
    // false), and Enter pressed.
    ::testing::AssertionResult TypeIn(Engine::TextInputField& field, const std::string& text, bool clear = true) {
        if (::testing::AssertionResult tapped = eye.TapObject(field.GetGameObject()); !tapped) return tapped;
        for (std::size_t i = clear ? field.GetText().size() : 0; i > 0; --i) {
            input->PressKey(Engine::KeyCode::Backspace);
            driver.Step();
            input->ReleaseKey(Engine::KeyCode::Backspace);
            driver.Step();
        }
        if (!text.empty()) {
            input->TypeText(text);
            driver.Step();
        }
        input->PressKey(Engine::KeyCode::Return);
        driver.Step();
        input->ReleaseKey(Engine::KeyCode::Return);
        driver.Step();
        return ::testing::AssertionSuccess();
    }
    // The dropdown labelled `label` opened by a tap on its caption (or on it, for an empty
    // caption), then the option reading `option` tapped; the list must be gone after.
    ::testing::AssertionResult Choose(const std::string& label, const std::string& option) {
        const Engine::Ref<Engine::GameObject> control = root->Control(label);
        if (!control) return ::testing::AssertionFailure() << "no control labelled " << label;
        const auto dropdown = control->GetComponent<Engine::TextDropdown>();
        if (!dropdown) return ::testing::AssertionFailure() << label << " is no dropdown";
        const auto& options = dropdown->Options();
        const std::string caption =
            options.empty() ? std::string() : options[static_cast<std::size_t>(dropdown->Value())].text;
        // By its caption where the caption is drawn once (an empty or a common one: the dropdown).
        ::testing::AssertionResult opened =
            eye.TextsReading(caption).size() == 1 ? eye.TapText(caption) : eye.TapObject(*control);
        if (!opened) return opened;
        if (!dropdown->IsExpanded()) return ::testing::AssertionFailure() << label << " did not open";
        const std::vector<Engine::Ref<Engine::GameObject>>& items = dropdown->Items();
        for (std::size_t i = 0; i < options.size() && i < items.size(); ++i) {
            if (options[i].text != option || !items[i]) continue;
            if (::testing::AssertionResult tapped = eye.TapObject(*items[i]); !tapped) return tapped;
            if (dropdown->IsExpanded()) return ::testing::AssertionFailure() << label << "'s list is still open";
            // The closed list's rows are gone: a frame drawn without them, before the eye reads again.
            driver.Step();
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << label << " offers no option '" << option << "'";
    }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Engine::Ref<LevelEditorSceneRoot> root;
};

} // namespace Client::LevelEditor::Testing
