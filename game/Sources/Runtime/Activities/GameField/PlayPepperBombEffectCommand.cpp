/*
 * Tints a particle system to suit what lies on a cell, then plays the effect tied to it. Execute
 * reads the cell afresh on every call and picks one of two colour tables by whether the stack
 * holds a chip. RemapReferences redirects the component references for a clone; the colour tables
 * are left as copied.
 */
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"

namespace Client::Runtime {

void PlayPepperBombEffectCommand::Execute() {
    const CellView& cell = *m_cellView;
    // A cell with no stack view counts as having 0 chips, so it takes its colour from the lock
    // table.
    const int chips = cell.ChipsStackView() ? cell.ChipsStackView()->ChipsCount() : 0;
    Engine::Color color = Engine::Color::white;
    if (chips < 1) {
        for (const CellBreakColorData& entry : m_cellColorSettings) {
            if (entry.Type() == cell.LockType()) {
                color = entry.Color();
                break;
            }
        }
    } else if (const auto key = TopChipKey(cell)) {
        for (const HammerBreakColorData& entry : m_chipColorSettings) {
            if (entry.Id() == *key) {
                color = entry.Color();
                break;
            }
        }
    }
    if (m_breaksParticleSystem) m_breaksParticleSystem->main.startColor = color;
    if (!m_playPepperBombEffect) return;
    // Two rockets may land on one cell in quick succession: the pieces start again.
    if (m_playPepperBombEffect->IsPlaying()) m_playPepperBombEffect->Complete();
    m_playPepperBombEffect->Play();
}

void PlayPepperBombEffectCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_breaksParticleSystem);
    map.Remap(m_cellView);
    map.Remap(m_playPepperBombEffect);
}

} // namespace Client::Runtime
