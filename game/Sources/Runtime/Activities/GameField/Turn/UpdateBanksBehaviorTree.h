#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills the hand's slots with a hand and shows them.
// - At build: no hand, or one whose every entry is empty, asks the generator for a new one
//   (the hand then counts as refreshed); otherwise the given hand is kept.
// - The tree plays the sound BankUpdate first (unset player: silent).
// - Entries are placed by their order (the first in the first slot). Entries beyond the
//   slots are logged and left out; a symbol the pool can't make is logged and skipped.
// - The chips are spawned when the spawn node starts; then each slot holding chips is shown
//   in turn (resting place, show effect, active, collider on, m_showDelay ms, at most one gem
//   marker: gem, heart gem, star gem in that order); then NextHandDebugInfoState takes the
//   override's name, and a refreshed hand adds 1 to BanksRefreshCountState.
// Build anew for every run (m_disableCache): the hand is chosen at build.
class UpdateBanksBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<std::optional<Hand>> {
public:
    std::vector<Engine::Ref<ChipsBankView>> m_bankStacks;
    int m_showDelay = 250;
    std::shared_ptr<GenerateBanksCommand> m_generateBanksCommand;
    std::shared_ptr<ISpawnChipsCommand> m_spawnChipsCommand;
    std::shared_ptr<BanksRefreshCountState> m_banksRefreshCountState;
    std::shared_ptr<OverrideNextHandState> m_overrideNextHandState;
    std::shared_ptr<NextHandDebugInfoState> m_nextHandDebugInfoState;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;

    UpdateBanksBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateBanksBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& slot : m_bankStacks) map.Remap(slot);
        map.Remap(m_playOneShotEffect);
    }

protected:
    BehaviorTree::NodePtr Build(std::optional<Hand> hand) override;
};

// Empties every slot: deactivates it, then pops and despawns its chips; a failing pop or
// despawn is logged and ends that slot's work only (the tree still succeeds).
class CleanBankBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::vector<Engine::Ref<ChipsBankView>> m_bankStacks;
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;

    CleanBankBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CleanBankBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& slot : m_bankStacks) map.Remap(slot);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
