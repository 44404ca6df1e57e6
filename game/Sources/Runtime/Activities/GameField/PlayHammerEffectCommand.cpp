/*
 * Prepares and starts the hammer blow for one cell: Execute places the animation container by
 * stack height, derives a colour key from the top chip or from the lock, tints the particles and
 * plays the effect last, so that it starts with position and colour already set.
 */
#include "game/Sources/Runtime/Activities/GameField/PlayHammerEffectCommand.h"

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {
namespace {

// These strings have to equal the Ids in m_chipColorSettings; a lock not listed here gives no key
// and leaves the colour alone.
std::optional<std::string> BlockerKey(CellLockType lock) {
    switch (lock) {
    case CellLockType::WoodPlanks: return "w";
    case CellLockType::ChickenNest: return "ch";
    case CellLockType::ChickenNestBrown: return "chb";
    case CellLockType::PepperBombs: return "pb";
    default: return std::nullopt;
    }
}

} // namespace

std::optional<std::string> TopChipKey(const CellView& cell) {
    if (!cell.ChipsStackView()) return std::nullopt;
    // Empty references are skipped, so the key comes from the topmost chip that exists.
    for (const Engine::Ref<ChipView>& chip : cell.ChipsStackView()->Chips()) // top first
        if (chip) return ChipText::ToUtf8(chip->ChipColor());
    return std::nullopt;
}

void PlayHammerEffectCommand::Execute() {
    const CellView& cell = *m_cellView;
    // The reset comes first so that an empty cell does not keep the height of an earlier blow on a
    // stack.
    if (m_hammerAnimContainer) m_hammerAnimContainer->SetLocalPosition({0, 0, 0});
    const int chips = cell.ChipsStackView() ? cell.ChipsStackView()->ChipsCount() : 0;
    std::optional<std::string> key;
    if (chips < 1) {
        key = BlockerKey(cell.LockType());
    } else {
        // With the default step of 0.2, a stack of 5 chips puts the container at z = -1.
        if (m_hammerAnimContainer)
            m_hammerAnimContainer->SetLocalPosition({0, 0, -static_cast<float>(chips) * m_hammerAnimationDeltaZ});
        key = TopChipKey(cell);
    }
    if (key && m_hummerBreaksParticleSystem) {
        for (const HammerBreakColorData& entry : m_chipColorSettings) {
            if (entry.Id() == *key) {
                m_hummerBreaksParticleSystem->main.startColor = entry.Color();
                break;
            }
        }
    }
    if (m_playHummerEffect) m_playHummerEffect->Play();
}

void PlayHammerEffectCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_playHummerEffect);
    map.Remap(m_hummerBreaksParticleSystem);
    map.Remap(m_cellView);
    map.Remap(m_hammerAnimContainer);
}

} // namespace Client::Runtime
