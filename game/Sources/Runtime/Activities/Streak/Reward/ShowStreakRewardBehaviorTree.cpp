/*
 * Presents a reached milestone in two phases. While the tree is being built, the milestone is
 * looked up, the entry to claim is chosen and the reward items are created; the steps queued then
 * play the chest, reveal the items, pay the reward and wait for the overlay to close. The steps
 * carry copies of what they need, so fields have to be injected and assigned before the build.
 * Payment depends on the sequence reaching its claim step, not on the player's button press.
 */
#include "game/Sources/Runtime/Activities/Streak/Reward/ShowStreakRewardBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemText.h"
#include "game/Sources/Runtime/System/Audio/ResolveSoundPlayer.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using TreeNodes::Action;

void ShowStreakRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_rewardsIcons, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streakService, container);
    Engine::ResolveIfUnset(m_softCurrencyCounterViewState, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    ResolveSoundPlayer(m_playOneShotEffect, container);
}

// A clone starts as a plain copy whose scene references still point at the source's objects. Each
// such reference has to be remapped here, or the clone would drive the original's overlay.
// Injected services are left out because both copies share them.
void ShowStreakRewardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_rewardOverlay);
    map.Remap(m_rewardsParent);
    for (auto& chest : m_chestObjects) map.Remap(chest);
    for (auto& effect : m_chestOpenEffects) map.Remap(effect);
    map.Remap(m_streakRewardItemView);
    map.Remap(m_rewardsFlyStart);
    map.Remap(m_playOneShotEffect);
}

// The last position is tested first, so a single milestone gives 2 and never reaches the division.
// With a count of 5, positions 0 and 1 (0 and 0.25) give 0, positions 2 and 3 (0.5 and 0.75) give
// 1, and position 4 gives 2.
int ShowStreakRewardBehaviorTree::ChestKindOf(int position, int count) {
    if (position + 1 == count) return 2;
    return count > 1 && static_cast<float>(position) / static_cast<float>(count - 1) >= 0.4f ? 1 : 0;
}

// Half is rounded up. For n = 5 it is 3, so items 1 to 5 get −1, −1, 0, 1, 1; for n = 4 it is 2,
// giving −1, −1, 1, 1. A single item goes straight.
int ShowStreakRewardBehaviorTree::MultiplierOf(int i, int n) {
    const int half = n / 2 + n % 2;
    if (i < half) return -1;
    if (i == half) return n % 2 == 1 ? 0 : -1;
    return 1;
}

BehaviorTree::NodePtr ShowStreakRewardBehaviorTree::Build(int position) {
    Engine::Transform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");
    for (int k = 0; k < parent.ChildCount(); ++k) parent.GetChild(k).GetGameObject().SetActive(false);

    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    if (!configuration) throw Engine::InvalidOperationError("ShowStreakRewardBehaviorTree: no active streak configuration.");
    const int count = static_cast<int>(configuration->WinStreak.size());
    if (position < 0 || position >= count)
        throw Engine::ArgumentOutOfRangeError("ShowStreakRewardBehaviorTree: the streak has no milestone at " + std::to_string(position) + ".");
    const RewardsMap& rewards = configuration->WinStreak[static_cast<std::size_t>(position)].second;
    const int kind = ChestKindOf(position, count);
    // Chosen by the claimed flags, not by the position shown: flags true, false, false give 1. The
    // value is fixed now, before any step runs.
    int claimIndex = -1;
    const Streak& streak = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").Streak(), "Streak");
    if (streak.Rewards())
        for (std::size_t k = 0; k < streak.Rewards()->size(); ++k)
            if (!(*streak.Rewards())[k].second) {
                claimIndex = static_cast<int>(k);
                break;
            }

    const StreakRewardItemView& original = Engine::Deref(m_streakRewardItemView, "m_streakRewardItemView");
    std::vector<Engine::Ref<StreakRewardItemView>> spawned;
    const int n = static_cast<int>(rewards.size());
    int i = 0;
    for (const auto& [id, amount] : rewards) {
        // Counted before use because MultiplierOf expects positions from 1.
        ++i;
        StreakRewardItemView& item = Engine::GameObject::Instantiate(original, &parent, false);
        // Needed when the original is itself switched off, for instance by the loop above if it
        // sits under the same parent.
        item.GetGameObject().SetActive(true);
        StreakRewardItemText::Dress(item, id, amount, m_rewardsIcons.get(), "ShowStreakRewardBehaviorTree");
        if (item.m_rewardParent && m_rewardsFlyStart) item.m_rewardParent->GetTransform().SetPosition(m_rewardsFlyStart->Position());
        if (item.m_moveEffect) item.m_moveEffect->SetPathXOffset(MultiplierOf(i, n));
        spawned.emplace_back(item);
    }

    NodeList steps{
        Action([chests = m_chestObjects, kind] {
            // At most one chest stays visible; a list too short for this kind leaves them all
            // hidden.
            for (std::size_t j = 0; j < chests.size(); ++j) TreeNodes::SetActive(chests[j], static_cast<int>(j) == kind);
        }),
        std::make_shared<BehaviorTree::Wait>(m_delayBeforeRewardsAppearance),
        Action([overlay = m_rewardOverlay] { TreeNodes::SetActive(overlay, true); }),
        Action([effects = m_chestOpenEffects, kind] {
            if (kind >= static_cast<int>(effects.size()) || !effects[static_cast<std::size_t>(kind)]) return;
            // Completing first brings an earlier run of the effect to its end, so that Play starts
            // afresh.
            effects[static_cast<std::size_t>(kind)]->Complete();
            effects[static_cast<std::size_t>(kind)]->Play();
        }),
        Action([sounds = m_playOneShotEffect] {
            if (sounds) sounds->Play(PlayOneShotEffectIds::SoundEffect::ChestOpening);
        }),
    };
    // Item j appears m_rewardsAppearanceDelay · (j + 1) ms after the sound.
    for (const auto& item : spawned) {
        steps.push_back(std::make_shared<BehaviorTree::Wait>(m_rewardsAppearanceDelay));
        // The reference is captured by value since the spawned list is gone when the step runs,
        // and it is tested again then.
        steps.push_back(Action([item] {
            if (item && item->m_rewardAppearEffect) item->m_rewardAppearEffect->Play();
        }));
    }
    // Placed after the last item has appeared. For −1 the service logs an error and pays nothing,
    // and the node is still part of the sequence.
    steps.push_back(Engine::Deref(m_streakService, "m_streakService").ClaimStreakRewardAsNode(claimIndex));
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        steps.push_back(Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                                              Haptic::HapticConfig::EntryType::GetLTEReward));
    // Has to follow the claim, so that the balance read here includes coins just paid.
    steps.push_back(Action([counter = m_softCurrencyCounterViewState, profile = m_playerProfile] {
        if (counter) counter->SetValue(profile->SoftCurrency());
    }));
    // Keeps the tree running while the overlay is open. A missing overlay counts as closed, so the
    // wait cannot hang on it.
    steps.push_back(std::make_shared<BehaviorTree::UntilSuccess>(
        TreeNodes::Condition([overlay = m_rewardOverlay] { return !overlay || !overlay->ActiveSelf(); })));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
