#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelUsageStates.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics {

void AnalyticsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<SendGenericAnalyticsEventCommand>().AsSingle();
    container.Bind<GameStartTimeState>().AsSingle();
    container.Bind<UsedPowerups>().AsSingle();
    container.Bind<UsedReviveState>().AsSingle();
    container.Bind<UsedPlayOnState>().AsSingle();
    container.Bind<UsedRvUnlockState>().AsSingle();
    container.Bind<GameStartAnalyticsDataState>().AsSingle();
}

} // namespace Client::Runtime::Analytics
