#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// One StreakService for the run, bound as itself, IStreakService (the progress resets) and
// IStreakProgress (the level's win and restart), so every user shares it; and the popup's
// opener as IOpenStreakPopupBehaviorTree, made anew for each user.
class StreakServiceInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
