#include "game/Sources/Runtime/Activities/GameField/LevelSave/GameModeInstallers.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"

namespace Client::Runtime {

void JourneyGameModeInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<IWriteGameSaveCommand>().To<WriteJourneyLevelSaveCommand>().AsSingle();
    container.Bind<ILoadGameSaveCommand>().To<LoadJourneyGameSaveCommand>().AsSingle();
}

void DailyChallengeGameModeInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<IWriteGameSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            return std::make_shared<WriteDailyChallengeSaveCommand>(scene.TryResolve<DailyChallengeDateState>());
        })
        .AsSingle();
    container.Bind<ILoadGameSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            return std::make_shared<LoadDailyChallengeSaveCommand>(scene.TryResolve<DailyChallengeDateState>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
