/*
 * Compares one recorded frame of draw commands with the editor's model and words each mismatch as
 * a short sentence. Differences walks the board's cells, asks the frame what was drawn for each,
 * and hands that answer with the model's expectation to Expect or ExpectText, which append to one
 * shared list. The model is read when Differences runs, whereas the frame holds commands already
 * recorded, so the scene must not change between the two. Neither is altered here.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectedEditorCellState.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "editor/Commands/SetEditorCellValueCommand.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::LevelEditor::Testing {

// What a settled frame of the editor should show of its model, compared with what it drew:
// - each cell its placed look when placed and its empty look otherwise, its ring only when
//   selected, its top chip's colour or symbol, its lock label's text and its position label
//   while shown;
// - the cell inputs the selected cell's type, lock value and stack.
// Differences lists every mismatch, named by cell or control (empty: none).
class EditorFrame {
public:
    // Keeps references, so the draw list and the scene root must outlive this object; a temporary
    // DrawList would dangle after the statement that built it.
    EditorFrame(const Engine::DrawList& frame, const LevelEditorSceneRoot& root) : m_frame(frame), m_root(root) {}

    std::vector<std::string> Differences() const {
        std::vector<std::string> faults;
        const EditorGameFieldView& board = *m_root.GameField;
        // Empty when nothing is selected: the input checks after the loop are then skipped.
        const Engine::Ref<EditorCellView> selected = m_root.SelectedCell->Value();
        for (const Engine::Ref<EditorCellView>& cell : board.GameField()) {
            const std::string name = fmt::format("cell {}.{}", cell->Position()[0], cell->Position()[1]);
            // One flag drives both looks, so a cell that draws both or neither gives one fault,
            // whichever state it is in.
            const bool placed = board.IsCellOnGameField(cell);
            Expect(faults, name + "'s placed look", Drawn(*cell, "PlacedLook"), placed);
            Expect(faults, name + "'s empty look", Drawn(*cell, "EmptyLook"), !placed);
            // A selected cell that is not placed must show no ring, as both conditions are needed.
            Expect(faults, name + "'s selection ring", Drawn(*cell, "SelectedMark"), placed && cell == selected);
            CheckChip(faults, name, *cell);
            const bool lockShown = cell->m_lockLabel->GetGameObject().ActiveSelf() && !cell->m_lockLabel->Text().empty();
            if (lockShown && !DrewText(cell->m_lockLabel->GetGameObject(), cell->m_lockLabel->Text()))
                faults.push_back(fmt::format("{}'s lock '{}' is not drawn", name, cell->m_lockLabel->Text()));
            // Checked in both directions: the label's current text found in the frame while the
            // label is inactive is a fault too.
            const bool positionShown = cell->PositionText()->ActiveSelf();
            Expect(faults, name + "'s position label", DrewText(*cell->PositionText(), cell->m_positionLabel->Text()),
                   positionShown);
        }
        if (selected) {
            const auto& options = m_root.CellType->Options();
            // The lock type's numeric value is the index into the dropdown's options, so the
            // options have to stand in the order of the enum.
            ExpectText(faults, "the lock type", *m_root.CellType->CaptionText(),
                       options[static_cast<std::size_t>(selected->CellLockType)].text);
            ExpectText(faults, "the lock value", *m_root.CellValue->TextComponent(),
                       SetEditorCellValueCommand::ValueText(*selected));
            ExpectText(faults, "the stack", *m_root.CellStack->TextComponent(), selected->StackOnCell().value_or(""));
        }
        return faults;
    }

private:
    // Looks at direct children only and returns the first with exactly this name, or null. Callers
    // match the pointer by identity with the object of a draw command.
    static const Engine::GameObject* Part(const EditorCellView& cell, const std::string& name) {
        const Engine::Transform& transform = cell.GetGameObject().GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i).GetGameObject().Name() == name) return &transform.GetChild(i).GetGameObject();
        return nullptr;
    }
    // A fully transparent command does not count as drawn; one command with some alpha is enough.
    bool DrewObject(const Engine::GameObject* object) const {
        for (const Engine::DrawCommand& c : m_frame.commands)
            if (c.object == object && c.color.a > 0) return true;
        return false;
    }
    bool Drawn(const EditorCellView& cell, const std::string& part) const { return DrewObject(Part(cell, part)); }
    // The whole string has to arrive in one Text command of this very object; part of the text, or
    // the same words drawn by another object, do not match.
    bool DrewText(const Engine::GameObject& object, const std::string& text) const {
        for (const Engine::DrawCommand& c : m_frame.commands)
            if (c.object == &object && c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    }
    // The last character of the stack is its top: "ab" gives "b". If the top is among the
    // command's colours, the chip must be drawn and the symbol parts hidden. Otherwise the chip
    // must be hidden, and a top of "0" expects Coin while Gem and the rest stay hidden.
    void CheckChip(std::vector<std::string>& faults, const std::string& name, const EditorCellView& cell) const {
        const std::string stack = cell.StackOnCell().value_or("");
        const std::string top = stack.empty() ? "" : stack.substr(stack.size() - 1);
        const SetEditorCellColorCommand& colour = *cell.m_setColorCommand;
        bool listed = false;
        for (const auto& entry : colour.m_colors) listed = listed || entry.Id == top;
        const Engine::GameObject& chip = colour.m_colorRenderer->GetGameObject();
        Expect(faults, name + "'s chip colour", DrewObject(&chip), listed);
        if (listed && DrewObject(&chip)) {
            for (const auto& entry : colour.m_colors) {
                if (entry.Id != top) continue;
                for (const Engine::DrawCommand& c : m_frame.commands)
                    if (c.object == &chip && (c.color.r != entry.Color().r || c.color.b != entry.Color().b))
                        faults.push_back(fmt::format("{}'s chip is not drawn in the colour of '{}'", name, top));
                // The first entry with the id decides; a later duplicate is not compared.
                break;
            }
        }
        const std::pair<const char*, const char*> symbols[] = {
            {"0", "Coin"}, {"x", "Gem"}, {"w", "StarGem"}, {"v", "HeartGem"}, {"s", "SleepingTile"}};
        // An empty stack has an empty top, which equals no symbol, so all five parts must then be
        // hidden.
        for (const auto& [symbol, part] : symbols)
            Expect(faults, name + "'s " + part, Drawn(cell, part), !listed && top == symbol);
    }
    void ExpectText(std::vector<std::string>& faults, const std::string& what, const Engine::TextLabel& label,
                    const std::string& text) const {
        // An empty expectation passes without a search, as for a selected cell that has no stack.
        if (text.empty()) return;
        if (!DrewText(label.GetGameObject(), text))
            faults.push_back(fmt::format("{} should read '{}' but does not", what, text));
    }
    // Adds at most one fault, and none when the frame and the model agree.
    static void Expect(std::vector<std::string>& faults, const std::string& what, bool drawn, bool shown) {
        if (drawn && !shown) faults.push_back(what + " is drawn but should not be");
        if (!drawn && shown) faults.push_back(what + " is not drawn");
    }

    const Engine::DrawList& m_frame;
    const LevelEditorSceneRoot& m_root;
};

} // namespace Client::LevelEditor::Testing
