#pragma once

#include <string>

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;

// The save dialog's required fields, checked in this order, each failed check adding its line:
// no placed cell, no Id, no target of 1 or more, more wood planks asked than the placed cells
// hold, a MaxBlockSize below 1, no colours, a PredefinedHand that is not a JSON object of
// whole-number keys and lists of texts.
namespace SaveLevelChecks {

// The lines of the failed checks, in order; empty when the level may be saved.
std::string MissingFields(const EditorLevelView& level, const EditorGameFieldView& board);

} // namespace SaveLevelChecks

} // namespace Client::LevelEditor
