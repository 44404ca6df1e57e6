#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// One WeeklyQuestsObserver (also as IWeeklyQuestsObserver) and one WeeklyQuestsService (also
// as IWeeklyQuestsService) for the run.
class WeeklyQuestsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
