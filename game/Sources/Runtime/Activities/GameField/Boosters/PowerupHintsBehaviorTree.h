#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The effect that draws attention to one booster's button.
struct HintEffect {
    Client::Runtime::BoosterType BoosterType = Client::Runtime::BoosterType::Hammer;
    Engine::Ref<Effects::Effect<>> Effect;
};

// At most one booster hint per new hand, after a cooldown (PowerupsHintCooldown seconds, read
// when the tree is built). A sequence: the wait; then, always succeeding and stopping at the
// first failing step: go on only when the banks refresh count differs from m_lastBrc; m_lastBrc
// takes the count; the hint is chosen (ChooseBooster); its effect plays (the first entry of
// m_hintEffects for that booster; none raises KeyNotFoundError in the run).
class PowerupHintsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    std::shared_ptr<BanksRefreshCountState> m_banksRefreshCountState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::vector<HintEffect> m_hintEffects;
    std::shared_ptr<BehaviorTree::StateProperty<int>> m_lastBrc = std::make_shared<BehaviorTree::StateProperty<int>>(-1);

    PowerupHintsBehaviorTree() = default;
    PowerupHintsBehaviorTree(const PowerupHintsBehaviorTree& other);

    // The booster to hint at: the kinds in the order Hammer, Shuffle, Hand whose UnlockLevel is
    // at most CurrentLevel + 1 (a kind the configuration lacks is left out), in a random order
    // (RandomUtils::ShuffleDictionary), then stably sorted by owned count, highest first; the
    // first. None without a candidate.
    static std::optional<BoosterType> ChooseBooster(const GameConfiguration& configuration, const PlayerProfile& profile);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PowerupHintsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (HintEffect& hint : m_hintEffects) map.Remap(hint.Effect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
