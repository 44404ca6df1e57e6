/*
 * Points a cloned chip's references at the copy's own parts. Clone copies the Ref members as they
 * are, so one missing from this list would still refer to the template's object; add a line for
 * each new Ref.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"

#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SetChipModelLayerCommand.h"

namespace Client::Runtime {

void ChipView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_chipColor);
    map.Remap(m_chipHidingState);
    map.Remap(m_model);
    map.Remap(m_view);
    map.Remap(m_chipRenderer);
    map.Remap(m_hideEffect);
    map.Remap(m_playOnRotateEffect);
    map.Remap(m_appearEffect);
    map.Remap(m_appearScaleEffect);
    map.Remap(m_appearMoveEffect);
    map.Remap(m_hideCommand);
    map.Remap(m_hidePlayOnCommand);
    map.Remap(m_setChipModelLayerCommand);
}

} // namespace Client::Runtime
