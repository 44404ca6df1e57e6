/*
 * Counts the tracked symbol's chips and the unbroken run of them at the top in one walk over the
 * stack, then compares the two numbers to hide the pillar or to move it. For example, two coins
 * above another chip give 2 and 2, so the pillar hides; a further coin below gives 3 and 2, so it
 * stays.
 */
#include "game/Sources/Runtime/Activities/GameField/UpdateCollectibleIndicatorCommand.h"

namespace Client::Runtime {

void UpdateCollectibleIndicatorCommand::Execute() {
    const bool sleepingTile = ChipConstants::IsSleepingTile(m_collectibleSymbol);
    if (!sleepingTile && m_resetSleepingTileEffect) {
        if (m_resetSleepingTileEffect->IsPlaying()) m_resetSleepingTileEffect->Complete();
        m_resetSleepingTileEffect->Play();
    }
    int count = 0;
    int topRun = 0; // chips of the symbol from the top before another symbol
    bool inTopRun = true;
    Engine::Ref<ChipView> top;
    for (const Engine::Ref<ChipView>& chip : m_chipsStackView->Chips()) {
        if (!top) top = chip;
        const bool tracked = chip->ChipColor() == m_collectibleSymbol;
        if (tracked) ++count;
        if (inTopRun && tracked) ++topRun;
        else inTopRun = false;
    }
    if (count == 0) {
        if (m_hideEffect && !m_hideEffect->IsPlaying()) m_hideEffect->Play();
        return;
    }
    if (!sleepingTile && topRun == count) {
        if (m_hideEffect) m_hideEffect->Play();
        return;
    }
    if (m_showEffect && !m_pillarObject->GetGameObject().ActiveSelf()) m_showEffect->Play();
    // A running update is completed before the position is read, so the new move starts where the
    // last one left the pillar. The top chip is set by now, because a non-zero count means at
    // least one chip.
    if (m_updateEffect && m_updateEffect->IsPlaying()) m_updateEffect->Complete();
    const Engine::Vector3 from = m_pillarObject->Position();
    const Engine::Vector3 topPosition = top->GetTransform().Position();
    if (m_moveEffect) m_moveEffect->SetFrom(from).SetTo({from.x, topPosition.y, topPosition.z});
    if (m_updateEffect) m_updateEffect->Play();
}

void UpdateCollectibleIndicatorCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_chipsStackView);
    map.Remap(m_pillarObject);
    map.Remap(m_moveEffect);
    map.Remap(m_updateEffect);
    map.Remap(m_showEffect);
    map.Remap(m_hideEffect);
    map.Remap(m_resetSleepingTileEffect);
}

} // namespace Client::Runtime
