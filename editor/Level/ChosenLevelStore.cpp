/*
 * Picks the level store for a level from its TargetCoins alone, and tells whether that store holds
 * the level's Id. ChosenLevelStoreHolds goes through ChosenLevelStore, so both follow one rule.
 */
#include "editor/Level/ChosenLevelStore.h"

#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Level/EditorLevelView.h"

namespace Client::LevelEditor {

EditorLevelStore* ChosenLevelStore(int targetCoins, const Engine::Ref<EditorLevelConfigurationService>& journey,
                                   const Engine::Ref<EditorDailyChallengeConfigurationService>& dailyChallenge) {
    // 1 selects the daily-challenge store, 0 or a negative number the journey store. A missing
    // service gives null, never the other store.
    if (targetCoins >= 1) return dailyChallenge ? &dailyChallenge->Store() : nullptr;
    return journey ? &journey->Store() : nullptr;
}

bool ChosenLevelStoreHolds(const Engine::Ref<EditorLevelView>& level,
                           const Engine::Ref<EditorLevelConfigurationService>& journey,
                           const Engine::Ref<EditorDailyChallengeConfigurationService>& dailyChallenge) {
    if (!level) return false;
    const EditorLevelStore* store = ChosenLevelStore(level->TargetCoins, journey, dailyChallenge);
    return store && store->Holds(level->Id);
}

} // namespace Client::LevelEditor
