/*
 * Holds the edited state of one board cell and keeps its labels, marks and colour in step with it.
 * SetPosition and SetStackOnCell refresh the display themselves, while the lock values are plain
 * fields: after changing them, call SetLockTypeText to redraw. References to labels, marks and the
 * colour command may be unset, and the matching display step is then skipped.
 */
#include "editor/Cell/EditorCellView.h"

#include <fmt/format.h>

#include "editor/Cell/PlaceEditorCellOnGameFieldCommand.h"
#include "editor/Cell/RemoveEditorCellOnGameFieldCommand.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "editor/Cell/ShowEditorCellPositionCommand.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The last UTF-8 code point of `text`, or the empty text.
std::string LastCharacter(const std::string& text) {
    if (text.empty()) return {};
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for the bytes 61 C3 A9 it
    // goes from index 2 to 1 and returns the two bytes C3 A9.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return text.substr(start);
}

} // namespace

void EditorCellView::SetPosition(std::array<int, 2> position) {
    m_position = position;
    if (m_positionLabel) m_positionLabel->SetText(fmt::format("{0}.{1}", position[0], position[1]));
}

void EditorCellView::SetStackOnCell(std::optional<std::string> stack) {
    // The colour follows the top chip, the last character. This must come before the move below,
    // which empties the argument's text.
    if (m_setColorCommand) m_setColorCommand->Execute(stack ? LastCharacter(*stack) : std::string());
    m_stackOnCell = std::move(stack);
}

void EditorCellView::OnReset() {
    ScoreTableToUnlock.reset();
    ScoreToUnlock = ScorePercentToUnlock = MovesToUnlock = WoodPlanks = PepperBombs = 0;
    RVToUnlock = IsChickenOccupies = IsChickenBrownOccupies = false;
    CellLockType = Runtime::CellLockType::None;
    // An empty stack rather than none, so a reset cell is still stored with a preset.
    SetStackOnCell(std::string());
    // Needs the lock values cleared above, as it derives the text and marks from them.
    SetLockTypeText();
    Show(m_selectedMark, false);
}

void EditorCellView::SetLockTypeText() {
    // All marks go off first, so one left from an earlier lock does not linger.
    Show(m_woodMark, false);
    Show(m_chickenMark, false);
    Show(m_chickenBrownMark, false);
    Show(m_pepperBombsMark, false);
    // Stays unset when no lock holds, which hides the label; the chicken locks set an empty text
    // instead, leaving the label active but blank. With ScoreToUnlock 3 and WoodPlanks 2 the text
    // is "s 3" and the plank mark stays hidden.
    std::optional<std::string> text;
    const Engine::Ref<Engine::GameObject>* mark = nullptr;
    // The first lock that holds decides.
    if (ScoreToUnlock >= 1)
        text = fmt::format("{0} {1}", "s", ScoreToUnlock);
    else if (ScorePercentToUnlock >= 1)
        text = fmt::format("{0} {1}", "sp", ScorePercentToUnlock);
    else if (ScoreTableToUnlock && !ScoreTableToUnlock->empty())
        text = "st " + *ScoreTableToUnlock;
    else if (MovesToUnlock >= 1)
        text = fmt::format("{0} {1}", "m", MovesToUnlock);
    else if (RVToUnlock)
        text = "rv";
    else if (IsChickenOccupies)
        text = "", mark = &m_chickenMark;
    else if (IsChickenBrownOccupies)
        text = "", mark = &m_chickenBrownMark;
    else if (WoodPlanks >= 1)
        text = fmt::format("{0} {1}", "w", WoodPlanks), mark = &m_woodMark;
    else if (PepperBombs >= 1)
        text = fmt::format("{0} {1}", "pb", PepperBombs), mark = &m_pepperBombsMark;
    if (mark) Show(*mark, true);
    // Comes after the marks, so they are right even on a cell without a lock label.
    if (!m_lockLabel) return;
    m_lockLabel->GetGameObject().SetActive(text.has_value());
    m_lockLabel->SetText(text.value_or(""));
}

Engine::GameObject* EditorCellView::SelectedMark() const { return m_selectedMark.Get(); }

Engine::GameObject* EditorCellView::PositionText() const {
    return m_positionLabel ? &m_positionLabel->GetGameObject() : nullptr;
}

// Redirects a clone's references from the template's objects to its own copies; a new reference to
// a child object or command belongs in this list too, or the clones would go on driving the
// template's.
void EditorCellView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_positionLabel);
    map.Remap(m_lockLabel);
    map.Remap(m_selectedMark);
    map.Remap(m_woodMark);
    map.Remap(m_chickenMark);
    map.Remap(m_chickenBrownMark);
    map.Remap(m_pepperBombsMark);
    map.Remap(m_placeCommand);
    map.Remap(m_removeCommand);
    map.Remap(m_showPositionCommand);
    map.Remap(m_setColorCommand);
}

} // namespace Client::LevelEditor
