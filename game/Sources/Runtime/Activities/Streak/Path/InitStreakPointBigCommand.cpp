/*
 * Refreshes one milestone point from two sources: the active configuration gives the milestone's
 * place among the targets, and the player's profile says whether its reward is claimed. Execute
 * finds that place first, then dresses the view part by part. It may run again on the same point,
 * as MovePlayerToStreakPointCommand does between jumps to bring the flags to a new progress.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"

#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {
using TreeNodes::SetActive;
} // namespace

void InitStreakPointBigCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

void InitStreakPointBigCommand::Execute(int streakLevel, int progress) {
    const auto configuration = Engine::Deref(m_streaksConfigurationProvider, "m_streaksConfigurationProvider").ActiveConfiguration();
    if (!configuration) throw Engine::InvalidOperationError("InitStreakPointBigCommand: there is no active streak configuration.");
    StreakPointBigView& view = Engine::Deref(m_streakPointBigView, "m_streakPointBigView");

    // Stays -1 for a level the configuration does not list, and previousTarget then stays 0.
    int position = -1;
    int previousTarget = 0;
    std::vector<int> keys;
    for (const auto& [target, rewards] : configuration->WinStreak) keys.push_back(target);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == streakLevel) {
            position = static_cast<int>(i);
            previousTarget = i == 0 ? 0 : keys[i - 1];
            break;
        }
    const int tier = StreakChestIcons::GetChestIndex(position, static_cast<int>(keys.size()));

    for (const auto& text : view.m_levelTexts)
        if (text) text->SetText(std::to_string(streakLevel));
    for (std::size_t j = 0; j < view.m_closedChests.size(); ++j) {
        const bool shown = static_cast<int>(j) == tier;
        SetActive(view.m_closedChests[j], shown);
        if (j < view.m_openedChests.size()) SetActive(view.m_openedChests[j], shown);
    }

    const auto& rewards = Engine::Deref(Engine::Deref(m_playerProfile, "m_playerProfile").Streak(), "Streak").Rewards();
    // The pointer tells a milestone that is absent (null) from one that is present but unclaimed
    // (false).
    const bool* claimed = rewards ? rewards->Find(streakLevel) : nullptr;
    if (!claimed)
        throw Engine::KeyNotFoundError("InitStreakPointBigCommand: the streak's rewards hold no milestone " + std::to_string(streakLevel) + ".");
    SetActive(view.m_undoneStreakPoint, !*claimed);
    SetActive(view.m_doneStreakPoint, *claimed);

    for (const auto& flag : view.m_streakPointFlagViews) {
        if (!flag) continue;
        // Flags follow the progress passed in, not the claim, so a reached milestone can have
        // completed flags and still look undone.
        SetActive(flag->m_completeLevel, progress >= streakLevel);
        SetActive(flag->m_uncompleteLevel, progress < streakLevel);
    }

    // The row's length is the gap to the target before: with targets 3 and 7, milestone 7 shows 4
    // hexidents and milestone 3 shows 3, capped by the size of the view's list.
    const int rowWins = position == 0 ? streakLevel : streakLevel - previousTarget;
    for (int k = 0; k < rowWins && k < static_cast<int>(view.m_hexidents.size()); ++k)
        if (view.m_hexidents[static_cast<std::size_t>(k)]) view.m_hexidents[static_cast<std::size_t>(k)]->GetGameObject().SetActive(true);
}

} // namespace Client::Runtime
