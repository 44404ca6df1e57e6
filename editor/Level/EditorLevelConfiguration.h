#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Level/EditorLevelView.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::LevelEditor {

class EditorGameFieldView;

// The board's placed cells, in placement order, as the level's field: each cell's
// CellConfiguration written as a cell string, the field built from those strings. When the
// cell-string writer refuses a cell (a ';' or ':' in its stack or score-table key) there is
// no field and Reason is the writer's message, which names the cell.
struct EditorFieldResult {
    std::optional<Runtime::FieldConfiguration> Field;
    std::string Reason;
};
EditorFieldResult BuildEditorField(const EditorGameFieldView& board);

// One colour letter per character of the text (UTF-16 units, as chips are), and back: the
// letters joined with no separator.
std::vector<Runtime::Chip> ColorsOf(std::string_view text);
std::string ColorsText(const std::vector<Runtime::Chip>& colors);

// A predefined-hands text: a JSON object whose keys are whole numbers ("1", "-2") and whose
// values are lists of texts, in the text's order; none for anything else (empty text, other
// JSON, unfinished JSON). Written back as compact JSON.
std::optional<Runtime::LevelConfiguration::PredefinedHands> ReadPredefinedHand(std::string_view text);
std::string WritePredefinedHand(const Runtime::LevelConfiguration::PredefinedHands& hands);

// The record saved from the settings and the field: BankId -1, no ContentHash, IsHard only
// when true, the colours one letter per character, the hands as given, an empty DefaultHand or
// BankStackInjection as none (as a stored none loads), the other settings as they stand
// (optional ones with or without a value).
Runtime::LevelConfiguration ToLevelConfiguration(const EditorLevelView& view, Runtime::FieldConfiguration field,
                                                 std::optional<Runtime::LevelConfiguration::PredefinedHands> hands);
// A stored level's settings into the view: every target and setting as stored (IsHard true,
// false or none), no preset name as the empty text, the colours joined, the hands as compact
// JSON or the empty text.
void ApplyToEditorLevelView(const Runtime::LevelConfiguration& level, EditorLevelView& view);

} // namespace Client::LevelEditor
