/*
 * Retargets a rocket's flight at the moment this step is played, so the end point follows what the
 * target cell holds then rather than when SetCellView was called.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SetMovePepperBombToTargetEffect.h"

#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Client::Runtime {

Engine::Task<> SetMovePepperBombToTargetEffect::PlayAsync() {
    if (m_cellView && m_moveFromTargetToTargetWithOffsetEffect) {
        Engine::Ref<Engine::Transform> target = m_cellView->GetTransform();
        // Only the first chip is looked at; if that reference is empty, the cell's own transform
        // remains the target.
        if (const auto& stack = m_cellView->ChipsStackView(); stack && stack->ChipsCount() > 0)
            for (const Engine::Ref<ChipView>& top : stack->Chips()) { // top first
                if (top) target = top->GetTransform();
                break;
            }
        m_moveFromTargetToTargetWithOffsetEffect->m_toTarget = target;
    }
    return Engine::Task<>::CompletedTask();
}

// The flight is remapped so that a cloned rocket aims its own flight and not that of the rocket it
// was copied from.
void SetMovePepperBombToTargetEffect::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_moveFromTargetToTargetWithOffsetEffect);
    map.Remap(m_cellView);
}

} // namespace Client::Runtime
