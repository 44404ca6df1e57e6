/*
 * Tests the level settings panel in both directions: edits in the controls write the level's
 * settings, and a loaded level is shown in the controls. A load is imitated by writing the
 * settings first and then selecting the level, in that order, because the selection is what
 * refreshes the controls. The refresh must not damage what was loaded, even a rotation or preset
 * that its dropdown does not list. The remaining tests cover the defaults, reset and delete,
 * number parsing under another locale, and a command with a reference left unset.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

#include "editor/Commands/Level/EditorLevelCommands.h"
#include "editor/Delete/DeleteLevelView.h"
#include "editor/Reset/ResetLevelView.h"
#include "engine/Scenes/GameObject.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

// The settings panel used as a designer uses it, and levels selected as a load selects them.
struct LevelSettings : LevelEditorRun {
    float BoardTurn() const { return root->CellContainer->LocalEulerAngles().z; }
    float CellTurn(int x, int y) const {
        // A turn of -60 can read back as 300, so angles above 180 are folded down by a full
        // circle: 300 - 360 = -60. Exactly 180 stays as it is.
        float z = Cell(x, y)->GetGameObject().GetTransform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    std::string Caption(const std::string& label) const {
        // Gives the text of the chosen option, not its index, so the checks do not depend on the
        // order of the list.
        const auto dropdown = root->Control(label)->GetComponent<Engine::TextDropdown>();
        return dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text;
    }
    std::string InputText(const std::string& label) const {
        return root->Control(label)->GetComponent<Engine::TextInputField>()->GetText();
    }
    // What loading a level does: the settings written, then the level selected.
    void Load() { root->SelectedLevel->SetValue(root->Level); }
};

TEST_F(LevelSettings, StartWithTheDefaultsAndTheFirstPresets) {
    EXPECT_EQ(Level().DefaultHand, "tutorial");
    EXPECT_EQ(Level().BankStackInjection, "default");
    EXPECT_EQ(Level().WinScore, 0);
    EXPECT_FALSE(Level().GameBoardRotation.has_value());
    EXPECT_FALSE(Level().IsHard.has_value());
    EXPECT_FALSE(Level().MaxBlockSize.has_value());
    EXPECT_EQ(InputText("Win score"), "0");
    EXPECT_EQ(InputText("Id"), "");
    std::vector<std::string> rotations;
    for (const auto& option : root->Control("Rotation")->GetComponent<Engine::TextDropdown>()->Options())
        rotations.push_back(option.text);
    // The empty first entry means that no rotation is set, which is not the same as the entry 0.
    EXPECT_EQ(rotations, (std::vector<std::string>{"", "0", "60", "-60", "180"}));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelSettings, AWholeTargetKeepsItsLastNumberUntilOneIsTyped) {
    // Holds a pointer to the member, so one loop can run the same steps on every whole-number
    // target and name the failing one by its label.
    struct Case {
        const char* label;
        int EditorLevelView::*setting;
    };
    const Case cases[] = {
        {"Win score", &EditorLevelView::WinScore},           {"Wood planks", &EditorLevelView::TargetWoodPlanks},
        {"Eggs", &EditorLevelView::TargetEggs},              {"Brown eggs", &EditorLevelView::TargetEggsBrown},
        {"Gems", &EditorLevelView::TargetGems},              {"Heart gems", &EditorLevelView::TargetHeartGems},
        {"Star gems", &EditorLevelView::TargetStarGems},     {"Sleeping tiles", &EditorLevelView::TargetSleepingTile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(Type(c.label, "12"));
        EXPECT_EQ(Level().*c.setting, 12);
        // Clearing the field passes through "1" on the way from "12" to nothing. Each readable
        // text is written at once and the empty one is not read as 0, so the setting ends at 1.
        ASSERT_TRUE(Type(c.label, ""));
        EXPECT_EQ(Level().*c.setting, 1) << "the last number read stays";
        ASSERT_TRUE(Type(c.label, "x", false));
        EXPECT_EQ(Level().*c.setting, 1);
        // A typed 0 is a number and is written, which an emptied field is not.
        ASSERT_TRUE(Type(c.label, "0"));
        EXPECT_EQ(Level().*c.setting, 0);
    }
}

TEST_F(LevelSettings, AClearedOptionalIsUnset) {
    struct Case {
        const char* label;
        std::optional<int> EditorLevelView::*setting;
    };
    const Case cases[] = {
        {"Max block size", &EditorLevelView::MaxBlockSize},   {"Win reward", &EditorLevelView::WinReward},
        {"Trophy count", &EditorLevelView::TrophyCount},      {"Play-on cost", &EditorLevelView::PlayOnCost},
        {"Multiplier", &EditorLevelView::CurrencyRewardMultiplier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(Type(c.label, "40"));
        EXPECT_EQ(Level().*c.setting, 40);
        ASSERT_TRUE(Type(c.label, "a", false));
        EXPECT_EQ(Level().*c.setting, 40) << "text that is no number leaves the setting";
        // Here an empty text has a meaning of its own: it unsets the setting, where a whole target
        // would keep its last number.
        ASSERT_TRUE(Type(c.label, ""));
        EXPECT_FALSE((Level().*c.setting).has_value());
    }
}

TEST_F(LevelSettings, DecimalsReadWithAPointWhateverTheLocale) {
    // A default-constructed locale copies the current global one, so this keeps what has to be
    // restored below.
    std::locale previous;
    try {
        // Constructing a locale by name throws when the system does not have it, and the test is
        // then skipped, not failed.
        std::locale::global(std::locale("de_DE.utf8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    // C functions such as strtof take the decimal point from the C locale and C++ streams take it
    // from std::locale, so both are switched to the comma.
    std::setlocale(LC_ALL, "de_DE.utf8");
    ASSERT_TRUE(Type("Scale BRC", "1.5"));
    const std::optional<float> read = Level().ScaleBRC;
    ASSERT_TRUE(Type("Scale BRC", "1,5"));
    const std::optional<float> comma = Level().ScaleBRC;
    Level().ScaleBRC = 0.25f;
    // Selects the same level object again, so the refresh has to run even though the selected
    // reference has not changed.
    Load();
    const std::string shown = InputText("Scale BRC");
    // The results are held in variables and compared only after the locales are put back, so the
    // comparisons run under the usual ones. The values 1.5 and 0.25 are exact in binary, which
    // allows comparing without a tolerance.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(read, 1.5f);
    EXPECT_NE(comma, std::optional<float>(1.5f)) << "a comma is not the decimal point";
    EXPECT_EQ(shown, "0.25");
}

TEST_F(LevelSettings, IsHardIsTrueOrUnsetNeverFalse) {
    ASSERT_TRUE(eye.TapObject(*root->Control("Is hard")));
    EXPECT_EQ(Level().IsHard, std::optional<bool>(true));
    // Switching off stores no value instead of false. A loaded false is still possible, and it has
    // to show as off too.
    ASSERT_TRUE(eye.TapObject(*root->Control("Is hard")));
    EXPECT_FALSE(Level().IsHard.has_value());
    Level().IsHard = false; // a loaded level may bring false
    Load();
    EXPECT_FALSE(root->Control("Is hard")->GetComponent<Engine::Toggle>()->IsOn());
}

TEST_F(LevelSettings, ARotationTurnsTheBoardAndThePlacedCellsBack) {
    // Only placed cells are turned against the board, so this one has to be placed before the
    // rotation is chosen. With the board at 60 and the cell at -60 the two cancel out and the cell
    // stays upright.
    Toggle(0, 0);
    ASSERT_TRUE(Choose("Rotation", "60"));
    EXPECT_EQ(Level().GameBoardRotation, std::optional<float>(60.0f));
    EXPECT_NEAR(BoardTurn(), 60.0f, 1e-3f);
    EXPECT_NEAR(CellTurn(0, 0), -60.0f, 1e-3f);
    EXPECT_NEAR(CellTurn(1, 0), 0.0f, 1e-3f) << "cells off the level keep their turn";
    ASSERT_TRUE(Choose("Rotation", ""));
    EXPECT_FALSE(Level().GameBoardRotation.has_value());
    EXPECT_NEAR(BoardTurn(), 60.0f, 1e-3f) << "unsetting leaves the board turned";
}

TEST_F(LevelSettings, ALoadedRotationEndsShownAndTurnsTheBoard) {
    Toggle(0, 0);
    ASSERT_TRUE(Choose("Rotation", "60"));
    // The dropdown still stands at 60 here. The load has to end at 180 in the setting, the caption
    // and the board, and not write the old 60 back.
    Level().GameBoardRotation = 180.0f;
    Load();
    EXPECT_EQ(Caption("Rotation"), "180");
    EXPECT_EQ(Level().GameBoardRotation, std::optional<float>(180.0f));
    EXPECT_NEAR(BoardTurn(), 180.0f, 1e-3f);

    // A rotation the list does not hold is kept, and the board shows it.
    Level().GameBoardRotation = 90.0f;
    // Cleared so that a message with 90 in it can only come from the load that follows.
    log->Clear();
    Load();
    EXPECT_EQ(Level().GameBoardRotation, std::optional<float>(90.0f));
    EXPECT_NEAR(BoardTurn(), 90.0f, 1e-3f);
    EXPECT_NEAR(CellTurn(0, 0), -90.0f, 1e-3f);
    EXPECT_EQ(Caption("Rotation"), "180") << "the dropdown is left as it was";
    EXPECT_TRUE(log->Contains("90"));

    // An unset rotation is shown by the empty entry, so the caption has to leave 180.
    Level().GameBoardRotation.reset();
    Load();
    EXPECT_EQ(Caption("Rotation"), "");
    EXPECT_FALSE(Level().GameBoardRotation.has_value());
}

TEST_F(LevelSettings, ALoadedPresetIsSelectedOrKeptWhenNotListed) {
    Level().DefaultHand = "hard";
    Level().BankStackInjection = "generous";
    Load();
    EXPECT_EQ(Caption("Default hand"), "hard");
    EXPECT_EQ(Caption("Gem injection"), "generous");
    EXPECT_EQ(Level().DefaultHand, "hard");

    // A preset missing from the list stays in the level as loaded and is named in the log, while
    // the dropdown keeps its earlier choice. Writing that choice back would silently replace the
    // level's own preset.
    Level().DefaultHand = "from-another-build";
    log->Clear();
    Load();
    EXPECT_EQ(Level().DefaultHand, "from-another-build");
    EXPECT_EQ(Caption("Default hand"), "hard");
    EXPECT_TRUE(log->Contains("from-another-build"));

    // Keeping an unlisted preset does not block the control: the next choice replaces it.
    ASSERT_TRUE(Choose("Default hand", "easy"));
    EXPECT_EQ(Level().DefaultHand, "easy");
}

TEST_F(LevelSettings, ALoadShowsEverySettingInItsControl) {
    Level().Id = "L7";
    Level().WinScore = 500;
    Level().TargetGems = 3;
    Level().MaxBlockSize = 4;
    // An unset optional has to appear as an empty field. Showing 0 would look like a reward that
    // was set to zero.
    Level().WinReward.reset();
    Level().Colors = "abc";
    Level().PredefinedHand = "{\"1\":[\"ab\"]}";
    Level().IsHard = true;
    Load();
    EXPECT_EQ(InputText("Id"), "L7");
    EXPECT_EQ(InputText("Win score"), "500");
    EXPECT_EQ(InputText("Gems"), "3");
    EXPECT_EQ(InputText("Max block size"), "4");
    EXPECT_EQ(InputText("Win reward"), "");
    EXPECT_EQ(InputText("Colors"), "abc");
    EXPECT_EQ(InputText("Hands (JSON)"), "{\"1\":[\"ab\"]}");
    EXPECT_TRUE(root->Control("Is hard")->GetComponent<Engine::Toggle>()->IsOn());
    // Filling the controls can write to the level, so the settings are read again after the load
    // to show that they came through unchanged.
    EXPECT_EQ(Level().Id, "L7") << "the refresh writes back what was loaded";
    EXPECT_EQ(Level().MaxBlockSize, std::optional<int>(4));
}

TEST_F(LevelSettings, AResetEmptiesTheControlsAndThePredefinedHandsWaitForAnEdit) {
    ASSERT_TRUE(Type("Hands (JSON)", "{}"));
    EXPECT_EQ(Level().PredefinedHand, std::optional<std::string>("{}"));
    ASSERT_TRUE(Type("Gems", "7"));
    ASSERT_TRUE(Type("Id", "L1"));
    ASSERT_TRUE(Choose("Rotation", "180"));
    // Raises the view's Reset event directly, without going through a button, so only the
    // listeners of the event are tested.
    root->Reset->Reset.Invoke();
    EXPECT_EQ(InputText("Hands (JSON)"), "");
    // The predefined hands are the exception: the field is emptied, but the setting keeps "{}"
    // until something is typed. The gems, id and rotation are cleared in the level at once.
    EXPECT_EQ(Level().PredefinedHand, std::optional<std::string>("{}"));
    EXPECT_EQ(InputText("Gems"), "0");
    EXPECT_EQ(Level().TargetGems, 0);
    EXPECT_EQ(Level().Id, "");
    EXPECT_FALSE(Level().GameBoardRotation.has_value());
    ASSERT_TRUE(Type("Hands (JSON)", "[]"));
    EXPECT_EQ(Level().PredefinedHand, std::optional<std::string>("[]"));

    // Gives the level a value again, so that the delete event has something to clear.
    ASSERT_TRUE(Type("Gems", "9"));
    root->Delete->Delete.Invoke();
    EXPECT_EQ(Level().TargetGems, 0);
}

TEST_F(LevelSettings, AMissingReferenceStopsOnlyThatCommand) {
    Engine::GameObject& object = Engine::GameObject::Create("LonelyWinScore");
    // Only the level reference is filled in. The step lets the command run into what is unset, and
    // the log has to name its object so that it can be found in the scene.
    auto& command = object.AddComponent<SetEditorLevelWinScoreCommand>();
    command.m_editorLevelView = root->Level;
    driver.Step();
    EXPECT_TRUE(log->Contains("LonelyWinScore"));
    // The panel's own win score command must go on working beside the broken one.
    ASSERT_TRUE(Type("Win score", "3"));
    EXPECT_EQ(Level().WinScore, 3);
}

} // namespace
} // namespace Client::LevelEditor::Testing
