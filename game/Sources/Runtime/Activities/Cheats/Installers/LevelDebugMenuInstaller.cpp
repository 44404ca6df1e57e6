/*
 * Binds the two pages through BindDebugPage, so each is a single instance that lives and ends with
 * the context of the container passed in.
 */
#include "game/Sources/Runtime/Activities/Cheats/Installers/LevelDebugMenuInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/BindDebugPage.h"
#include "game/Sources/Runtime/Activities/Cheats/Level/ConfigDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Level/LevelDebugClass.h"

namespace Client::Cheats {

void LevelDebugMenuInstaller::InstallBindings(Engine::DiContainer& container) {
    BindDebugPage<LevelDebugClass>(container);
    BindDebugPage<ConfigDebugClass>(container);
}

} // namespace Client::Cheats
