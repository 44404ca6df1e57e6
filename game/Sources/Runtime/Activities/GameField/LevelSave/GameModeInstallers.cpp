/*
 * Registers the save, load and payout services that differ between the journey and the daily
 * challenge. Both installers bind their own writer and loader, then share one helper for the save
 * command, which reaches the mode only through the writer interface.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/GameModeInstallers.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonBindings.h"

namespace Client::Runtime {
namespace {

// The save command over the hand's slots and the mode's writer.
void BindSaveCommand(Engine::DiContainer& container, const std::vector<Engine::Ref<ChipsBankView>>& slots) {
    // The factory keeps its own copy of the slot list, so later changes to the installer's list do
    // not reach it.
    container.Bind<SaveGameStateCommand>()
        .FromMethod([slots](Engine::DiContainer& scene) {
            // The writer is looked up inside the factory rather than at binding time, and it is
            // required: each mode must bind one.
            auto command = std::make_shared<SaveGameStateCommand>(slots, scene.Resolve<IWriteGameSaveCommand>());
            // The command is constructed by hand here, so its remaining dependencies are injected
            // explicitly before it is handed out.
            command->Inject(scene);
            return command;
        })
        .AsSingle();
}

} // namespace

void JourneyGameModeInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<IWriteGameSaveCommand>().To<WriteJourneyLevelSaveCommand>().AsSingle();
    container.Bind<ILoadGameSaveCommand>().To<LoadJourneyGameSaveCommand>().AsSingle();
    BindSaveCommand(container, m_slots);
    LevelWonBindings::BindJourneyPayout(container);
}

void DailyChallengeGameModeInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<IWriteGameSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            // The date state is optional at this point: TryResolve passes on an empty pointer when
            // none is bound.
            return std::make_shared<WriteDailyChallengeSaveCommand>(scene.TryResolve<DailyChallengeDateState>());
        })
        .AsSingle();
    container.Bind<ILoadGameSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            // Looks up the same date state type as the writer, so saving and loading work from the
            // same day.
            return std::make_shared<LoadDailyChallengeSaveCommand>(scene.TryResolve<DailyChallengeDateState>());
        })
        .AsSingle();
    BindSaveCommand(container, m_slots);
    LevelWonBindings::BindDailyChallengePayout(container);
}

} // namespace Client::Runtime
