#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Cheats {

// The hand generator's page "InvisibleHand": forces the algorithm of the next hand (kept for
// every later hand with "Override for all banks"), reads and sets the bank refresh count and
// deals a new hand without counting it.
// - Forcing a name writes the override state ({name, m_overrideForAllBanks}), then the next
//   hand's debug info once more with the override's name; "Reset next hand" forces the empty
//   name (no override).
// - RefreshBanks empties every hand slot of the scene's refill tree (slot hidden, chips
//   popped and returned to the pool), lowers a count above 0 by one and runs the refill tree
//   without a hand on its own instruction, which deals and counts a new hand: the count stays,
//   except that a refresh at 0 leaves 1. Without a refill tree in the scene it logs and does
//   nothing.
class InvisibleHandDebug final : public Velostra::DebugMenu::BaseDebugClass {
public:
    InvisibleHandDebug(std::shared_ptr<Runtime::OverrideNextHandState> overrideNextHandState,
                       std::shared_ptr<Runtime::NextHandDebugInfoState> nextHandDebugInfoState,
                       std::shared_ptr<Runtime::BanksRefreshCountState> banksRefreshCountState,
                       std::shared_ptr<Runtime::IDespawnChipsCommand> despawnChipsCommand);
    // The states and the chip pool's despawn command the context binds.
    explicit InvisibleHandDebug(Engine::DiContainer& container);

    int BRCValue() const;
    void SetBRCValue(int value);

    void ResetNextHand() { OverrideNextHand(""); }
    void OverrideHandGood() { OverrideNextHand("good"); }
    void OverrideHandBad() { OverrideNextHand("bad"); }
    void OverrideHandRandom() { OverrideNextHand("random"); }
    void OverrideHandFair() { OverrideNextHand("fair"); }
    void OverrideHandSavior() { OverrideNextHand("savior"); }
    void OverrideHandEvil() { OverrideNextHand("evil"); }
    void OverrideHandVariety() { OverrideNextHand("variety"); }
    void OverrideHandNasty() { OverrideNextHand("nasty"); }
    void OverrideHandNewColor() { OverrideNextHand("new_color"); }
    void RefreshBanks();

    void OverrideNextHand(const std::string& name);

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    bool m_overrideForAllBanks = false;
    std::shared_ptr<Runtime::OverrideNextHandState> m_overrideNextHandState;
    std::shared_ptr<Runtime::NextHandDebugInfoState> m_nextHandDebugInfoState;
    std::shared_ptr<Runtime::BanksRefreshCountState> m_banksRefreshCountState;
    std::shared_ptr<Runtime::IDespawnChipsCommand> m_despawnChipsCommand;
};

} // namespace Client::Cheats
