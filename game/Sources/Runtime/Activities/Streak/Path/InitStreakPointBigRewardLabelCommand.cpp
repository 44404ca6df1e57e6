/*
 * Fills a milestone point with its reward items by looking the milestone up in the active
 * configuration and copying one template item per reward. All lookups and reference checks come
 * before the loop, so a failure there leaves the parent untouched.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemText.h"

namespace Client::Runtime {

void InitStreakPointBigRewardLabelCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_rewardsIcons, container);
}

void InitStreakPointBigRewardLabelCommand::Execute(int streakLevel) {
    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    if (!configuration) throw Engine::InvalidOperationError("InitStreakPointBigRewardLabelCommand: there is no active streak configuration.");
    const RewardsMap* rewards = configuration->WinStreak.Find(streakLevel);
    if (!rewards) throw Engine::KeyNotFoundError("InitStreakPointBigRewardLabelCommand: " + std::to_string(streakLevel) + " is not a milestone.");
    const StreakRewardItemView& item = Engine::Deref(m_streakRewardItemView, "m_streakRewardItemView");
    Engine::Transform& parent = Engine::Deref(m_rewardsParent, "m_rewardsParent");

    for (const auto& [id, amount] : *rewards) {
        // Items are only added here and earlier ones stay, so a second run on the same parent adds
        // a second set.
        StreakRewardItemView& copy = Engine::GameObject::Instantiate(item, &parent);
        StreakRewardItemText::Dress(copy, id, amount, m_rewardsIcons.get(), "InitStreakPointBigRewardLabelCommand");
        // The copy and its reward parent are switched on explicitly, so the items show even when
        // the template is kept inactive.
        if (copy.m_rewardParent) copy.m_rewardParent->SetActive(true);
        copy.GetGameObject().SetActive(true);
    }
}

} // namespace Client::Runtime
