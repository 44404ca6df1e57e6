/*
 * Records in the player's profile that a feature's scene was opened, and saves the profile only if
 * that changed it. Start picks the weekly quests' level from the configuration and hands it to
 * MarkShown with the scene name. MarkShown sets the one flag belonging to that scene and reports
 * whether it was unset before.
 */
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureShownMark.h"

#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyTutorialTrees.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

namespace Client::Runtime {

bool FeatureShownMark::MarkShown(const std::string& scene, PlayerProfile& profile, int weeklyQuestsTutorialLevel) {
    // exchange returns the old flag, so the result is true only for the change from false to true;
    // a second opening gives false and causes no save.
    const auto mark = [](bool& flag) { return !std::exchange(flag, true); };
    // mark stands last because it writes: with a tutorial level of 5, a player at level 4 stops at
    // the comparison and the flag stays untouched.
    if (scene == TutorialScenes::WeeklyQuests)
        return profile.WeeklyQuests() && profile.CurrentLevel() >= weeklyQuestsTutorialLevel && mark(profile.WeeklyQuests()->Unlocked);
    if (scene == TutorialScenes::League) return mark(profile.LeagueTutorialShown);
    if (scene == TutorialScenes::Streak) return profile.Streak() && mark(profile.Streak()->Unlocked);
    if (scene == TutorialScenes::Race) {
        if (!profile.RaceData) profile.RaceData = std::make_shared<RaceData>();
        return mark(profile.RaceData->Unlocked);
    }
    if (scene == TutorialScenes::WinnersWheel) return profile.WinnersWheelData() && mark(profile.WinnersWheelData()->Unlocked);
    return false;
}

void FeatureShownMark::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_savePlayerProfileCommand, container);
}

void FeatureShownMark::Start() {
    if (!m_playerProfile) return;
    const auto configuration = m_gameConfigurationProvider ? m_gameConfigurationProvider->Configuration() : nullptr;
    // Without a configuration, the level is the default of a freshly made GameConfiguration.
    const int level = configuration ? configuration->WeeklyQuestsTutorialLevel : GameConfiguration{}.WeeklyQuestsTutorialLevel;
    if (MarkShown(m_sceneName, *m_playerProfile, level) && m_savePlayerProfileCommand) m_savePlayerProfileCommand->Execute();
}

} // namespace Client::Runtime
