#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "engine/Ui/UiSystem.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime::Testing::DrawnDrops {

inline std::string Describe(const Engine::Rect& r) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

// "Root/Parent/Object" of a drawn object.
inline std::string PathOf(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        path = t->GetGameObject().Name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? "(no object)" : path;
}

// The lowest chip of the stack as drawn (the one the stack stands on).
inline std::optional<Engine::Rect> BottomChip(const Engine::Testing::PlayerEye& eye, const Engine::GameObject& slot) {
    std::optional<Engine::Rect> bottom;
    for (const Engine::DrawCommand& c : eye.LastFrame().commands) {
        if (!c.object || c.object == &slot || !Engine::Testing::PlayerEye::IsBelow(c.object, &slot)) continue;
        Engine::Rect b = c.Bounds();
        if (!bottom || b.center().y < bottom->center().y) bottom = b;
    }
    return bottom;
}

// The topmost command drawn over `at`, or null.
inline const Engine::DrawCommand* TopmostAt(const Engine::Testing::PlayerEye& eye, Engine::Vector2 at) {
    const Engine::DrawCommand* top = nullptr;
    for (const Engine::DrawCommand& c : eye.LastFrame().commands) {
        if (c.kind == Engine::DrawCommand::Kind::Line) continue;
        Engine::Rect b = c.Bounds();
        if (b.Contains(at) && b.width < static_cast<float>(eye.LastFrame().screenWidth)) top = &c;
    }
    return top;
}

// A drop as a player makes it: press where the hand slot's stack is drawn, move the lifted
// stack (as drawn) until its bottom chip lies over the cell as drawn, release. Fails, naming
// what is drawn, when the slot or the cell is not drawn, is drawn by another camera than the
// board's, stays covered, or when the press picks nothing up.
inline ::testing::AssertionResult DropAsDrawn(Engine::Testing::PlayerEye& eye, const ChipsBankView& slotView,
                                              const Engine::GameObject& cell, const std::string& boardCamera = "BoardCamera") {
    const Engine::GameObject& slot = slotView.GetGameObject();
    // What covers the slot's stack at its centre, if anything.
    const auto covering = [&](const Engine::Rect& stack) -> const Engine::DrawCommand* {
        const Engine::DrawCommand* top = TopmostAt(eye, stack.center());
        return top && !(top->object && Engine::Testing::PlayerEye::IsBelow(top->object, &slot)) ? top : nullptr;
    };
    std::optional<Engine::Rect> stack = BottomChip(eye, slot);
    // A player waits while something passing (the goal popup) lies over the hand: up to 20 s of
    // 16 ms frames.
    for (int frame = 0; frame < 1250 && stack && covering(*stack); ++frame) {
        eye.Wait();
        stack = BottomChip(eye, slot);
    }
    if (!stack) return ::testing::AssertionFailure() << "the hand slot '" << slot.Name() << "' draws no chip";
    std::optional<Engine::Rect> target = eye.DrawnArea(cell);
    if (!target) return ::testing::AssertionFailure() << "the cell '" << cell.Name() << "' is not drawn";
    for (const Engine::DrawCommand* c : eye.DrawnBy(cell))
        if (c->camera != boardCamera)
            return ::testing::AssertionFailure() << "the cell '" << cell.Name() << "' is drawn by '" << c->camera << "', not '"
                                                 << boardCamera << "'";
    const Engine::Vector2 press = stack->center();
    if (const Engine::DrawCommand* top = covering(*stack))
        return ::testing::AssertionFailure() << "the hand slot '" << slot.Name() << "' drawn at " << Describe(*stack)
                                             << " is covered by '" << PathOf(top->object) << "' drawn at " << Describe(top->Bounds())
                                             << " by '" << top->camera << "'";
    const Engine::RaycastResult ui = Engine::UiSystem::Raycast(press);
    eye.Press(press);
    if (!slotView.StackDraggedState() || !slotView.StackDraggedState()->Value()) {
        eye.Release(press);
        return ::testing::AssertionFailure() << "pressing the hand slot '" << slot.Name() << "' where it is drawn "
                                             << Describe(*stack) << " picked nothing up (the interface's hit there: "
                                             << (ui.IsValid() ? PathOf(ui.gameObject.Get()) : std::string("none")) << ")";
    }
    std::optional<Engine::Rect> lifted = BottomChip(eye, slot);
    const Engine::Vector2 grip = lifted ? lifted->center() - press : Engine::Vector2{};
    const Engine::Vector2 release = target->center() - grip;
    eye.MoveTo(release, 6);
    eye.Release(release);
    return ::testing::AssertionSuccess();
}

// The first hand slot with chips onto the first open cell (no lock, no chips), as drawn;
// false (with the reason) when there is none.
inline ::testing::AssertionResult DropOnFreeCell(Engine::Testing::PlayerEye& eye, GameFieldPlay& play, GameFieldBoard& board) {
    const ChipsBankView* slot = nullptr;
    for (std::size_t i = 0; i < play.Slots.size() && !slot; ++i)
        if (play.Slots[i]->ChipsStackView()->ChipsCount() > 0) slot = play.Slots[i].Get();
    if (!slot) return ::testing::AssertionFailure() << "the hand is empty";
    for (const auto& [coordinates, cell] : board.fieldView->FieldCells())
        if (cell->LockType() == CellLockType::None && cell->ChipsStackView()->ChipsCount() == 0)
            return DropAsDrawn(eye, *slot, cell->GetGameObject());
    return ::testing::AssertionFailure() << "no open cell is left";
}

} // namespace Client::Runtime::Testing::DrawnDrops
