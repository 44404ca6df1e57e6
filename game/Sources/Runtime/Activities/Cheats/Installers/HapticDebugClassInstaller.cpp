/*
 * Hands the haptic page to BindDebugPage, which gives it the same single-instance binding and
 * start and dispose hooks as the other pages.
 */
#include "game/Sources/Runtime/Activities/Cheats/Installers/HapticDebugClassInstaller.h"

#include "game/Sources/Runtime/Activities/Cheats/Haptic/HapticDebugClass.h"
#include "game/Sources/Runtime/Activities/Cheats/Installers/BindDebugPage.h"

namespace Client::Cheats {

void HapticDebugClassInstaller::InstallBindings(Engine::DiContainer& container) {
    BindDebugPage<Client::Diagnostic::HapticDebugClass>(container);
}

} // namespace Client::Cheats
