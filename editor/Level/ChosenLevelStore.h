#pragma once

#include "editor/Level/EditorLevelStore.h"
#include "engine/Scenes/Ref.h"

namespace Client::LevelEditor {

class EditorDailyChallengeConfigurationService;
class EditorLevelConfigurationService;
class EditorLevelView;

// The store a level's TargetCoins chooses for save and delete: 1 or more the daily-challenge
// levels, else the journey levels. Null when that service is missing.
EditorLevelStore* ChosenLevelStore(int targetCoins, const Engine::Ref<EditorLevelConfigurationService>& journey,
                                   const Engine::Ref<EditorDailyChallengeConfigurationService>& dailyChallenge);

// Whether the store `level`'s TargetCoins chooses holds a level of its Id; false when the
// level or that service is missing.
bool ChosenLevelStoreHolds(const Engine::Ref<EditorLevelView>& level,
                           const Engine::Ref<EditorLevelConfigurationService>& journey,
                           const Engine::Ref<EditorDailyChallengeConfigurationService>& dailyChallenge);

} // namespace Client::LevelEditor
