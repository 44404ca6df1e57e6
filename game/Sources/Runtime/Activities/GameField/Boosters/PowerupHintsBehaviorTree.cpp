/*
 * Waits out a cooldown, then plays a hint on one unlocked booster if the refresh count has changed
 * since the last check that saw a change. ChooseBooster picks the kind, and the tree plays the
 * effect listed for it. The last seen count lives in a component member, so it outlasts a single
 * run, while the chosen kind is passed between two nodes through a shared optional.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHintsBehaviorTree.h"

#include <algorithm>
#include <string>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/System/RandomUtils.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

// The copy gets its own last-seen property, started at the current value. Copying the pointer
// would make both components share it, and a change noticed by one would be missed by the other.
PowerupHintsBehaviorTree::PowerupHintsBehaviorTree(const PowerupHintsBehaviorTree& other)
    : ComponentBehaviorTree(other),
      m_gameConfigurationProvider(other.m_gameConfigurationProvider),
      m_banksRefreshCountState(other.m_banksRefreshCountState),
      m_playerProfile(other.m_playerProfile),
      m_hintEffects(other.m_hintEffects),
      m_lastBrc(std::make_shared<BehaviorTree::StateProperty<int>>(other.m_lastBrc->Value())) {}

std::optional<BoosterType> PowerupHintsBehaviorTree::ChooseBooster(const GameConfiguration& configuration, const PlayerProfile& profile) {
    static constexpr BoosterType kOrder[] = {BoosterType::Hammer, BoosterType::Shuffle, BoosterType::Hand};
    OrderedMap<BoosterType, int> candidates;
    candidates.reserve(std::size(kOrder));
    for (BoosterType type : kOrder) {
        const BoosterConfiguration* booster = configuration.Booster(Engine::Enum::Name(type));
        // A kind without a configuration entry is skipped here, not treated as an error. The
        // profile's level is 0-based, so with UnlockLevel 5 a kind first passes at index 4.
        if (!booster || !Boosters::IsUnlocked(*booster, profile.CurrentLevel())) continue;
        int owned = 0;
        switch (type) {
        case BoosterType::Hammer: owned = profile.HammerPowerupsNumber(); break;
        case BoosterType::Shuffle: owned = profile.ShufflePowerupsNumber(); break;
        case BoosterType::Hand: owned = profile.HandPowerupsNumber(); break;
        }
        // A kind with 0 owned is still a candidate, so a hint can appear for a booster the player
        // has run out of.
        candidates.Append(type, owned);
    }
    if (candidates.empty()) return std::nullopt;
    // The shuffle decides ties, since equal counts would otherwise go to the same kind each time.
    OrderedMap<BoosterType, int> shuffled = RandomUtils::ShuffleDictionary(candidates);
    // The first of a stable sort by count, highest first: the earliest entry of the highest count.
    const auto* best = &shuffled[0];
    for (std::size_t i = 1; i < shuffled.size(); ++i)
        if (shuffled[i].second > best->second) best = &shuffled[i];
    return best->first;
}

void PowerupHintsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    Engine::ResolveIfUnset(m_banksRefreshCountState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr PowerupHintsBehaviorTree::Build() {
    std::shared_ptr<const GameConfiguration> configuration = m_gameConfigurationProvider ? m_gameConfigurationProvider->Get() : nullptr;
    // Without a configuration the wait uses the default of a fresh GameConfiguration, but the
    // choice below then finds no booster and no hint plays. The value is scaled by 1000 for Wait,
    // so 20 becomes 20000.
    const int cooldown = configuration ? configuration->PowerupsHintCooldown : GameConfiguration{}.PowerupsHintCooldown;
    auto chosen = std::make_shared<std::optional<BoosterType>>();
    const auto brc = m_banksRefreshCountState;
    const auto last = m_lastBrc;
    const auto profile = m_playerProfile;
    const auto hints = m_hintEffects;
    // The inner sequence stops at its first failed condition, and AlwaysSuccess keeps that from
    // failing the whole run. The new count is stored before the choice is made, so a change that
    // finds no candidate is used up and the next attempt needs another change. The test is for
    // inequality, so a count that drops also passes.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Wait>(cooldown * 1000.0),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::ConditionNode>([brc, last] { return brc && brc->Value() != last->Value(); }),
            std::make_shared<BehaviorTree::ActionNode>([brc, last] { last->SetValue(brc->Value()); }),
            std::make_shared<BehaviorTree::ConditionNode>([configuration, profile, chosen] {
                *chosen = configuration && profile ? ChooseBooster(*configuration, *profile) : std::nullopt;
                // An empty choice ends the inner sequence here, which is what lets the next node
                // dereference the optional.
                return chosen->has_value();
            }),
            std::make_shared<BehaviorTree::ActionNode>([chosen, hints] {
                const auto hint = std::find_if(hints.begin(), hints.end(), [&](const HintEffect& h) { return h.BoosterType == **chosen; });
                // A kind missing from the list is an error in the component's setup and throws,
                // while a listed kind with no effect assigned is passed over silently.
                if (hint == hints.end())
                    throw Engine::KeyNotFoundError("no hint effect for " + std::string(Engine::Enum::Name(**chosen)));
                if (hint->Effect) hint->Effect->Play();
            }),
        })),
    });
}

} // namespace Client::Runtime
